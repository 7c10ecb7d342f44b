/*
 * Checks how PWHTTPRequestStack keeps responses on disk: the file name derived from an address,
 * the stored text, the age check and the separate time stamp file. The stack is a shared object,
 * but its files lie under the documents folder of a TestEnvironment that is renewed for each test
 * and row. Several tests reach past the stack and change its files directly, to age them or to
 * fill them with bad data, then ask the stack again.
 */
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <limits>
#include <memory>

class tst_PWResponseCache : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void fileNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // Null and empty text are told apart: null gives the fixed error name, while empty text is
        // hashed like any other.
        QTest::newRow("null text") << QString() << "MD5_ERROR";
        QTest::newRow("empty text") << QString("") << "D41D8CD98F00B204E9800998ECF8427E";
        // The two addresses differ only in the case of one letter and need different names, so the
        // text must not be folded to one case before hashing.
        QTest::newRow("upper-case path") << "http://stoneholm.example/Servers/list.json"
                                         << "70FC22BEAEFACAC8B00F2F1F2FE4DB7D";
        QTest::newRow("lower-case path") << "http://stoneholm.example/servers/list.json"
                                         << "773C3F169B8F1B22F83D8417925205E8";
        // The length 7 covers "abc", the zero and "def"; without it fromUtf8() would stop after
        // three bytes and the row would test nothing.
        QTest::newRow("up to the first zero")
            << QString::fromUtf8("abc\0def", 7) << "900150983CD24FB0D6963F7D28E17F72";
    }
    void fileNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(PWHTTPRequestStack::calculateFilenameFromString(text), name);
    }

    void pathsFollowTheRequestURL()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QString folder = m_env->documents() + "/HttpCache/";
        PWHTTPRequest valid(QString("http://stoneholm.example/Servers/list.json"));
        QCOMPARE(stack.getCachePathforURL(valid.url()), folder + "70FC22BEAEFACAC8B00F2F1F2FE4DB7D");
        // A space is not allowed in a host name, so the URL ends up empty. Requests with such
        // addresses all share the one error path.
        PWHTTPRequest invalid(QString("http://bad host/list.json"));
        QVERIFY(invalid.url().isEmpty());
        QCOMPARE(stack.getCachePathforURL(invalid.url()), folder + "MD5_ERROR");
    }

    // A null result means that nothing usable is stored, an empty one that an empty response is.
    // Storing null text therefore must not create a file.
    void storesAndLoadsText()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QUrl url("http://stoneholm.example/forum/topics.json");
        QVERIFY(stack.loadResponseCacheForURL(url).isNull());
        stack.cacheResponseString(QString(), url);
        QVERIFY(!stack.doesCacheExists(url));

        const QString text = QString::fromUtf8("{\"error\":\"Grüße\"}");
        stack.cacheResponseString(text, url);
        QVERIFY(stack.doesCacheExists(url));
        QCOMPARE(stack.loadResponseCacheForURL(url), text);
        QFile file(stack.getCachePathforURL(url));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds plain UTF-8 without additions: "Grüße" is five characters but seven
        // bytes.
        QCOMPARE(file.readAll(), text.toUtf8());
        file.close();

        stack.cacheResponseString("", url);
        QCOMPARE(stack.loadResponseCacheForURL(url), QString(""));
        // QString treats null and empty as equal, so the comparison above cannot tell them apart
        // and this check is needed.
        QVERIFY(!stack.loadResponseCacheForURL(url).isNull());

        // The bytes ff and fe never occur in UTF-8. Such a file must count as no cache, not come
        // back with replacement characters.
        QVERIFY(TestEnvironment::writeFile(stack.getCachePathforURL(url), "\xff\xfe not UTF-8"));
        QVERIFY(stack.loadResponseCacheForURL(url).isNull());
    }

    // The age must be below the allowed duration, so 0 s allowed refuses even a file written just
    // now. The 59 s row leaves about one second for the test itself to run.
    void freshness_data()
    {
        QTest::addColumn<int>("writtenAgo");
        QTest::addColumn<float>("duration");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("59 s old, 60 s allowed") << 59 << 60.0f << true;
        QTest::newRow("61 s old, 60 s allowed") << 61 << 60.0f << false;
        QTest::newRow("just written, 0 s allowed") << 0 << 0.0f << false;
        QTest::newRow("just written, negative") << 0 << -5.0f << false;
        // A duration whose milliseconds do not fit 64 bits, or no number, finds nothing fresh.
        QTest::newRow("just written, beyond range") << 0 << 1e38f << false;
        QTest::newRow("just written, not a number") << 0 << std::numeric_limits<float>::quiet_NaN() << false;
    }
    void freshness()
    {
        QFETCH(int, writtenAgo);
        QFETCH(float, duration);
        QFETCH(bool, fresh);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QUrl url("http://stoneholm.example/list.json");
        stack.cacheResponseString("[]", url);
        QFile file(stack.getCachePathforURL(url));
        // setFileTime() works only on an open file. ReadWrite does not truncate, so the stored
        // text stays while the file is made to look older.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-writtenAgo),
                                 QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(stack.isCacheWithinCachePeriod(url, duration), fresh);
    }

    // The order matters: the age check comes first and must leave the disk alone, whereas
    // doesCacheExists() creates the folder as a side effect.
    void askingForFreshnessLeavesNoFolder()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QUrl url("http://stoneholm.example/list.json");
        const QString folder = m_env->documents() + "/HttpCache";
        QVERIFY(!stack.isCacheWithinCachePeriod(url, 60));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!stack.doesCacheExists(url));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void timeStampFiles()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QUrl url("http://stoneholm.example/broadcast.php");
        QVERIFY(!stack.getForDateCacheForURL(url).isValid());
        stack.cacheResponseTimestampForURL(url);
        QFile file(stack.getCachePathforURL(url) + "_ts.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString stamp = QString::fromUtf8(file.readAll());
        QVERIFY2(QRegularExpression("^\\d+\\.\\d{6}$").match(stamp).hasMatch(), qPrintable(stamp));
        // The stamp is in seconds with six decimals and is read back cut to whole milliseconds:
        // 1700000000.123456 gives 1700000000123.
        QCOMPARE(stack.getForDateCacheForURL(url).toMSecsSinceEpoch(), qint64(stamp.toDouble() * 1000.0));
    }

    void timeStampOutOfRangeIsNoStamp_data()
    {
        QTest::addColumn<QByteArray>("stamp");
        QTest::newRow("huge") << QByteArray("1e91");
        QTest::newRow("far before") << QByteArray("-1e39");
        // Times 1000 this is 9223372036854776000 ms, while the largest signed 64-bit value is
        // 9223372036854775807.
        QTest::newRow("just past 64 bits") << QByteArray("9223372036854776.000000");
        QTest::newRow("not a number") << QByteArray("nan");
        QTest::newRow("infinite") << QByteArray("inf");
    }
    void timeStampOutOfRangeIsNoStamp()
    {
        QFETCH(QByteArray, stamp);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QUrl url("http://stoneholm.example/broadcast.php");
        stack.cacheResponseTimestampForURL(url);
        // Replaces a proper stamp, so the invalid date must come from these bytes and not from an
        // absent file.
        QVERIFY(TestEnvironment::writeFile(stack.getCachePathforURL(url) + "_ts.txt", stamp));
        QVERIFY(!stack.getForDateCacheForURL(url).isValid());
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_PWResponseCache)
#include "tst_PWResponseCache.moc"
