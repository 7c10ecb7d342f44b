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
        // Reading stops at the point, so nothing is rounded: "3.9" gives 3.
        QTest::newRow("decimal") << "3.9" << 3;
        QTest::newRow("too large") << "99999999999" << std::numeric_limits<int>::max();
        QTest::newRow("too small") << "-99999999999" << std::numeric_limits<int>::min();
    }

    void intValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StringValue::intValue(text), value);
    }
};

QTEST_MAIN(tst_StringValue)
#include "tst_StringValue.moc"
