/*
 * Checks how the edition language follows from the bundle identifier and how a data value with an
 * underscore is turned into text with superscript digits. Each test gets a new TestEnvironment
 * from init(). The language rows put an identifier into BundleInfo and then ask Edition, which
 * answers "en" for whatever is not exactly one of the German identifiers. The value rows go
 * straight to Edition.
 */
#include "kit/Edition.h"
#include "platform/foundation/BundleInfo.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

class tst_Edition : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void shippedIdentifierIsEnglish()
    {
        QCOMPARE(Edition::language(), QStringLiteral("en"));
        // getLanguage_data() reads entries 0 and 1 with at(), which needs both to exist.
        QCOMPARE(Edition::germanBundleIdentifiers().size(), 2);
    }

    void getLanguage_data()
    {
        const QStringList german = Edition::germanBundleIdentifiers();
        // The column is a QVariant because the last row passes the number 7 instead of a text.
        QTest::addColumn<QVariant>("identifier");
        QTest::addColumn<QString>("language");
        QTest::newRow("first German edition") << QVariant(german.at(0)) << "de";
        QTest::newRow("second German edition") << QVariant(german.at(1)) << "de";
        // The match is exact: another case, one extra blank or one character less all fall back to
        // "en".
        QTest::newRow("differs only in case") << QVariant(german.at(0).toUpper()) << "en";
        QTest::newRow("German with a trailing blank") << QVariant(german.at(0) + ' ') << "en";
        QTest::newRow("prefix of a German one") << QVariant(german.at(0).chopped(1)) << "en";
        QTest::newRow("English edition") << QVariant("com.pellworks.lorebook") << "en";
        QTest::newRow("empty") << QVariant(QString("")) << "en";
        QTest::newRow("not a text") << QVariant(7) << "en";
    }
    void getLanguage()
    {
        QFETCH(QVariant, identifier);
        QFETCH(QString, language);
        BundleInfo::setOverride("CFBundleIdentifier", identifier);
        QCOMPARE(Edition::language(), language);
    }

    void missingIdentifierIsEnglish()
    {
        m_env->useEmptyResources();
        // Proves that the identifier is really gone, so that the "en" below comes from the
        // fallback and not from an English identifier.
        QVERIFY(BundleInfo::bundleIdentifier().isNull());
        QCOMPARE(Edition::language(), QStringLiteral("en"));
    }

    void formatDataValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // The underscore disappears and the digits after it are raised, so "35_14" becomes 35 with
        // a small 14.
        QTest::newRow("id and number") << "35_14" << QString::fromUtf8("35¹⁴");
        QTest::newRow("every digit") << "1_0123456789" << QString::fromUtf8("1⁰¹²³⁴⁵⁶⁷⁸⁹");
        QTest::newRow("empty second part") << "35_"
                                           << "35";
        QTest::newRow("empty first part") << "_7" << QString::fromUtf8("⁷");
        // Just the digits change; the letter a after them keeps its form.
        QTest::newRow("other characters stay") << "35_1a" << QString::fromUtf8("35¹a");
        QTest::newRow("no underscore") << "35"
                                       << "35";
        // A value with more than one underscore is not split and comes back whole.
        QTest::newRow("two underscores") << "35_1_2"
                                         << "35_1_2";
        QTest::newRow("letters") << "abc"
                                 << "abc";
        QTest::newRow("empty") << QString("") << QString("");
    }
    void formatDataValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(Edition::formatDataValue(value), shown);
    }

    // Needs its own test because QString compares null and empty as equal, so a table row could
    // not tell them apart.
    void formatDataValueOfNullIsNull() { QVERIFY(Edition::formatDataValue(QString()).isNull()); }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_Edition)
#include "tst_Edition.moc"
