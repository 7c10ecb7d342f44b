/*
 * Checks which text the shared PWLingusticsManager shows for a key and how it loads a language
 * table from disk. The manager is one object for the whole process, so init() and cleanup() reset
 * it around each test and row. Two side channels are recorded beside the return values: log lines
 * through a replaced Log sink, and language-change notifications through an observer. The
 * translate rows hand a table over with setDefinitions(); the loading tests write a property list
 * into empty resources and go through setLanguage().
 */
#include "kit/Edition.h"
#include "kit/PWLingusticsManager.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

namespace {
const QString english = QStringLiteral("com.pellworks.lorebook");
// value(0) gives a null string instead of asserting if the list is empty.
QString german()
{
    return Edition::germanBundleIdentifiers().value(0);
}
} // namespace

class tst_PWLingusticsManager : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs all functions on one object, so the log and the counter have to be cleared by
    // hand. The sink and the observer come after reset(), which keeps whatever the reset itself
    // logs or posts out of the expected results.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        PWLingusticsManager::sharedPWLingusticsManager().reset();
        m_log.clear();
        // setSink() hands back the sink it replaces; cleanup() puts that one back. The lambda
        // holds this, so it must not stay installed beyond the test object.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        m_changes = 0;
        NotificationCenter::defaultCenter().addObserver(&m_observer, "kNotificationLanguageChanged",
                                                        [this](const Notification &) { ++m_changes; });
    }
    void cleanup()
    {
        NotificationCenter::defaultCenter().removeObserver(&m_observer);
        Log::setSink(m_previousSink);
        PWLingusticsManager::sharedPWLingusticsManager().reset();
        m_env.reset();
    }

    // The edition decides only what a failed lookup shows: the plain key in English, the key
    // behind "(!!)" in German. The log depends on the table instead: without one no line is
    // written, with one each lookup writes OK or FAILED.
    void translate_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QVariant>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("log");

        // "Count" holds a number on purpose, for the row that needs an entry that is no text.
        const QVariant table = QVariantMap{{"Crafting", "Handwerk"}, {"Count", 3}};
        QTest::newRow("English, no table") << english << QVariant() << "Crafting"
                                           << "Crafting" << QStringList();
        QTest::newRow("English, key absent") << english << table << "Mobs"
                                             << "Mobs" << QStringList{"Translation FAILED!: Mobs => (null)"};
        QTest::newRow("German, key present")
            << german() << table << "Crafting"
            << "Handwerk" << QStringList{"Translation OK: Crafting => Handwerk"};
        QTest::newRow("German, key absent")
            << german() << table << "Mobs"
            << "(!!)Mobs" << QStringList{"Translation FAILED!: Mobs => (null)"};
        QTest::newRow("German, no table") << german() << QVariant() << "Crafting"
                                          << "(!!)Crafting" << QStringList();
        // Unlike no table at all, an empty map counts as a table, so the failed lookup is logged.
        QTest::newRow("German, empty table")
            << german() << QVariant(QVariantMap()) << "News"
            << "(!!)News" << QStringList{"Translation FAILED!: News => (null)"};
        // QVariant would readily turn 3 into "3"; the row demands that the entry counts as absent
        // instead.
        QTest::newRow("German, entry is no text")
            << german() << table << "Count"
            << "(!!)Count" << QStringList{"Translation FAILED!: Count => (null)"};
        // The identifier is compared with regard to case: in upper case it no longer counts as
        // German, so the key comes back without "(!!)".
        QTest::newRow("German id in other case, no table") << german().toUpper() << QVariant() << "Servers"
                                                           << "Servers" << QStringList();
        QTest::newRow("English, key present")
            << english << table << "Crafting"
            << "Handwerk" << QStringList{"Translation OK: Crafting => Handwerk"};
    }
    void translate()
    {
        QFETCH(QString, edition);
        QFETCH(QVariant, table);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QStringList, log);
        BundleInfo::setOverride("CFBundleIdentifier", edition);
        PWLingusticsManager &manager = PWLingusticsManager::sharedPWLingusticsManager();
        manager.setDefinitions(table);
        QCOMPARE(manager.translate(text), shown);
        // The whole list is compared, so a line logged by setDefinitions() would fail the row too.
        QCOMPARE(m_log, log);
    }

    // The language goes into the file name, not the folder: "de" is found as lang_de.plist inside
    // Data_en.bundle. The log is compared before translate() runs, because that call adds a line
    // of its own.
    void loadsTableFromTheDataBundle()
    {
        const QString resources = m_env->useEmptyResources();
        QVERIFY(TestEnvironment::writeFile(resources + "/Data_en.bundle/lang_de.plist",
                                           PropertyList::toXml(QVariantMap{{"Mobs", "Kreaturen"}})));
        PWLingusticsManager &manager = PWLingusticsManager::sharedPWLingusticsManager();
        QVERIFY(manager.setLanguage("de"));
        QCOMPARE(manager.activeLanguageCode(), QStringLiteral("de"));
        QCOMPARE(m_log, QStringList{"Loaded language OK!"});
        QCOMPARE(manager.translate("Mobs"), QStringLiteral("Kreaturen"));
        QCOMPARE(m_changes, 1);
    }

    void missingFileKeepsTheOldTable()
    {
        m_env->useEmptyResources();
        // An unrelated file makes the bundle folder exist, so that only the language file is
        // missing.
        QVERIFY(TestEnvironment::writeFile(m_env->root() + "/resources/Data_en.bundle/other.txt", "x"));
        PWLingusticsManager &manager = PWLingusticsManager::sharedPWLingusticsManager();
        manager.setDefinitions(QVariantMap{{"Mobs", "Kreaturen"}});
        // Set beforehand so that the null code below proves the failed load cleared it, while the
        // table survives.
        manager.setActiveLanguageCode("de");
        QVERIFY(!manager.setLanguage("de"));
        QVERIFY(manager.activeLanguageCode().isNull());
        QCOMPARE(manager.definitions().toMap(), (QVariantMap{{"Mobs", "Kreaturen"}}));
        QCOMPARE(m_log, QStringList{"Language load cancelled, the file doesn't exist ((null))"});
        QCOMPARE(m_changes, 1);
    }

    void unusableTables_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariant>("definitions");
        QTest::newRow("empty dictionary") << PropertyList::toXml(QVariantMap()) << QVariant(QVariantMap());
        QTest::newRow("not a property list") << QByteArray("Crafting = Handwerk") << QVariant();
        QTest::newRow("an array") << PropertyList::toXml(QVariantList{"Crafting"}) << QVariant();
    }
    void unusableTables()
    {
        QFETCH(QByteArray, file);
        QFETCH(QVariant, definitions);
        const QString resources = m_env->useEmptyResources();
        // This file lies directly in the resources folder, not in the bundle. The expected log
        // line speaks of a loaded language, which shows the lookup finds it here as well.
        QVERIFY(TestEnvironment::writeFile(resources + "/lang_de.plist", file));
        PWLingusticsManager &manager = PWLingusticsManager::sharedPWLingusticsManager();
        QVERIFY(!manager.setLanguage("de"));
        QVERIFY(manager.activeLanguageCode().isNull());
        QCOMPARE(manager.definitions(), definitions);
        // The type ids tell an empty map from an invalid QVariant without leaning on QVariant's
        // own equality rules.
        QCOMPARE(manager.definitions().typeId(), definitions.typeId());
        QCOMPARE(m_log, QStringList{"Language loaded, but no definitions exist!"});
        QCOMPARE(m_changes, 1);
    }

    // useEmptyResources() is not called here, so the lookup uses the real table. The German
    // identifier is essential: in the English edition a missing key comes back unmarked and the
    // "(!!)" check would pass.
    void shippedGermanTableCoversTheTabs()
    {
        BundleInfo::setOverride("CFBundleIdentifier", german());
        PWLingusticsManager &manager = PWLingusticsManager::sharedPWLingusticsManager();
        QVERIFY(manager.setLanguage("de"));
        for (const char *text : {"Crafting", "Mobs", "Servers", "News", "Feedback", "Dismiss", "Error",
                                 "No internet connection", "Loading...", "Search", "Potions", "Favorites"}) {
            const QString shown = manager.translate(QString::fromUtf8(text));
            QVERIFY2(!shown.startsWith("(!!)") && !shown.isEmpty(), text);
        }
        QCOMPARE(manager.translate("Crafting"), QStringLiteral("Handwerk"));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    QStringList m_log;
    Log::Sink m_previousSink;
    // Serves only as the identity under which the callback is registered and removed.
    QObject m_observer;
    int m_changes = 0;
};

QTEST_GUILESS_MAIN(tst_PWLingusticsManager)
#include "tst_PWLingusticsManager.moc"
