#include "platform/ui/controls/Button.h"
#include "platform/ui/kernel/StretchableImage.h"
#include "tests/support/TestEnvironment.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// 29 columns: 14 red (the left cap), one green (the stretching column), 14 blue.
QImage capped()
{
    QImage image(29, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 14, 10, Qt::red);
    painter.fillRect(14, 0, 1, 10, Qt::green);
    painter.fillRect(15, 0, 14, 10, Qt::blue);
    return image;
}

QString columns(const QImage &image, const QList<int> &xs)
{
    QString seen;
    for (int x : xs) {
        const QColor c = image.pixelColor(x, image.height() / 2);
        seen += c.red() > 200 ? 'r' : c.green() > 200 ? 'g' : c.blue() > 200 ? 'b' : '?';
    }
    return seen;
}

} // namespace

class tst_Button : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void leftCapKeepsItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wide") << 120 << QList<int>{0, 12, 16, 104, 108, 119} << "rrggbb";
        QTest::newRow("as drawn") << 29 << QList<int>{0, 13, 14, 15, 28} << "rrgbb";
    }
    void leftCapKeepsItsWidth()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, xs);
        QFETCH(QString, expected);
        QImage out(width, 29, QImage::Format_ARGB32);
        out.fill(Qt::black);
        QPainter painter(&out);
        StretchableImage(capped(), 14, 0).draw(painter, QRectF(0, 0, width, 29));
        painter.end();
        QCOMPARE(columns(out, xs), expected);
        // With no top cap the picture stretches over the whole height.
        QCOMPARE(out.pixelColor(0, 28), QColor(Qt::red));
    }

    void statesFallBackToNormal()
    {
        Button button;
        button.setTitle("Share");
        button.setTitleColor(Qt::darkGray);
        button.setTitleColor(Qt::white, Button::Highlighted);
        QCOMPARE(button.titleForState(Button::Highlighted), QString("Share"));
        QCOMPARE(button.titleColorForState(Button::Disabled), QColor(Qt::darkGray));
        QCOMPARE(button.currentState(), Button::Normal);
        button.setDown(true);
        QCOMPARE(button.currentState(), Button::Highlighted);
        QCOMPARE(button.titleColorForState(button.currentState()), QColor(Qt::white));
        button.setDown(false);
        button.setEnabled(false);
        QCOMPARE(button.currentState(), Button::Disabled);
    }

    void aTouchEndingInsideIsTheAction()
    {
        Button button;
        button.resize(120, 29);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60, 14));
        QCOMPARE(clicked.size(), 1);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(60, 14));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 14));
        QCOMPARE(clicked.size(), 1);
    }
};

QTEST_MAIN(tst_Button)
#include "tst_Button.moc"
