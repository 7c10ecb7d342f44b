/*
 * Checks ItemManager through its shared instance, first loading a record by id and then acting on
 * an item link, and after that checks the shipped resource folders directly. The first two run
 * from tables of rows, where a null string or byte array stands for "no file" or "no
 * announcement". Because the manager outlives a single row, the link test sets its state before
 * acting. The last test does not use the manager: it walks from categories to item lists to item
 * records, and from creature types to creatures, gathering picture names that it looks up at the
 * end.
 */
#include "kit/KeyPath.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "reference/ItemManager.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

// The nesting is data, item, Item. The tests read "Item/name" from what the manager returns, so
// the manager strips the two outer levels and leaves the inner one.
QByteArray itemFile(const QString &id, const QString &name)
{
    const QVariantMap record{
        {QStringLiteral("Item"), QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}}}};
    return JSONReader::serialize(
        QVariantMap{{QStringLiteral("data"), QVariantMap{{QStringLiteral("item"), record}}}});
}

// Names are sorted so that two folders compare as lists. Subfolders are left out and contents are
// not looked at.
QStringList filesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A file that cannot be opened gives an empty map, as does JSON whose top level is not an object.
// The gap then shows up in the caller's id comparison or minimum counts.
QVariantMap rootOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return JSONReader::parse(file.readAll()).toMap();
}

} // namespace

class tst_ItemManager : public QObject
{
    Q_OBJECT

private slots:
    void sharedInstance()
    {
        TestEnvironment environment;
        // Addresses are compared, so a second instance with equal contents would fail.
        QCOMPARE(&ItemManager::sharedItemManager(), &ItemManager::sharedItemManager());
    }

    void itemRecordById_data()
    {
        QTest::addColumn<QByteArray>("bundleFile");
        QTest::addColumn<QByteArray>("resourcesFile");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QString>("name");

        QTest::newRow("in the data bundle")
            << itemFile("4", "Timber Slat") << QByteArray() << false << "Timber Slat";
        // Both files describe id 4 under different names, so the name tells which one was read.
        QTest::newRow("resources win over the bundle")
            << itemFile("4", "Timber Slat") << itemFile("4", "Patched Slat") << false << "Patched Slat";
        QTest::newRow("missing file") << QByteArray() << QByteArray() << true << QString();
        // The text breaks off in the middle of an object. The result is null as for a missing
        // file, but the log gets one line, not two.
        QTest::newRow("not JSON") << QByteArrayLiteral("{\"data\": {\"item\": ") << QByteArray() << true
                                  << QString();
        // A file that parses but lacks the record gives a map without a name, not null. Callers
        // can tell this case from an unreadable file.
        QTest::newRow("JSON without the record")
            << QByteArrayLiteral("{\"data\": {}}") << QByteArray() << false << QString();
        QTest::newRow("record of the wrong kind")
            << QByteArrayLiteral("{\"data\": {\"item\": [1, 2]}}") << QByteArray() << false << QString();
    }

    void itemRecordById()
    {
        QFETCH(QByteArray, bundleFile);
        QFETCH(QByteArray, resourcesFile);
        QFETCH(bool, isNull);
        QFETCH(QString, name);
        TestEnvironment environment;
        const QString resources = environment.useEmptyResources();
        // The folder is made for every row, so "missing file" tests a missing file and not a
        // missing bundle.
        QDir().mkpath(resources + "/Data_en.bundle");
        // The test is for null, not empty: a null array means that the file is not written at all.
        if (!bundleFile.isNull())
            QVERIFY(TestEnvironment::writeFile(resources + "/Data_en.bundle/i_4.dat", bundleFile));
        if (!resourcesFile.isNull())
            QVERIFY(TestEnvironment::writeFile(resources + "/i_4.dat", resourcesFile));

        QStringList lines;
        const Log::Sink previous = Log::setSink([&lines](const QString &line) { lines << line; });
        const QVariant record = ItemManager::sharedItemManager().getItemDictionaryForId(QStringLiteral("4"));
        // The old sink goes back before the first check. A failing check returns from the
        // function, which would leave the sink holding a reference to a dead list.
        Log::setSink(previous);

        QCOMPARE(record.isNull(), isNull);
        if (!isNull) {
            QCOMPARE(record.typeId(), QMetaType::QVariantMap);
            QCOMPARE(KeyPath::text(record.toMap(), QStringLiteral("Item/name")), name);
        }
        QVERIFY(!lines.isEmpty() && lines.first().startsWith(QStringLiteral("The path is: ")));
        // The path line comes in every row. A second line is expected just for "missing file", the
        // one row with no bundle file.
        QCOMPARE(lines.size(), bundleFile.isNull() ? 2 : 1);
    }

    void itemLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("isMob");
        QTest::addColumn<QString>("announced");

        QTest::newRow("creature") << "file:///res/page.html#mob_12&c=3" << true << "12";
        QTest::newRow("item") << "file:///res/page.html#35&c=2" << false << "35";
        QTest::newRow("two fragment marks") << "file:///a#35&c=2#x" << false << QString();
        // The creature flag is set although nothing is announced, so the flag does not depend on
        // the "&c=" part being there.
        QTest::newRow("creature without count") << "file:///res/page.html#mob_12" << true << QString();
        QTest::newRow("no fragment") << "file:///res/page.html" << false << QString();
    }

    void itemLink()
    {
        QFETCH(QString, address);
        QFETCH(bool, isMob);
        QFETCH(QString, announced);
        TestEnvironment environment;
        ItemManager &manager = ItemManager::sharedItemManager();
        // The shared manager still holds what the previous row left. The value "before" lets the
        // end of the test tell "not touched" from "set to empty".
        manager.setIsMob(false);
        manager.setItemDataValue(QStringLiteral("before"));
        QObject observer;
        // Posts are counted rather than flagged, so a link announced twice fails too.
        int posts = 0;
        NotificationCenter::defaultCenter().addObserver(&observer,
                                                        QStringLiteral("kNotificationShowItemInfo"),
                                                        [&posts](const Notification &) { ++posts; });

        manager.processItemWebRequest(QUrl(address));

        QCOMPARE(manager.isMob(), isMob);
        QCOMPARE(posts, announced.isNull() ? 0 : 1);
        QCOMPARE(manager.itemDataValue(), announced.isNull() ? QStringLiteral("before") : announced);
    }

    // The two shipped bundles hold the same files and ids, and every picture that a record names.
    void shippedBundlesAreComplete()
    {
        TestEnvironment environment;
        const QString en = TestEnvironment::sourceResources() + "/Data_en.bundle";
        const QString de = TestEnvironment::sourceResources() + "/Data_de.bundle";
        // From here on only the English folder is read. That a file exists carries over to the
        // German folder through this comparison.
        QCOMPARE(filesOf(en), filesOf(de));

        QStringList pictures;
        const QVariantList categories =
            KeyPath::array(rootOf(en + "/base.dat"), QStringLiteral("data/categories"));
        // The lower bound keeps the loop below from passing with nothing to do when base.dat is
        // unreadable.
        QVERIFY(categories.size() >= 12);
        int items = 0;
        for (const QVariant &category : categories) {
            const QVariantMap entry = category.toMap();
            pictures << KeyPath::text(entry, QStringLiteral("Category/image_file"));
            const QString id = KeyPath::text(entry, QStringLiteral("Category/id"));
            const QVariantList list =
                KeyPath::array(rootOf(en + "/c_" + id + ".dat"), QStringLiteral("data/items"));
            items += list.size();
            for (const QVariant &row : list) {
                const QString itemId = KeyPath::text(row.toMap(), QStringLiteral("Item/id"));
                const QVariantMap record =
                    KeyPath::dictionary(rootOf(en + "/i_" + itemId + ".dat"), QStringLiteral("data/item"));
                QCOMPARE(KeyPath::text(record, QStringLiteral("Item/id")), itemId);
                const QString picture = KeyPath::text(row.toMap(), QStringLiteral("Item/image_file"));
                // An item picture needs a second file with the prefix in front of its name;
                // category and creature type pictures do not.
                pictures << picture << "pellworks_tx50_" + picture;
                const QVariantMap named = KeyPath::dictionary(record, QStringLiteral("Items"));
                const QVariantMap recipe =
                    KeyPath::dictionary(record, QStringLiteral("RelatedRecipe/Recipe"));
                for (int slot = 1; slot <= 9; ++slot) {
                    const QString slotId = KeyPath::text(recipe, QStringLiteral("slot_%1").arg(slot));
                    // Empty slots are skipped. A filled one must be a key of "Items", since that
                    // map supplies the picture and name for the slot.
                    if (!slotId.isEmpty())
                        QVERIFY2(named.contains(slotId), qPrintable(itemId + " slot " + slotId));
                }
            }
        }
        // Rows are counted, so an item listed in two categories counts twice.
        QVERIFY(items >= 150);
        const QVariantList types =
            KeyPath::array(rootOf(en + "/mob_types.dat"), QStringLiteral("data/mobtypes"));
        QVERIFY(types.size() >= 4);
        int creatures = 0;
        for (const QVariant &type : types) {
            pictures << KeyPath::text(type.toMap(), QStringLiteral("MobType/image_file"));
            const QString id = KeyPath::text(type.toMap(), QStringLiteral("MobType/id"));
            for (const QVariant &mob :
                 KeyPath::array(rootOf(en + "/mob_" + id + ".dat"), QStringLiteral("data/mobs"))) {
                ++creatures;
                const QString picture = KeyPath::text(mob.toMap(), QStringLiteral("Mob/image_file"));
                pictures << picture << "pellworks_tx50_" + picture
                         << KeyPath::text(mob.toMap(), QStringLiteral("Mob/thumb_image_file"));
            }
        }
        QVERIFY(creatures >= 20);
        for (const QString &picture : std::as_const(pictures))
            QVERIFY2(QFileInfo::exists(en + "/" + picture), qPrintable(picture));
        // The furnace and brewing stand links on item pages have these two ids built in, so the
        // records must exist whether or not a category lists them.
        QVERIFY(QFileInfo::exists(en + "/i_242.dat"));
        QVERIFY(QFileInfo::exists(en + "/i_375.dat"));
    }
};

// Runs with a core application and no GUI. The moc include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ItemManager)
#include "tst_ItemManager.moc"
