/*
 * Checks that a scaled widget grows or shrinks about the centre of its unscaled frame.
 */
#include "platform/ui/kernel/ViewScale.h"

#include <QWidget>
#include <QtTest>

class tst_ViewScale : public QObject
{
    Q_OBJECT

private slots:
    void scalesAboutTheCentre_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("grown") << 1.2 << QRect(-10, 48, 120, 144);
        QTest::newRow("shrunk") << 0.5 << QRect(25, 90, 50, 60);
        QTest::newRow("identity") << 1.0 << QRect(0, 60, 100, 120);
        QTest::newRow("almost nothing") << 0.001 << QRect(50, 120, 1, 1);
    }

    void scalesAboutTheCentre()
    {
        QFETCH(qreal, scale);
        QFETCH(QRect, frame);
        QWidget parent;
        auto *view = new QWidget(&parent);
        view->setGeometry(0, 60, 100, 120);
        // Scaling to 0.3 first shows that the next factor applies to the identity frame, not the
        // current geometry: 1.2 gives 120 by 144 about (50, 120), so left is 50 - 60 = -10 and top
        // 120 - 72 = 48.
        ViewScale::of(view)->setScale(0.3);
        ViewScale::of(view)->setScale(scale);
        QCOMPARE(view->geometry(), frame);
        QCOMPARE(ViewScale::of(view)->identityFrame(), QRectF(0, 60, 100, 120));
    }
};

QTEST_MAIN(tst_ViewScale)
#include "tst_ViewScale.moc"
