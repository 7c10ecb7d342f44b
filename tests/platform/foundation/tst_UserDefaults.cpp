/*
 * Checks the settings store in a scratch environment: values keep their type, typed reads turn
 * away other kinds, null removes a key, damaged files are set aside and the desktop's languages
 * stand in for an unset key. The store is one shared object, while init() and cleanup() put a
 * fresh TestEnvironment around each test, so that keys do not leak from one to the next. The usual
 * path is to change a key, call reload() so that the answer comes from the file, and read it back.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QtTest>

#include <memory>

namespace {
// A desktop that speaks Dutch first, so that its languages cannot pass for a built-in default. Set
// before the program first asks for the system locale.
const bool desktopLanguages = qputenv("LANGUAGE", "nl_BE:fr");
} // namespace

class tst_UserDefaults : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void typesSurviveReload_data()
    {
        QTest::addColumn<QVariant>("value");
        // Text made of a digit: a reload that guessed types from the characters would bring back a
        // number and fail the type check.
        QTest::newRow("text") << QVariant(QStringLiteral("3"));
        // Empty but not null, so it has to stay a stored value and not count as a removal.
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("integer") << QVariant::fromValue<qlonglong>(41);
        QTest::newRow("real") << QVariant(2.5);
        QTest::newRow("boolean") << QVariant(true);
        // A whole second in UTC leaves no fraction and no local time zone that the file could
        // lose.
        QTest::newRow("date") << QVariant(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        QTest::newRow("list") << QVariant(QVariantList{"i_1.dat", "i_2.dat"});
        QTest::newRow("dictionary") << QVariant(QVariantMap{{"Server", QVariantMap{{"id", "7"}}}});
    }
    void typesSurviveReload()
    {
        QFETCH(QVariant, value);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject(value, "key");
        defaults.reload();
        const QVariant back = defaults.objectForKey("key");
        QCOMPARE(back, value);
        // QVariant compares numbers across types, so an int 41 equals a qlonglong 41. This check
        // catches a changed type that the comparison above lets through.
        QCOMPARE(back.typeId(), value.typeId());
    }

    void integersCountAndReadBack()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // A key that was never set reads as 0, which lets the counter below start without any
        // setup: 0 + 1 is stored and 1 comes back.
        QCOMPARE(defaults.integerForKey("AppRuncount"), 0);
        defaults.setInteger(defaults.integerForKey("AppRuncount") + 1, "AppRuncount");
        defaults.reload();
        QCOMPARE(defaults.integerForKey("AppRuncount"), 1);
        QVERIFY(QFile::exists(m_env->config() + "/defaults.plist"));
    }

    void typedReadsRefuseOtherKinds()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject(3, "number");
        defaults.setObject("text", "text");
        // A read of the wrong kind gives the empty value of the type asked for. The number 3 is
        // not turned into the text "3".
        QCOMPARE(defaults.stringForKey("number"), QString());
        QCOMPARE(defaults.arrayForKey("text"), QVariantList());
        QCOMPARE(defaults.stringForKey("text"), QStringLiteral("text"));
    }

    void nullRemoves()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject("3", "FeedbackBadge");
        defaults.setObject("x", "other");
        // An invalid QVariant takes the key out. The check before reload() looks at the live
        // store, the one after it at the file, and the neighbouring key must come through both.
        defaults.setObject(QVariant(), "FeedbackBadge");
        QVERIFY(!defaults.objectForKey("FeedbackBadge").isValid());
        defaults.reload();
        QVERIFY(!defaults.objectForKey("FeedbackBadge").isValid());
        QCOMPARE(defaults.stringForKey("other"), QStringLiteral("x"));

        defaults.removeObjectForKey("other");
        defaults.reload();
        QVERIFY(!defaults.objectForKey("other").isValid());
    }

    // A start over a damaged file: the store begins with the defaults and counts its first run, and
    // the damaged file lies beside the new one as it was, named in the log.
    void damagedFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Sound up to an open key element. The 41 is the telltale: a store that kept what it could
        // read would count on to 42, while the test expects 1.
        const QByteArray head(
            "<?xml version=\"1.0\"?><plist><dict><key>AppRuncount</key><integer>41</integer><key>");
        // The NUL is added as a single char, because inside a string literal it would end the text
        // at that point.
        QTest::newRow("NUL in a key") << head + "Fav" + char(0) + "</key><string>x</string></dict></plist>";
        // The last 20 bytes are "er>41</integer><key>", so this file breaks off inside a tag, at
        // "<integ".
        QTest::newRow("cut short") << head.left(head.size() - 20);
        // Readable as a property list, but its root is an array where the store needs a
        // dictionary.
        QTest::newRow("an array") << QByteArray(
            "<?xml version=\"1.0\"?><plist><array><string>x</string></array></plist>");
        QTest::newRow("not a property list") << QByteArray("AppRuncount = 41\n");
    }
    void damagedFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(TestEnvironment::writeFile(m_env->config() + "/defaults.plist", bytes));
        QStringList log;
        const Log::Sink previous = Log::setSink([&](const QString &line) { log << line; });
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // The shared store may already hold values from an earlier test, so the planted bytes
        // count only once reload() has read them.
        defaults.reload();
        defaults.setInteger(defaults.integerForKey("AppRuncount") + 1, "AppRuncount");
        // Put back before the first check that follows: a failing QCOMPARE returns at once, and
        // the sink would go on writing to a log that no longer exists.
        Log::setSink(previous);

        const QStringList damaged =
            QDir(m_env->config()).entryList({"defaults.damaged-*.plist"}, QDir::Files);
        QCOMPARE(damaged.size(), 1);
        QFile kept(m_env->config() + "/" + damaged.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(log.filter(kept.fileName()).size(), 1);
        defaults.reload();
        QCOMPARE(defaults.integerForKey("AppRuncount"), 1);
    }

    // A file damaged again within the same second never replaces the copy kept before.
    void earlierDamagedCopyIsKept()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        for (const QByteArray &bytes : {QByteArray("first damage"), QByteArray("second damage")}) {
            QVERIFY(TestEnvironment::writeFile(m_env->config() + "/defaults.plist", bytes));
            defaults.reload();
            // Writes a new defaults.plist, which the next pass then overwrites with its own
            // damage.
            defaults.setInteger(1, "AppRuncount");
        }
        QDir config(m_env->config());
        QStringList contents;
        for (const QString &name : config.entryList({"defaults.damaged-*.plist"}, QDir::Files)) {
            QFile kept(config.filePath(name));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            contents << QString::fromLatin1(kept.readAll());
        }
        // The names of the kept copies are not known here and neither is their order, so the
        // contents are sorted before they are compared.
        contents.sort();
        QCOMPARE(contents, (QStringList{"first damage", "second damage"}));
    }

    // The store's file cannot carry a NUL: such a change is refused, the key keeps its value, and the
    // changes after it still reach the file.
    void textsHoldingANulAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("kept");
        const QString nul(QChar(0));
        QTest::newRow("in the value") << "pk_1" << QVariant("a" + nul + "b") << QVariant("old");
        // Here the key itself holds the NUL, so even the first "old" is refused and nothing is
        // kept: the expected value is invalid.
        QTest::newRow("in the key") << "pk" + nul + "1" << QVariant("a") << QVariant();
        // The NUL sits in the second item, so the check has to look inside containers. The whole
        // list is refused, not just that item.
        QTest::newRow("in a list") << "FaveItems" << QVariant(QVariantList{"i_1.dat", "i_2" + nul + ".dat"})
                                   << QVariant("old");
    }
    void textsHoldingANulAreRefused()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, kept);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject("old", key);
        defaults.setObject(value, key);
        QCOMPARE(defaults.objectForKey(key), kept);
        defaults.setInteger(1, "AppRuncount");
        defaults.reload();
        QCOMPARE(defaults.objectForKey(key), kept);
        QCOMPARE(defaults.integerForKey("AppRuncount"), 1);
    }

    void eachTestStartsEmpty()
    {
        // typesSurviveReload() leaves "key" set after its last row. Qt Test runs the tests in the
        // order of declaration, so this one must stay below it to prove anything.
        QVERIFY(!UserDefaults::standardUserDefaults().objectForKey("key").isValid());
        QVERIFY(UserDefaults::standardUserDefaults().fileName().startsWith(m_env->config()));
    }

    // The user's preferred languages are a platform key: until the user sets them they are the
    // desktop's, and that answer is never written to the file.
    void preferredLanguagesAreTheDesktopsUntilSet()
    {
        QVERIFY(desktopLanguages);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        const QVariantList desktop = defaults.arrayForKey("AppleLanguages");
        // LANGUAGE is set to nl_BE:fr at the top. Its first entry comes back with a hyphen in
        // place of the underscore.
        QCOMPARE(desktop.value(0), QVariant(QString("nl-BE")));
        // An unrelated change makes the store write its file, so that the next line has one to
        // search.
        defaults.setInteger(1, "AppRuncount");
        QVERIFY(!PropertyList::readFile(defaults.fileName()).toMap().contains("AppleLanguages"));

        defaults.setObject(QVariantList{"fr", "en"}, "AppleLanguages");
        defaults.reload();
        QCOMPARE(defaults.arrayForKey("AppleLanguages"), (QVariantList{"fr", "en"}));
        defaults.removeObjectForKey("AppleLanguages");
        // Removing the user's choice brings back the desktop's list, not an empty one.
        QCOMPARE(defaults.arrayForKey("AppleLanguages"), desktop);
        QVERIFY(!PropertyList::readFile(defaults.fileName()).toMap().contains("AppleLanguages"));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_UserDefaults)
#include "tst_UserDefaults.moc"
