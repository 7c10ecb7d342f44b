/*
 * Checks that stored values keep their content and type across a reload, and that typed reads,
 * removal and the separation between tests work. All tests use the one shared UserDefaults object,
 * while init() gives each of them a new environment whose config folder holds the file. Calling
 * reload() after a write makes the comparison cover what was saved.
 */
#include "platform/foundation/UserDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QtTest>

#include <memory>

class tst_UserDefaults : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. make_unique builds the new environment
    // before the old pointer is replaced, so cleanup() has to drop the old one first or the two
    // would overlap.
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void typesSurviveReload_data()
    {
        QTest::addColumn<QVariant>("value");
        // Text that looks like a number must come back as text.
        QTest::newRow("text") << QVariant(QStringLiteral("3"));
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("integer") << QVariant::fromValue<qlonglong>(41);
        QTest::newRow("real") << QVariant(2.5);
        QTest::newRow("boolean") << QVariant(true);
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
        // Variants with different numeric types compare equal by value, 41 as int and 41 as
        // qlonglong for instance, so the type needs its own check.
        QCOMPARE(back.typeId(), value.typeId());
    }

    void integersCountAndReadBack()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // A missing key reads as 0, so the first increment stores 1.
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
        // No conversion takes place: the number 3 does not read as "3" but as an empty string.
        QCOMPARE(defaults.stringForKey("number"), QString());
        QCOMPARE(defaults.arrayForKey("text"), QVariantList());
        QCOMPARE(defaults.stringForKey("text"), QStringLiteral("text"));
    }

    void nullRemoves()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject("3", "FeedbackBadge");
        defaults.setObject("x", "other");
        // An invalid variant removes the key. The reload shows that the removal was saved too and
        // left the other key alone.
        defaults.setObject(QVariant(), "FeedbackBadge");
        QVERIFY(!defaults.objectForKey("FeedbackBadge").isValid());
        defaults.reload();
        QVERIFY(!defaults.objectForKey("FeedbackBadge").isValid());
        QCOMPARE(defaults.stringForKey("other"), QStringLiteral("x"));

        defaults.removeObjectForKey("other");
        defaults.reload();
        QVERIFY(!defaults.objectForKey("other").isValid());
    }

    void eachTestStartsEmpty()
    {
        // Qt runs test functions in the order of declaration, so typesSurviveReload() has already
        // written "key" in its own environments.
        QVERIFY(!UserDefaults::standardUserDefaults().objectForKey("key").isValid());
        QVERIFY(UserDefaults::standardUserDefaults().fileName().startsWith(m_env->config()));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_UserDefaults)
#include "tst_UserDefaults.moc"
