/*
 * Checks ItemSearchIndex against a small hand-made list, then the index that ItemManager builds
 * from a search file on disk. The first tests build a new index from fixtureEntries() and compare
 * what a search returns, turned into readable lines by describe(). The later ones put good,
 * changed, broken or no contents at the path of search.dat and ask the shared manager for its
 * index. Each test creates its TestEnvironment before it touches the index or the manager.
 */
#include "platform/foundation/JSONReader.h"
#include "reference/ItemManager.h"
#include "reference/ItemSearchIndex.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

QVariantMap item(const QString &name, const QString &value)
{
    // The "Item" wrapper is the shape describe() unpacks again. The value stays text, since it can
    // be "35_14" or "?" as well as a plain number.
    return {{QStringLiteral("Item"),
             QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("data_value"), value}}}};
}

QVariantList fixtureEntries()
{
    // The last two entries are malformed on purpose: one lacks the "Item" wrapper, the other holds
    // numbers where texts belong. They can't be found by a search but still count as entries,
    // which the count() check further down relies on.
    return {
        item(QStringLiteral("Emberite Ore"), QStringLiteral("14")),
        item(QStringLiteral("Potion of Quickstep"), QStringLiteral("871")),
        // Differs from the first only in letter case: never listed beside it.
        item(QStringLiteral("emberite ore"), QStringLiteral("99")),
        item(QStringLiteral("Coldiron Ingot"), QStringLiteral("35_14")),
        item(QStringLiteral("Ashstone"), QStringLiteral("0")),
        item(QStringLiteral("Grünjuwel"), QStringLiteral("?")),
        item(QStringLiteral("Ember Arrow"), QStringLiteral("632_1")),
        item(QStringLiteral("Ärgerstein"), QStringLiteral("12")),
        item(QStringLiteral("Zunderstein"), QStringLiteral("13")),
        QVariantMap{{QStringLiteral("name"), QStringLiteral("Loose Entry")}},
        QVariantMap{{QStringLiteral("Item"),
                     QVariantMap{{QStringLiteral("name"), 5}, {QStringLiteral("data_value"), 14}}}},
    };
}

// Each hit as "Name (value)" of the entry that was kept.
QStringList describe(const ItemSearchIndex &index, const QList<int> &hits)
{
    QStringList result;
    for (int hit : hits) {
        // A hit is a position in entries(), not in the sorted result. The order of the hits is
        // kept, so comparing the lists checks the sorting too.
        const QVariantMap fields = index.entries().at(hit).toMap().value(QStringLiteral("Item")).toMap();
        result << QStringLiteral("%1 (%2)").arg(fields.value(QStringLiteral("name")).toString(),
                                                fields.value(QStringLiteral("data_value")).toString());
    }
    return result;
}

QByteArray searchFile(const QVariantList &entries)
{
    return JSONReader::serialize(
        QVariantMap{{QStringLiteral("data"), QVariantMap{{QStringLiteral("items"), entries}}}});
}

} // namespace

class tst_ItemSearch : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");

        QTest::newRow("empty text finds nothing") << QString() << QStringList();
        // "EMBER" is in three names. The lower-case twin with 99 is dropped in favour of the
        // earlier 14, and "Ember Arrow" comes first because a blank sorts before "i".
        QTest::newRow("name, case folded, first of a name wins, sorted")
            << QStringLiteral("EMBER") << QStringList{"Ember Arrow (632_1)", "Emberite Ore (14)"};
        QTest::newRow("data value") << QStringLiteral("14")
                                    << QStringList{"Coldiron Ingot (35_14)", "Emberite Ore (14)"};
        // Twins are merged among the hits of one search, not when the index is built. Only the
        // later twin has 99, so here it is listed itself.
        QTest::newRow("value of a later twin") << QStringLiteral("99") << QStringList{"emberite ore (99)"};
        QTest::newRow("variant separator") << QStringLiteral("35_") << QStringList{"Coldiron Ingot (35_14)"};
        QTest::newRow("unknown value") << QStringLiteral("?") << QStringList{"Grünjuwel (?)"};
        QTest::newRow("umlaut folded") << QStringLiteral("GRÜN") << QStringList{"Grünjuwel (?)"};
        // By character code "z" (U+007A) comes before "ä" (U+00E4). Sorting by a German locale
        // would turn these two round.
        QTest::newRow("plain character order, no locale")
            << QStringLiteral("stein") << QStringList{"Zunderstein (13)", "Ärgerstein (12)"};
        QTest::newRow("words with a blank")
            << QStringLiteral("potion of") << QStringList{"Potion of Quickstep (871)"};
        // The name ends in "ore" and the value is "14". Joining the two without a separator would
        // give a false hit.
        QTest::newRow("no field across the name and value") << QStringLiteral("ore14") << QStringList();
        // The malformed entry has the number 5 as its name, yet only the text "35_14" is found.
        QTest::newRow("numbers where texts belong never match")
            << QStringLiteral("5") << QStringList{"Coldiron Ingot (35_14)"};
        QTest::newRow("entry without wrapper never matches") << QStringLiteral("loose") << QStringList();
        QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList();
    }

    void rules()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        TestEnvironment environment;
        const ItemSearchIndex index(fixtureEntries());
        QCOMPARE(describe(index, index.search(text)), hits);
    }

    void hitsCarryTheLowerCasedName()
    {
        TestEnvironment environment;
        const ItemSearchIndex index(fixtureEntries());
        const QList<int> hits = index.search(QStringLiteral("quick"));
        QCOMPARE(hits.size(), 1);
        QCOMPARE(index.lowerName(hits.first()), QStringLiteral("potion of quickstep"));
    }

    void searchFileIsPreparedOncePerFile()
    {
        TestEnvironment environment;
        const QString resources = environment.useEmptyResources();
        const QString path = resources + "/Data_en.bundle/search.dat";
        QVERIFY(TestEnvironment::writeFile(path, searchFile(fixtureEntries())));

        ItemManager &manager = ItemManager::sharedItemManager();
        const auto first = manager.searchIndex();
        QCOMPARE(first->count(), fixtureEntries().size());
        // The same pointer proves that an unchanged file is not prepared a second time.
        QCOMPARE(manager.searchIndex().get(), first.get());

        // The same path gets new contents and the manager is not told. No fixture name contains
        // "glow", so a hit can only come from a rebuilt index.
        QVERIFY(TestEnvironment::writeFile(
            path, searchFile({item(QStringLiteral("Glowdust"), QStringLiteral("542"))})));
        const auto changed = manager.searchIndex();
        QCOMPARE(describe(*changed, changed->search(QStringLiteral("glow"))), QStringList{"Glowdust (542)"});
    }

    void missingOrBrokenSearchFileFindsNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // A null array, unlike an empty one, stands for "write no file"; the test asks isNull()
        // for that reason.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JSON") << QByteArrayLiteral("{\"data\": {\"items\": [");
        // Valid JSON, but "items" is a text instead of a list.
        QTest::newRow("no list") << QByteArrayLiteral("{\"data\": {\"items\": \"none\"}}");
    }

    void missingOrBrokenSearchFileFindsNothing()
    {
        QFETCH(QByteArray, contents);
        TestEnvironment environment;
        const QString resources = environment.useEmptyResources();
        QDir().mkpath(resources + "/Data_en.bundle");
        if (!contents.isNull())
            QVERIFY(TestEnvironment::writeFile(resources + "/Data_en.bundle/search.dat", contents));
        // Even without usable data the manager returns an index that can be searched, so callers
        // get no hits instead of a null pointer.
        const auto index = ItemManager::sharedItemManager().searchIndex();
        QCOMPARE(index->count(), 0);
        QVERIFY(index->search(QStringLiteral("e")).isEmpty());
    }

    void shippedBundleFindsByNameAndValue()
    {
        TestEnvironment environment;
        const auto index = ItemManager::sharedItemManager().searchIndex();
        // Lower bounds instead of exact numbers let the data grow without breaking the test.
        QVERIFY(index->count() >= 150);
        const QList<int> byName = index->search(QStringLiteral("coldiron"));
        QVERIFY(byName.size() >= 5);
        for (int hit : byName)
            QVERIFY(index->lowerName(hit).contains(QStringLiteral("coldiron")));
        QVERIFY(!index->search(QStringLiteral("_2")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ItemSearch)
#include "tst_ItemSearch.moc"
