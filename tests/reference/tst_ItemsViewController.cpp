/*
 * Runs a list screen against small data files written for each test and compares the rows,
 * pictures and follow-up pages it produces. Helpers build wrapped records and configure a list in
 * item or creature mode; a stage then hosts that list, and the tests read cells from it or select
 * a row and inspect the top of the navigation stack. Files have to be on disk before the list is
 * staged, because rows are checked straight afterwards. The screenshot test is the exception: it
 * writes no data and uses what the environment already offers.
 */
#include "kit/KeyPath.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/JSONReader.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "reference/ItemViewController.h"
#include "reference/ItemsViewController.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QtTest>

namespace {

using ReferenceTestSupport::dataFile;

// Wraps the fields under "Item", the same key an opened item page reports as its node key. The
// value is text, not a number, and image_file is present even when no picture is given.
QVariantMap item(const QString &id, const QString &name, const QString &value, const QString &picture = {})
{
    return {
        {"Item", QVariantMap{{"id", id}, {"name", name}, {"data_value", value}, {"image_file", picture}}}};
}

// Every creature carries a health value of "5", yet modesReadTheirFiles expects an empty
// description for creature rows, so that field must not leak into the cell.
QVariantMap mob(const QString &id, const QString &name, const QString &picture = {})
{
    return {{"Mob", QVariantMap{{"id", id}, {"name", name}, {"image_file", picture}, {"health_value", "5"}}}};
}

using Stage = ReferenceTestSupport::ListStage<ItemsViewController>;

ItemsViewController *itemList(const QString &categoryId)
{
    auto *list = new ItemsViewController;
    list->setCategoryId(categoryId);
    return list;
}

// The type id travels through setCategoryId, as an item category does. With ignoreLegacyMobs true
// and id "3" the list reads mob_3.dat; with false it reads mobs.dat, whose name holds no id.
ItemsViewController *creatureList(const QString &typeId, bool ignoreLegacyMobs)
{
    auto *list = new ItemsViewController;
    list->setTitle(QStringLiteral("Mobs"));
    list->setIsMobs(true);
    list->setIgnoreLegacyMobs(ignoreLegacyMobs);
    list->setCategoryId(typeId);
    return list;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Tests declare the environment before the stage, so the screen is destroyed while its
// environment still exists.
class tst_ItemsViewController : public QObject
{
    Q_OBJECT

public:
    // Rows open item pages: the web engine draws through the GL context shared from the start.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    // Each expected title occurs in just one of the three files, so the title alone tells which
    // file was read. The item row's ignoreLegacyMobs is a filler, since itemList doesn't take it.
    void modesReadTheirFiles_data()
    {
        QTest::addColumn<bool>("isMobs");
        QTest::addColumn<bool>("ignoreLegacyMobs");
        QTest::addColumn<QString>("title");

        QTest::newRow("item") << false << false << "Coldiron Ingot";
        QTest::newRow("creature") << true << true << "Rockjaw";
        QTest::newRow("legacy creature") << true << false << "Every Creature";
    }

    void modesReadTheirFiles()
    {
        QFETCH(bool, isMobs);
        QFETCH(bool, ignoreLegacyMobs);
        QFETCH(QString, title);
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        // All three files exist in every row. Choosing the wrong one therefore gives a wrong title
        // and not merely an empty list.
        TestEnvironment::writeFile(bundle + "/c_3.dat",
                                   dataFile("items", QVariantList{item("9", "Coldiron Ingot", "5")}));
        TestEnvironment::writeFile(bundle + "/mob_3.dat",
                                   dataFile("mobs", QVariantList{mob("7", "Rockjaw")}));
        TestEnvironment::writeFile(bundle + "/mobs.dat",
                                   dataFile("mobs", QVariantList{mob("1", "Every Creature")}));

        auto *list = isMobs ? creatureList("3", ignoreLegacyMobs) : itemList("3");
        Stage stage(list);
        QCOMPARE(list->items().size(), 1);
        // The test owns the cell it gets from row(), and the cell is released before the stage
        // declared above it.
        std::unique_ptr<SCCell> cell(stage.row(0));
        QCOMPARE(cell->titleLabel()->text(), title);
        QCOMPARE(cell->descLabel()->text(), isMobs ? QString() : QStringLiteral("5"));
        QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // A null array means that no file is written, while the next row's empty but non-null
        // array produces a file of zero bytes. The test tells them apart with isNull, as isEmpty
        // would be true for both.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not JSON") << QByteArrayLiteral("{\"data\": {\"mobs\": [");
        QTest::newRow("no list") << QByteArrayLiteral("{\"data\": {\"creatures\": []}}");
        QTest::newRow("list of nothing") << QByteArrayLiteral("{\"data\": {\"mobs\": []}}");
    }

    void badFiles()
    {
        QFETCH(QByteArray, contents);
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        // In the "missing" row nothing else is written, so this makes the folder exist and leaves
        // only the file absent.
        QDir().mkpath(bundle);
        if (!contents.isNull())
            TestEnvironment::writeFile(bundle + "/mob_4.dat", contents);
        Stage stage(creatureList("4", true));
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.screen->itemsTableView(), 0), 0);
        // A failed load must not disturb the title that creatureList set.
        QCOMPARE(stage.screen->title(), QStringLiteral("Mobs"));
    }

    // A file that goes missing leaves the list as it was.
    void missingFileKeepsTheList()
    {
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        TestEnvironment::writeFile(bundle + "/c_3.dat",
                                   dataFile("items", QVariantList{item("9", "Coldiron Ingot", "5")}));
        Stage stage(itemList("3"));
        // The stage has already loaded its one row, so the second load below finds no file.
        // Clearing the list there would give 0 instead of 1.
        QFile::remove(bundle + "/c_3.dat");
        stage.screen->downloadData();
        QCOMPARE(stage.screen->items().size(), 1);
    }

    void itemRows_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");

        // The digits after the underscore become superscripts and the underscore goes: "35_14"
        // turns into 35 followed by raised 1 and 4.
        QTest::newRow("variant") << item("1", "Dyed Felt", "35_14") << "Dyed Felt"
                                 << "35\u00B9\u2074";
        QTest::newRow("zero") << item("1", "Felt", "0") << "Felt"
                              << "";
        QTest::newRow("nil") << item("1", "Felt", "(nil)") << "Felt"
                             << "";
        QTest::newRow("null") << item("1", "Felt", "(null)") << "Felt"
                              << "";
        QTest::newRow("unknown") << item("1", "Felt", "?") << "Felt"
                                 << "";
        // The leading "Potion of " is dropped from the title. The match is case-sensitive, as the
        // next row shows by keeping its lower-case words.
        QTest::newRow("potion words") << item("1", "Potion of Stoneskin", "871") << "Stoneskin"
                                      << "871";
        QTest::newRow("lower-case potion words")
            << item("1", "potion of stoneskin", "871") << "potion of stoneskin"
            << "871";
        // Numbers are not converted to text: a name of 12 gives an empty title, not "12".
        QTest::newRow("numbers where texts belong")
            << QVariantMap{{"Item", QVariantMap{{"name", 12}, {"data_value", 12}}}} << ""
            << "";
        // Without the "Item" wrapper the fields are not found, but the entry still takes up a row,
        // with both labels empty.
        QTest::newRow("no wrapper") << QVariantMap{{"name", "Loose"}, {"data_value", "3"}} << ""
                                    << "";
    }

    void itemRows()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, title);
        QFETCH(QString, value);
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        TestEnvironment::writeFile(bundle + "/c_3.dat", dataFile("items", QVariantList{entry}));
        Stage stage(itemList("3"));
        std::unique_ptr<SCCell> cell(stage.row(0));
        QCOMPARE(cell->titleLabel()->text(), title);
        QCOMPARE(cell->descLabel()->text(), value);
        QCOMPARE(cell->backgroundColor(), QColor::fromRgbF(1, 1, 1, 0.925));
    }

    void rowsShowTheListIcon()
    {
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        // The icon's file name is image_file with "pellworks_tx50_" in front. Only a.png has such
        // a file; b.png exists under its plain name, which must not be used as a fallback.
        TestEnvironment::writeFile(bundle + "/c_3.dat",
                                   dataFile("items", QVariantList{item("1", "With Icon", "1", "a.png"),
                                                                  item("2", "Picture Only", "2", "b.png"),
                                                                  item("3", "No Picture", "3", ""),
                                                                  item("4", "Same Icon", "4", "a.png")}));
        TestEnvironment::writeFile(bundle + "/pellworks_tx50_a.png", TestPictures::png(Qt::green));
        TestEnvironment::writeFile(bundle + "/b.png", TestPictures::png(Qt::blue));
        Stage stage(itemList("3"));
        std::unique_ptr<SCCell> withIcon(stage.row(0));
        QCOMPARE(withIcon->iconImageView()->image(), UIImage_Helper::imageNamed("pellworks_tx50_a.png"));
        // Needed beside the comparison above, which could also pass if both lookups returned a
        // null image.
        QVERIFY(!withIcon->iconImageView()->image().isNull());
        std::unique_ptr<SCCell> pictureOnly(stage.row(1));
        QVERIFY(pictureOnly->iconImageView()->image().isNull());
        std::unique_ptr<SCCell> none(stage.row(2));
        QVERIFY(none->iconImageView()->image().isNull());
        // Cells share the one picture decoded from the file.
        std::unique_ptr<SCCell> same(stage.row(3));
        // Equal pixels would not prove sharing, whereas separately decoded images get different
        // cache keys.
        QCOMPARE(same->iconImageView()->image().cacheKey(), withIcon->iconImageView()->image().cacheKey());
    }

    void creatureRowOpensItsOwnEntry()
    {
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        const QVariantMap entry = mob("7", "Rockjaw", "mob_rockjaw.png");
        TestEnvironment::writeFile(bundle + "/mob_2.dat", dataFile("mobs", QVariantList{entry}));
        // A creature file that disagrees: the list's entry is what the page gets.
        TestEnvironment::writeFile(bundle + "/m_7.dat", dataFile("mob", mob("7", "Other Rockjaw")));
        Stage stage(creatureList("2", true));
        stage.screen->didSelectRowAtIndexPath(stage.screen->itemsTableView(),
                                              IndexPath::indexPathForRow(0, 0));
        // The cast gives null if the list is still on top, so the pointer is checked before use.
        auto *page = qobject_cast<ItemViewController *>(stage.navigation->topViewController());
        QVERIFY(page);
        QCOMPARE(page->title(), QStringLiteral("Rockjaw"));
        QCOMPARE(page->nodeKey(), QStringLiteral("Mob"));
        // The page receives the whole entry, including its "Mob" wrapper.
        QCOMPARE(page->itemDictionary(), entry);
    }

    void itemRowOpensTheItemFile_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("record name wins over the list name") << true << "Coldiron Ingot (refined)";
        // Without i_9.dat the page still opens, but with an empty title and dictionary; the name
        // from the list isn't borrowed.
        QTest::newRow("missing item file") << false << "";
    }

    void itemRowOpensTheItemFile()
    {
        QFETCH(bool, hasFile);
        QFETCH(QString, title);
        TestEnvironment environment;
        const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
        TestEnvironment::writeFile(bundle + "/c_3.dat",
                                   dataFile("items", QVariantList{item("9", "Coldiron Ingot", "5")}));
        // The file is named after the id in the selected entry, 9, not after category 3.
        if (hasFile)
            TestEnvironment::writeFile(bundle + "/i_9.dat",
                                       dataFile("item", item("9", "Coldiron Ingot (refined)", "5")));
        Stage stage(itemList("3"));
        stage.screen->didSelectRowAtIndexPath(stage.screen->itemsTableView(),
                                              IndexPath::indexPathForRow(0, 0));
        auto *page = qobject_cast<ItemViewController *>(stage.navigation->topViewController());
        QVERIFY(page);
        QCOMPARE(page->title(), title);
        QCOMPARE(page->nodeKey(), QStringLiteral("Item"));
        QCOMPARE(page->itemDictionary().isEmpty(), !hasFile);
    }

    void screenshotOfAnItemList()
    {
        TestEnvironment environment;
        auto *list = itemList("5");
        list->setTitle(QStringLiteral("Tools"));
        Stage stage(list);
        // No empty resources are set up here, so this also requires category 5 to hold at least
        // ten entries.
        QVERIFY(list->items().size() >= 10);
        // Lets pending layout and paint events run before the window is grabbed.
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        // Saving a picture doesn't create missing folders.
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/item_list.png"));

        auto *creatures = creatureList("3", true);
        // The second list goes on top of the first in the same window, so one stage serves both
        // pictures.
        stage.navigation->pushViewController(creatures, false);
        QVERIFY(creatures->items().size() >= 4);
        QCoreApplication::processEvents();
        QVERIFY(stage.window.grab().save(folder + "/creature_list.png"));
    }
};

// This macro calls initMain before constructing the application, which is when the context-sharing
// attribute has to be set. The moc output is included below because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(tst_ItemsViewController)
#include "tst_ItemsViewController.moc"
