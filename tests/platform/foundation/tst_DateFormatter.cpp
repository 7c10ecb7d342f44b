#include "platform/foundation/DateFormatter.h"

#include <QtTest>

#include <cmath>
#include <limits>

class tst_DateFormatter : public QObject
{
    Q_OBJECT

private slots:
    // Seconds from a record: whatever number it holds, the moment stays on its side of 1970 (a far
    // future once read as a far past), and not a number reads as 0.
    void dateWithTimeIntervalSince1970_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("side");

        QTest::newRow("fraction kept") << 1797000127.5 << 1;
        QTest::newRow("before 1970") << -86400.25 << -1;
        QTest::newRow("far future") << 1e16 << 1;
        QTest::newRow("far past") << -1e16 << -1;
        QTest::newRow("huge") << 1e300 << 1;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1;
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << -1;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void dateWithTimeIntervalSince1970()
    {
        QFETCH(double, seconds);
        QFETCH(int, side);
        const QDateTime moment = DateFormatter::dateWithTimeIntervalSince1970(seconds);
        QVERIFY(moment.isValid());
        const qint64 msecs = moment.toMSecsSinceEpoch();
        QCOMPARE((msecs > 0) - (msecs < 0), side);
        if (std::isfinite(seconds) && std::fabs(seconds) < 1e12)
            QCOMPARE(msecs, qint64(std::llround(seconds * 1000)));
    }
};

QTEST_MAIN(tst_DateFormatter)
#include "tst_DateFormatter.moc"
