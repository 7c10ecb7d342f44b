/*
 * Checks how a slash-separated path is resolved against a tree of nested maps, lists and plain
 * values. The rows share one parsed tree: typed reads must give a valid value of the requested
 * kind even when the path misses, while untyped reads give an invalid QVariant instead. The
 * remaining tests cover the shorthand readers, dates that fall back to the current time, and the
 * text listing of a tree's keys. Each row runs inside its own TestEnvironment.
 */
#include "kit/KeyPath.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using Kind = KeyPath::Kind;
// Lets a Kind be stored in a QVariant, as the data column and QFETCH require.
Q_DECLARE_METATYPE(KeyPath::Kind)

namespace {
// Read through the JSON reader, so the kinds are the ones replies and data files really give.
QVariantMap reply()
{
    // The empty keys, and "a.b" beside a nested "a" and "b", are there on purpose: they tell apart
    // paths that differ by only a slash or a dot. Changing an entry means changing the rows that
    // read it.
    return JSONReader::parse(R"({
        "data": {"item": {"Item": {"name": "Torch", "id": "50", "stack": 64}},
                 "items": [{"id": "1"}, {"id": "2"}],
                 "gone": null,
                 "": {"deep": "under the empty key"}},
        "has_more": true,
        "has_more_text": "1",
        "rating": 4.5,
        "": {"data": "empty key"},
        "a.b": "dotted key",
        "a": {"b": "nested"}
    })")
        .toMap();
}
} // namespace

class tst_KeyPath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain test function.
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    // Destroys the old environment before init() builds the next. Assignment alone would construct
    // the new one while the old still lived.
    void cleanup() { m_env.reset(); }

    void typedRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QVariant>("expected");

        const QVariantMap tree = reply();
        QTest::newRow("text as text") << "data/item/Item/name" << Kind::Text << QVariant("Torch");
        // Text is not converted: a kind mismatch gives the empty value of the requested kind, here
        // 0.
        QTest::newRow("text as number") << "data/item/Item/name" << Kind::Number << QVariant(0);
        QTest::newRow("text as dictionary")
            << "data/item/Item/name" << Kind::Dictionary << QVariant(QVariantMap());
        QTest::newRow("misspelt first key") << "Data/item/Item/name" << Kind::Text << QVariant("");
        QTest::newRow("misspelt middle key") << "data/itme/Item/name" << Kind::Text << QVariant("");
        QTest::newRow("misspelt last key") << "data/item/Item/Name" << Kind::Text << QVariant("");
        QTest::newRow("number as number") << "data/item/Item/stack" << Kind::Number << QVariant(64);
        QTest::newRow("number is no text") << "data/item/Item/stack" << Kind::Text << QVariant("");
        QTest::newRow("real") << "rating" << Kind::Number << QVariant(4.5);
        // A JSON boolean counts as a number; convenienceReads() gets 1.0 from this same entry.
        QTest::newRow("true as number") << "has_more" << Kind::Number << QVariant(true);
        // Only the stored type matters, so the text "1" reads as 0 and not as 1.
        QTest::newRow("text \"1\" as number") << "has_more_text" << Kind::Number << QVariant(0);
        QTest::newRow("text \"1\" as text") << "has_more_text" << Kind::Text << QVariant("1");
        QTest::newRow("array as array") << "data/items" << Kind::Array << tree["data"].toMap()["items"];
        QTest::newRow("array as mutable array")
            << "data/items" << Kind::MutableArray << tree["data"].toMap()["items"];
        QTest::newRow("array as text") << "data/items" << Kind::Text << QVariant("");
        // A path step looks up keys in dictionaries only. "data/items" is a list, so "id" finds
        // nothing, even though each element has an "id".
        QTest::newRow("key after an array") << "data/items/id" << Kind::Text << QVariant("");
        QTest::newRow("key after a text") << "data/item/Item/name/x" << Kind::Text << QVariant("");
        QTest::newRow("dictionary") << "data/item/Item" << Kind::Dictionary
                                    << tree["data"].toMap()["item"].toMap()["Item"];
        QTest::newRow("dictionary as array") << "data/item" << Kind::Array << QVariant(QVariantList());
        QTest::newRow("JSON null as text") << "data/gone" << Kind::Text << QVariant("");
        // A key that is present but holds JSON null reads like a missing one, for each kind tried
        // here.
        QTest::newRow("JSON null as number") << "data/gone" << Kind::Number << QVariant(0);
        QTest::newRow("JSON null as array") << "data/gone" << Kind::MutableArray << QVariant(QVariantList());
        QTest::newRow("JSON null as dictionary")
            << "data/gone" << Kind::Dictionary << QVariant(QVariantMap());
        // Empty parts are real keys. "/data" splits into "" and "data", so the walk enters the
        // root's "" dictionary and finds "empty key" there, not the large "data" dictionary.
        QTest::newRow("leading slash reads the empty key") << "/data" << Kind::Text << QVariant("empty key");
        // Looks for "rating" inside the "" dictionary, which lacks it; the root's 4.5 must not be
        // picked up.
        QTest::newRow("leading slash, no such entry") << "/rating" << Kind::Number << QVariant(0);
        // The part after the slash is an empty key, so this gives the dictionary stored under ""
        // within "data", not "data" itself.
        QTest::newRow("trailing slash")
            << "data/" << Kind::Dictionary << QVariant(QVariantMap{{"deep", "under the empty key"}});
        QTest::newRow("double slash") << "data//deep" << Kind::Text << QVariant("under the empty key");
        // An empty path is still one part, the empty key, and so gives the root's "" entry.
        QTest::newRow("empty path") << "" << Kind::Dictionary << QVariant(QVariantMap{{"data", "empty key"}});
        QTest::newRow("dot is part of the key") << "a.b" << Kind::Text << QVariant("dotted key");
        QTest::newRow("slash descends") << "a/b" << Kind::Text << QVariant("nested");
        // Unlike an empty path, a null path takes no step at all and gives the whole tree.
        QTest::newRow("null path as dictionary") << QString() << Kind::Dictionary << QVariant(tree);
        // The whole tree is a dictionary, so asking for text falls back to the empty text.
        QTest::newRow("null path as text") << QString() << Kind::Text << QVariant("");
    }
    void typedRead()
    {
        QFETCH(QString, path);
        QFETCH(Kind, kind);
        QFETCH(QVariant, expected);
        const QVariantMap tree = reply();
        // Both entry points must agree on every row.
        for (const QVariant &value :
             {KeyPath::objectForKeyPath(tree, path, kind), KeyPath::valueForKeyPath(tree, path, kind)}) {
            // A miss must still give a usable value of the kind, never an invalid QVariant.
            QVERIFY(value.isValid());
            QVERIFY(KeyPath::isOfKind(value, kind));
            QCOMPARE(value, expected);
        }
    }

    void untypedRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text") << "data/item/Item/id" << QVariant("50");
        QTest::newRow("absent key") << "data/item/Item/nothing" << QVariant();
        QTest::newRow("key after an array") << "data/items/id" << QVariant();
        QTest::newRow("JSON null") << "data/gone" << QVariant();
        QTest::newRow("leading slash, no such entry") << "/rating" << QVariant();
        QTest::newRow("dotted key") << "a.b" << QVariant("dotted key");
        QTest::newRow("null path") << QString() << QVariant(reply());
    }
    void untypedRead()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, expected);
        const QVariantMap tree = reply();
        QCOMPARE(KeyPath::objectForKeyPath(tree, path), expected);
        QCOMPARE(KeyPath::valueForKeyPath(tree, path), expected);
        // Compared separately so that a miss has to be truly invalid, not just something that
        // compares equal.
        QCOMPARE(KeyPath::objectForKeyPath(tree, path).isValid(), expected.isValid());
    }

    void convenienceReads()
    {
        const QVariantMap tree = reply();
        QCOMPARE(KeyPath::text(tree, "data/item/Item/name"), QStringLiteral("Torch"));
        // The fallback text is empty but not null, a difference that comparing with "" would not
        // show.
        QVERIFY(!KeyPath::text(tree, "data/gone").isNull());
        QCOMPARE(KeyPath::number(tree, "has_more"), 1.0);
        QCOMPARE(KeyPath::number(tree, "has_more_text"), 0.0);
        QCOMPARE(KeyPath::number(tree, "rating"), 4.5);
        QCOMPARE(KeyPath::array(tree, "data/items").size(), 2);
        QCOMPARE(KeyPath::array(tree, "data/item").size(), 0);
        QCOMPARE(KeyPath::dictionary(tree, "data/item/Item").value("id").toString(), QStringLiteral("50"));
    }

    void dates()
    {
        const QDateTime stored = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        const QVariantMap tree{{"when", stored}, {"text", "2023-11-14"}};
        QCOMPARE(KeyPath::date(tree, "when"), stored);

        // The fallback is the moment of the call, which can't be known beforehand, so it is
        // bracketed between two clock readings.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime missing = KeyPath::date(tree, "never");
        // Text that looks like a date is not parsed: "2023-11-14" gives the current time, just
        // like a missing key.
        const QDateTime fromText = KeyPath::date(tree, "text");
        const QDateTime after = QDateTime::currentDateTime();
        for (const QDateTime &now : {missing, fromText}) {
            QVERIFY(now.isValid());
            QVERIFY(before <= now && now <= after);
        }
    }

    void outputKeysListsTheTree()
    {
        QStringList log;
        // The sink holds a reference to the local log, so it must be replaced before this function
        // returns.
        const Log::Sink previous = Log::setSink([&](const QString &line) { log << line; });
        const QVariantMap tree{{"a", QVariantMap{{"b", "x"}, {"c", QVariantMap{{"d", 1}}}}},
                               {"e", QVariantList{}},
                               {"f", QVariant()},
                               {"g", QDateTime::fromSecsSinceEpoch(0, Qt::UTC)}};
        const QString listing = KeyPath::outputKeys(tree);
        // Restored ahead of the comparisons, because a failing QCOMPARE returns at once and would
        // leave the sink pointing at a dead list.
        Log::setSink(previous);
        // Each top-level key gets a blank line before it and no kind, even when it holds a plain
        // value such as "g". Below that, plain values carry "< kind" and dictionaries show only
        // their path before their own entries. QVariantMap sorts its keys, which keeps the order
        // fixed.
        QCOMPARE(listing, QStringLiteral("\n a\n a/b < text\n a/c\n a/c/d < number\n\n e\n\n f\n\n g\n"));
        QCOMPARE(log, QStringList{"\n\n --- KEYS ---\n" + listing + "\n --- END ---\n\n"});
        // With a prefix, the top-level entries are listed like nested ones: the prefix leads each
        // path, and the list, null and date now show their kinds.
        QCOMPARE(KeyPath::keysForDictionary(tree, "data"),
                 QStringLiteral(" data/a\n data/a/b < text\n data/a/c\n data/a/c/d < number\n"
                                " data/e < array\n data/f < null\n data/g < date\n"));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_KeyPath)
#include "tst_KeyPath.moc"
