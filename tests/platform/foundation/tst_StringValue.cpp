/*
 * Pins down how the two intValue overloads turn text and doubles into an int: input without a
 * number gives 0, fractions are cut towards zero, and values out of range stop at the nearer
 * limit. Qt Test runs each test once per row of its _data partner, so a new case needs a row and
 * no new code.
 */
#include "platform/foundation/StringValue.h"

#include <QtTest>

class tst_StringValue : public QObject
{
    Q_OBJECT

private slots:
    void intValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("digits") << "41723" << 41723;
        QTest::newRow("leading blank") << " 7" << 7;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("leading blanks and sign") << "  -12" << -12;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("trailing text") << "80abc" << 80;
        QTest::newRow("no digits first") << "port 80" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("decimal") << "3.9" << 3;
        // Eleven nines do not fit a 32-bit int; the result must stop at the limit, neither
        // wrapping nor falling back to 0.
        QTest::newRow("too large") << "99999999999" << std::numeric_limits<int>::max();
        QTest::newRow("too small") << "-99999999999" << std::numeric_limits<int>::min();
    }

    void intValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StringValue::intValue(text), value);
    }

    void intValueOfNumber_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("value");
        QTest::newRow("whole") << 57.0 << 57;
        QTest::newRow("fraction") << 3.9 << 3;
        QTest::newRow("negative fraction") << -3.9 << -3;
        QTest::newRow("too large") << 1e30 << std::numeric_limits<int>::max();
        QTest::newRow("too small") << -1e30 << std::numeric_limits<int>::min();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity()
                                  << std::numeric_limits<int>::max();
        // NaN compares false with both limits, so a range check alone does not catch it; it has to
        // come out as 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void intValueOfNumber()
    {
        QFETCH(double, number);
        QFETCH(int, value);
        QCOMPARE(StringValue::intValue(number), value);
    }
};

QTEST_MAIN(tst_StringValue)
#include "tst_StringValue.moc"
