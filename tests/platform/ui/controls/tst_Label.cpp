#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "tests/support/TestEnvironment.h"

#include <QFontMetricsF>
#include <QtTest>

class tst_Label : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void shrinksToFitDownToTheMinimum_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("minimum");
        QTest::newRow("fits smaller") << 130 << qreal(8);
        QTest::newRow("stops at the minimum") << 40 << qreal(12);
    }
    void shrinksToFitDownToTheMinimum()
    {
        QFETCH(int, width);
        QFETCH(qreal, minimum);
        Label label("Brightsteel Greaves of the North");
        label.setFont(Font::boldSystemFontOfSize(14));
        label.resize(width, 20);
        label.setAdjustsFontSizeToFitWidth(true);
        label.setMinimumFontSize(minimum);
        const QFont shown = label.displayFont();
        const qreal size = Font::pointSize(shown);
        QVERIFY(size < 14);
        QVERIFY(size >= minimum);
        QVERIFY(shown.bold());
        const qreal advance = QFontMetricsF(shown).horizontalAdvance(label.text());
        if (size > minimum) {
            // The largest size that fits: the whole text, and one point more would not fit.
            QVERIFY(advance <= width);
            QCOMPARE(label.displayLines(), QStringList{label.text()});
            QVERIFY(QFontMetricsF(Font::fontWithSize(shown, size + 1)).horizontalAdvance(label.text()) >
                    width);
        } else {
            QVERIFY(label.displayLines().value(0).endsWith(QChar(0x2026)));
        }
    }

    void withoutShrinkingTheTailIsCut()
    {
        Label label("Brightsteel Greaves of the North");
        label.setFont(Font::systemFontOfSize(14));
        label.resize(80, 20);
        QCOMPARE(Font::pointSize(label.displayFont()), 14.0);
        QCOMPARE(label.displayLines().size(), 1);
        QVERIFY(label.displayLines().first().endsWith(QChar(0x2026)));
    }

    void linesAreLimited_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("shown");
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("as many as fit") << 0 << 4;
    }
    void linesAreLimited()
    {
        QFETCH(int, lines);
        QFETCH(int, shown);
        Label label(
            "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen");
        label.setFont(Font::systemFontOfSize(12));
        const int lineHeight = int(std::ceil(QFontMetricsF(label.font()).height()));
        label.resize(70, lineHeight * 4 + 2);
        label.setNumberOfLines(lines);
        const QStringList drawn = label.displayLines();
        QCOMPARE(drawn.size(), shown);
        QVERIFY(drawn.last().endsWith(QChar(0x2026)));
    }

    void shadowIsDrawnUnderTheText()
    {
        Label label("WWWW");
        label.setFont(Font::boldSystemFontOfSize(20));
        label.resize(100, 30);
        label.setBackgroundColor(Qt::white);
        label.setTextColor(Qt::black);
        label.setShadowColor(Qt::red);
        label.setShadowOffset(QPointF(0, 2));
        const QImage withShadow = label.grab().toImage();
        int red = 0;
        for (int y = 0; y < withShadow.height(); ++y)
            for (int x = 0; x < withShadow.width(); ++x) {
                const QColor c = withShadow.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 ? 1 : 0;
            }
        QVERIFY(red > 10);

        label.setShadowColor(QColor());
        const QImage plain = label.grab().toImage();
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                QVERIFY(!(plain.pixelColor(x, y).red() > 200 && plain.pixelColor(x, y).green() < 80));
    }
};

QTEST_MAIN(tst_Label)
#include "tst_Label.moc"
