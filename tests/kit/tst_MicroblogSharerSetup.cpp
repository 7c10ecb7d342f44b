#include "kit/MicroblogSharerSetup.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/sheets/MicroblogSharer.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class tst_MicroblogSharerSetup : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("whole groups") << "TWFueQ==" << QByteArray("Many");
        QTest::newRow("two pending at =") << "TWE=" << QByteArray("Ma");
        // "T" and "Q" carry 12 bits, 010011 010000. The "=" flushes the first eight, 01001101, as
        // "M", and the four left over are dropped.
        QTest::newRow("one pending at =") << "TQ==" << QByteArray("M");
        QTest::newRow("three pending at =") << "TWFu=" << QByteArray("Man");
        QTest::newRow("none pending at =") << "TWFu==" << QByteArray("Man");
        QTest::newRow("blanks and breaks skipped") << " TW\nFu\r\n eQ\t==" << QByteArray("Many");
        QTest::newRow("stops at the first =") << "TWFu=TWFu" << QByteArray("Man");
        // Only "=" flushes an incomplete group, so "TWFu" gives "Man" and the trailing "TQ" is
        // lost.
        QTest::newRow("tail without = dropped") << "TWFuTQ" << QByteArray("Man");
        QTest::newRow("other bytes skipped") << "T*W-F.u" << QByteArray("Man");
        // Every byte of a non-ASCII text is walked: the tail is not lost.
        QTest::newRow("non-ASCII before") << QString::fromUtf8("ééTWFu") << QByteArray("Man");
        // The values 62, 63, 62, 63 join to 11111011 11111111 10111111, that is fb ff bf.
        QTest::newRow("plus and slash") << "+/+/" << QByteArray::fromHex("fbffbf");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("null") << QString() << QByteArray();
    }

    void decoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MicroblogSharerSetup::base64DataFromString(text), bytes);
    }

    void pairFromTheBroadcastOrTheSettings_data()
    {
        QTest::addColumn<QVariant>("pk1");
        QTest::addColumn<QVariant>("pk2");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secret");
        const QString builtKey = "Bk22AbCdEfGhIjKlMnOpQr";
        const QString builtSecret = "Bs43AbCdEfGhIjKlMnOpQrStUvWxYz0123456789abc";
        QTest::newRow("both set") << QVariant("YnJvYWRrZXk=") << QVariant("YnJvYWRzZWNyZXQ=") << "broadkey"
                                  << "broadsecret";
        QTest::newRow("secret empty") << QVariant("YnJvYWRrZXk=") << QVariant("") << builtKey << builtSecret;
        QTest::newRow("key empty") << QVariant("") << QVariant("YnJvYWRzZWNyZXQ=") << builtKey << builtSecret;
        QTest::newRow("missing") << QVariant() << QVariant() << builtKey << builtSecret;
        QTest::newRow("not text") << QVariant(7) << QVariant("YnJvYWRzZWNyZXQ=") << builtKey << builtSecret;
        // Junk and "=" inside: the decoder stops at the "=".
        QTest::newRow("junk") << QVariant("Y*n J\nv=YWRrZXk=") << QVariant("YnJvYWRzZWNyZXQ=") << "bro"
                              << "broadsecret";
        // Bytes that are no UTF-8 text: no key at all, and no fallback.
        QTest::newRow("invalid UTF-8")
            << QVariant("//79") << QVariant("YnJvYWRzZWNyZXQ=") << QString() << "broadsecret";
    }

    void pairFromTheBroadcastOrTheSettings()
    {
        QFETCH(QVariant, pk1);
        QFETCH(QVariant, pk2);
        QFETCH(QString, key);
        QFETCH(QString, secret);
        TestEnvironment env;
        TestEnvironment::overrideSettings(
            {{"MicroblogConsumerKey", "Bk22AbCdEfGhIjKlMnOpQr"},
             {"MicroblogConsumerSecret", "Bs43AbCdEfGhIjKlMnOpQrStUvWxYz0123456789abc"},
             {"MicroblogHost", "https://api.microblog.example/"},
             {"MicroblogCallbackURL", "https://www.pellworks.example/cb"}});
        UserDefaults::standardUserDefaults().setObject(pk1, "pk_1");
        UserDefaults::standardUserDefaults().setObject(pk2, "pk_2");
        QStringList log;
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log << line; });
        MicroblogSharerSetup::install();
        auto *sharer = new MicroblogSharer;
        MicroblogSharer::setSetupHook({});
        Log::setSink(previous);

        QCOMPARE(sharer->consumerKey(), key);
        QCOMPARE(sharer->consumerKey().isNull(), key.isNull());
        QCOMPARE(sharer->consumerSecret(), secret);
        QCOMPARE(sharer->authorizeCallbackURL(), QUrl("https://www.pellworks.example/cb"));
        QVERIFY(!sharer->xAuth());
        QCOMPARE(sharer->requestTokenURL(), QUrl("https://api.microblog.example/oauth/request_token"));
        QCOMPARE(sharer->authorizeURL(), QUrl("https://api.microblog.example/oauth/authorize"));
        QCOMPARE(sharer->accessTokenURL(), QUrl("https://api.microblog.example/oauth/access_token"));
        QVERIFY(log.isEmpty());
        delete sharer;
    }
};

QTEST_MAIN(tst_MicroblogSharerSetup)
#include "tst_MicroblogSharerSetup.moc"
