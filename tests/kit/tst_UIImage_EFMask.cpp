/*
 * Cuts one picture with another and reads the alpha of the result where the mask is white, black
 * and half grey, then tries a null image as either input.
 */
#include "kit/UIImage_EFMask.h"

#include <QtTest>

class tst_UIImage_EFMask : public QObject
{
    Q_OBJECT

private slots:
    // The mask's grey is the share of the picture kept; a smaller mask is stretched over the picture.
    void greyDecidesWhatStays()
    {
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 20));
        QImage mask(4, 2, QImage::Format_Grayscale8);
        mask.fill(0);
        for (int y = 0; y < 2; ++y)
            mask.setPixelColor(0, y, Qt::white);
        mask.setPixelColor(1, 0, QColor(128, 128, 128));
        mask.setPixelColor(1, 1, QColor(128, 128, 128));

        const QImage cut = UIImage_EFMask::mask(picture, mask);
        QCOMPARE(cut.size(), picture.size());
        QCOMPARE(cut.pixelColor(0, 0), QColor(200, 40, 20));
        QCOMPARE(cut.pixelColor(7, 3).alpha(), 0);
        // The picture is twice as wide as the mask, so mask column 1 lands on picture columns 2
        // and 3. The tolerance accepts alpha 89 to 167, which leaves room for smoothing between
        // grey and black.
        QVERIFY(qAbs(cut.pixelColor(3, 1).alpha() - 128) < 40);
    }

    void nothingToCutGivesNull()
    {
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(UIImage_EFMask::mask(QImage(), picture).isNull());
        QVERIFY(UIImage_EFMask::mask(picture, QImage()).isNull());
    }
};

QTEST_MAIN(tst_UIImage_EFMask)
#include "tst_UIImage_EFMask.moc"
