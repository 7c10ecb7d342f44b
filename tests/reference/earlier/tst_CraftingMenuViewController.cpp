/*
 * Drives the crafting menu and the list screens below it in a shown window, against a property
 * list that each test writes first. A Stage puts the menu into a navigation controller; tests then
 * select rows, type into the search bar or send its signals, and read back the records held, the
 * cells, and the pixels or text drawn. A fixture has to be written before its Stage is built,
 * since a file that turns up later is not noticed until a cancel or a refresh. Expected names
 * follow the order of the records in EarlierCraftingFixture, so changing that data shifts rows
 * here.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/SearchBar.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/CraftingMenuViewController.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/RecipeListViewController.h"
#include "reference/earlier/RecipeViewController.h"
#include "reference/earlier/StoneholmInventoryView.h"
#include "reference/earlier/Test.h"
#include "tests/support/DrawnText.h"
#include "tests/support/EarlierCraftingFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WheelTurn.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Members are built in the order they are declared: navigation takes the menu as its root and the
// address of the window, so both have to stand above it.
struct Stage
{
    Window window;
    CraftingMenuViewController *menu = new CraftingMenuViewController;
    NavigationController *navigation = new NavigationController(menu, &window);

    Stage()
    {
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
    }
};

// An invalid QVariant converts to an empty list, so missing data and a file without records both
// give an empty result. A record without a readable name still adds an empty text, which keeps
// positions and counts in step with the table's rows.
QStringList names(const QVariant &records)
{
    QStringList names;
    for (const QVariant &record : records.toList())
        names << EarlierPlist::text(record, "Name");
    return names;
}

// Asks the screen for the cell directly instead of going through the table, so the table does not
// hold it and the caller has to delete it; the unique_ptr does that. Being a template, it serves
// each screen with such a method, in section 0 only.
template <typename Screen> std::unique_ptr<TableViewCell> cellOf(Screen *screen, TableView *table, int row)
{
    return std::unique_ptr<TableViewCell>(
        screen->cellForRowAtIndexPath(table, IndexPath::indexPathForRow(row, 0)));
}

// The second record yields an empty name but still counts as a row. Other tests address records by
// these positions: path 2 in listRows is Smithing and path 3 is Odd Group.
const QStringList topLevel{"Lighting", "", "Smithing", "Odd Group"};

// Enough rows to scroll, every one pictured: shelves ("glass", cyan) holding a lamp ("lamp", yellow).
QVariantList shelves(int count)
{
    // A count of 30 gives Shelf 1 to Shelf 30, each with one lamp of the same number. No shelf
    // name contains "lamp" and every item name does, so a search for it yields exactly as many
    // hits as there are shelves.
    QVariantList records;
    for (int i = 1; i <= count; ++i)
        records << QVariantMap{{"Name", QString("Shelf %1").arg(i)},
                               {"Graphic", "glass"},
                               {"Items", QVariantList{EarlierCraftingFixture::recipe(
                                             QString("Glow Lamp %1").arg(i), "lamp", "glass")}}};
    return records;
}

// The rows in full sight whose picture is not drawn in the given colour, in a grab of the window.
QString rowsWithoutPicture(Stage &stage, const QColor &colour)
{
    // Layout and paint work still waiting has to run first, or the grab could show the rows as
    // they stood before the last scroll or keystroke.
    QCoreApplication::processEvents();
    const QImage shot = stage.window.grab().toImage();
    TableView *table = stage.menu->craftingTableView();
    const QRect sight(table->mapTo(&stage.window, QPoint()), table->size());
    QStringList missing;
    // Table, row and sample point are all mapped to window coordinates, because the grab is of the
    // whole window. Rows cut off by the table's edge are skipped, since their middle may be
    // hidden. For the others one pixel is taken, 16 to the right of the row's left edge at half
    // height. If rows 0 and 3 lack the colour the result is "0 3"; an empty text means no picture
    // is missing, and the row numbers make a failed comparison readable.
    for (const IndexPath &path : table->indexPathsForVisibleRows()) {
        const TableViewCell *cell = table->cellForRowAtIndexPath(path);
        const QRect row(cell->mapTo(&stage.window, QPoint()), cell->size());
        if (sight.contains(row) && shot.pixelColor(row.left() + 16, row.center().y()) != colour)
            missing << QString::number(path.row());
    }
    return missing.join(' ');
}

} // namespace

// QTEST_MAIN calls the static initMain before it creates the application object. That is the only
// time the shared GL context attribute can still take effect, so it cannot move into initTestCase
// or a test.
class tst_CraftingMenuViewController : public QObject
{
    Q_OBJECT

public:
    // Rows open item pages: the web engine draws through the GL context shared from the start.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void menuListsTheTopLevelRecords()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        Stage stage;
        QCOMPARE(stage.menu->title(), QStringLiteral("Stoneholm Lorebook"));
        QCOMPARE(names(stage.menu->craftingData()), topLevel);
        TableView *table = stage.menu->craftingTableView();
        // Four rows, because the record without a name gets one as well.
        QCOMPARE(table->numberOfRowsInSection(0), 4);
        auto cell = cellOf(stage.menu, table, 0);
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("Cell"));
        QCOMPARE(cell->cellStyle(), TableViewCell::CellStyle::Default);
        QCOMPARE(cell->textLabel()->text(), QStringLiteral("Lighting"));
        QVERIFY(!cell->imageView()->image().isNull());
        QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
        QVERIFY(cellOf(stage.menu, table, 2)->imageView()->image().isNull());

        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/earlier_crafting_menu.png"));
    }

    // Each row's picture is drawn after scrolling, after every keystroke of a search and after Cancel.
    void picturesStayInSight()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment, shelves(30));
        Stage stage;
        TableView *table = stage.menu->craftingTableView();
        // Editing takes the navigation bar away, so its place is noted now to compare with after
        // Cancel.
        const QRect barShown = stage.navigation->navigationBar()->geometry();
        QCOMPARE(rowsWithoutPicture(stage, Qt::cyan), QString());
        table->setContentOffset(10 * 44);
        QCOMPARE(rowsWithoutPicture(stage, Qt::cyan), QString());

        table->setContentOffset(0);
        // Real key events need a focused field, and a widget gets the keyboard only in an active
        // window. Both arrive through the window system, hence the two waits.
        stage.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        SearchBar *search = stage.menu->searchBar();
        QLineEdit *field = search->findChild<QLineEdit *>();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Each key changes the search text and with it the table, so the pictures are checked
        // after every one. The first letter, l, also occurs in "Shelf": the check for yellow holds
        // there only if the shelves themselves, which are cyan, stay out of the visible hits.
        for (const char key : QByteArray("lamp")) {
            QTest::keyClick(field, key);
            QCOMPARE(rowsWithoutPicture(stage, Qt::yellow), QString());
        }
        QCOMPARE(search->text(), QString("lamp"));
        QTest::mouseClick(search->cancelButton(), Qt::LeftButton);
        QCOMPARE(names(stage.menu->craftingData()).size(), 30);
        // The bar may take a moment to return to its place, so this polls; a plain comparison
        // could catch it on the way.
        QTRY_COMPARE(stage.navigation->navigationBar()->geometry(), barShown);
        QCOMPARE(rowsWithoutPicture(stage, Qt::cyan), QString());
        table->setContentOffset(10 * 44);
        QCOMPARE(rowsWithoutPicture(stage, Qt::cyan), QString());
        table->setContentOffset(0);

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/earlier_crafting_after_search_and_cancel.png"));
    }

    // Scrolling the hits with the wheel is scrolling them: the keyboard goes and the bar comes back.
    void wheelOverTheHitsDismissesTheKeyboardAndShowsTheBar()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment, shelves(30));
        Stage stage;
        NavigationBar *bar = stage.navigation->navigationBar();
        const QRect barShown = bar->geometry();
        stage.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        QLineEdit *field = stage.menu->searchBar()->findChild<QLineEdit *>();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, "lamp");
        // One lamp per shelf makes 30 hits, enough for the list to scroll under the wheel.
        QCOMPARE(names(stage.menu->craftingData()).size(), 30);
        // The title is drawn in the navigation bar, so its absence from the drawn text shows that
        // the bar is really out of sight during the search, and not just flagged as hidden.
        QVERIFY(!DrawnText::of(&stage.window).contains("Stoneholm Lorebook"));

        TableView *table = stage.menu->craftingTableView();
        const QPoint overTheHits =
            table->mapTo(&stage.window, QPoint(table->width() / 2, table->height() - 60));
        // In Qt's units 120 is one notch of an ordinary wheel, and a negative y moves down the
        // list. The point lies in the middle of the table's width, 60 above its lower edge.
        WheelTurn::at(stage.window, overTheHits, QPoint(0, -120));
        QVERIFY(table->contentOffset() > 0);
        QVERIFY(!field->hasFocus());
        QVERIFY(QApplication::focusWidget() != field);
        QTRY_COMPARE(bar->geometry(), barShown);
        QVERIFY(DrawnText::of(&stage.window).contains("Stoneholm Lorebook"));
        // Unlike Cancel, scrolling ends only the typing: the search text stays.
        QCOMPARE(stage.menu->searchBar()->text(), QString("lamp"));

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/earlier_crafting_hits_after_wheel.png"));
    }

    // The rows pin down two separate ways to match, by part of a name and by number, whose hits
    // are simply joined. "Gear 7" matches "7" both ways and is therefore listed twice. Numbers are
    // compared as a whole: "7" does not bring up Glow Lamp, although "57" does. Text after the
    // digits is ignored, so "57 lamps" still finds it. When a variant matches by number its member
    // is listed, once for each such variant, which is why "12" gives Lanterns twice.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("name, any case") << "LAMP" << QStringList{"Glow Lamp", "Lamp Post"};
        QTest::newRow("members of members are not searched") << "shel" << QStringList{"Shelves"};
        QTest::newRow("member and its variants by name")
            << "lantern" << QStringList{"Lanterns", "Red Lantern", "Blue Lantern"};
        QTest::newRow("picture id") << "57" << QStringList{"Glow Lamp"};
        QTest::newRow("picture id with trailing text") << "57 lamps" << QStringList{"Glow Lamp"};
        QTest::newRow("variants by number bring their member, once each")
            << "12" << QStringList{"Lanterns", "Lanterns"};
        QTest::newRow("name and number: listed twice") << "7" << QStringList{"Gear 7", "Gear 7"};
        QTest::newRow("0 finds nothing by number") << "0" << QStringList{};
        QTest::newRow("no hit") << "obsidian" << QStringList{};
        QTest::newRow("empty text: the whole file") << "" << topLevel;
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        Stage stage;
        // Starts from a list that is already filtered. Each row then has to search the whole file
        // and not the previous hits: "shel" is not among the hits for "lamp", and the empty text
        // has to bring all top level records back.
        stage.menu->searchTextDidChange(QStringLiteral("lamp"));
        QStringList lines;
        // The sink writes into a local list by reference, so the previous sink has to be put back
        // before the test returns. It is restored right after the call, ahead of the comparisons,
        // because a failing QCOMPARE leaves the function at once.
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        stage.menu->searchTextDidChange(text);
        Log::setSink(previous);
        QCOMPARE(lines.value(0), "Text changed to " + text);
        QCOMPARE(names(stage.menu->craftingData()), hits);
        QCOMPARE(stage.menu->craftingTableView()->numberOfRowsInSection(0), hits.size());
    }

    void cancelAndEditingMoveTheBars()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        Stage stage;
        SearchBar *search = stage.menu->searchBar();
        // The signals are sent directly, so neither focus nor an active window is needed here.
        emit search->textDidBeginEditing();
        QVERIFY(search->showsCancelButton());
        QVERIFY(stage.navigation->isNavigationBarHidden());
        // Setting the text on the bar is enough to start a search; no key press and no direct call
        // to the menu is involved.
        search->setText(QStringLiteral("lamp"));
        QCOMPARE(names(stage.menu->craftingData()), QStringList({"Glow Lamp", "Lamp Post"}));

        emit search->cancelButtonClicked();
        QCOMPARE(names(stage.menu->craftingData()), topLevel);
        QCOMPARE(search->text(), QString());
        QVERIFY(!stage.navigation->isNavigationBarHidden());

        // Starting to drag and pressing the search button each bring the bar back. Editing is
        // begun anew before each of them, because the bar has to be hidden for the check to mean
        // anything.
        emit search->textDidBeginEditing();
        stage.menu->scrollViewWillBeginDragging(stage.menu->craftingTableView());
        QVERIFY(!stage.navigation->isNavigationBarHidden());
        emit search->textDidBeginEditing();
        emit search->searchButtonClicked();
        QVERIFY(!stage.navigation->isNavigationBarHidden());
    }

    void aMissingFileIsReadAgainOnCancelAndRefresh()
    {
        TestEnvironment environment;
        // An invalid QVariant stands for having no crafting data at all. The menu must then come
        // up with no rows instead of failing.
        EarlierCraftingFixture::write(environment, QVariant());
        Stage stage;
        QVERIFY(!stage.menu->craftingData().isValid());
        QCOMPARE(stage.menu->craftingTableView()->numberOfRowsInSection(0), 0);
        // Searching without data does nothing, even once the file is there.
        PropertyList::writeFile(EarlierCraftingFixture::crafting(),
                                environment.documents() + "/Crafting.plist");
        stage.menu->searchTextDidChange(QStringLiteral("lamp"));
        QVERIFY(!stage.menu->craftingData().isValid());
        // Cancel is the first step here that reads again: the search before it left the data
        // invalid although the file was already in place.
        emit stage.menu->searchBar()->cancelButtonClicked();
        QCOMPARE(names(stage.menu->craftingData()), topLevel);

        QFile::remove(environment.documents() + "/Crafting.plist");
        TestEnvironment::writeFile(environment.documents() + "/Crafting.plist", "not a property list");
        // After a refresh with an unreadable file the old records must be gone, not kept, so the
        // screen never shows data the file no longer holds.
        NotificationCenter::defaultCenter().postNotification(QStringLiteral("RefreshData"));
        QVERIFY(!stage.menu->craftingData().isValid());
    }

    void refreshDataPopsToTheRootAndReads()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        Stage stage;
        stage.menu->didSelectRowAtIndexPath(stage.menu->craftingTableView(),
                                            IndexPath::indexPathForRow(0, 0));
        QVERIFY(qobject_cast<RecipeListViewController *>(stage.navigation->topViewController()));
        // Nothing in this test posts a refresh itself; writing the fixture again is what has to
        // set it off. The list screen is on top at that moment, so the pop is waited for before
        // the new single record is checked.
        EarlierCraftingFixture::write(environment,
                                      QVariantList{EarlierCraftingFixture::recipe("New", "new", "0")});
        QTRY_COMPARE(stage.navigation->topViewController(), stage.menu);
        QCOMPARE(names(stage.menu->craftingData()), QStringList({"New"}));
        QCOMPARE(stage.menu->craftingTableView()->numberOfRowsInSection(0), 1);
    }

    void menuSelectionOpensListsOrRecipes()
    {
        TestEnvironment environment;
        // Torch has an ingredient text and opens as a recipe. Group has nothing but a name and
        // opens as a list, which then has no rows.
        EarlierCraftingFixture::write(environment,
                                      QVariantList{EarlierCraftingFixture::recipe("Torch", "torch", "rod,0"),
                                                   QVariantMap{{"Name", "Group"}}});
        Stage stage;
        QStringList lines;
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        stage.menu->didSelectRowAtIndexPath(stage.menu->craftingTableView(),
                                            IndexPath::indexPathForRow(0, 0));
        Log::setSink(previous);
        QVERIFY(lines.contains("Selected data type: QVariantMap"));
        QVERIFY(lines.contains("Ing = rod,0"));
        auto *recipe = qobject_cast<RecipeViewController *>(stage.navigation->topViewController());
        QVERIFY(recipe);
        QCOMPARE(recipe->userInfo().value("Name"), QVariant("Torch"));
        stage.navigation->popToRootViewController(false);
        stage.menu->didSelectRowAtIndexPath(stage.menu->craftingTableView(),
                                            IndexPath::indexPathForRow(1, 0));
        auto *list = qobject_cast<RecipeListViewController *>(stage.navigation->topViewController());
        QVERIFY(list);
        QCOMPARE(list->title(), QStringLiteral("Group"));
        QCOMPARE(list->craftingTableView()->numberOfRowsInSection(0), 0);
    }

    // A path such as "0/2" means entry 2 in the Items of top level record 0. The four lists of a
    // row must be equally long, since listRows walks them by one index. Names ending in "..." mark
    // entries that open a further list; the others open a recipe.
    void listRows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QList<bool>>("pictures");
        QTest::addColumn<QStringList>("opens");

        QTest::newRow("members")
            << "0" << QStringList{"Glow Lamp", "Lamp Post",     "Lanterns...", "Sconces...",
                                  "Shelves",   "Both Lists...", "Gear 7"}
            << QStringList{"A bright lamp", "", "Two kinds", "Hangs on walls", "", "", ""}
            << QList<bool>{true, false, false, false, false, false, false}
            << QStringList{"recipe Glow Lamp", "recipe Lamp Post", "list Lanterns", "list Sconces",
                           "list Shelves",     "list Both Lists",  "recipe Gear 7"};
        QTest::newRow("variants") << "0/2" << QStringList{"Red Lantern", "Blue Lantern"}
                                  << QStringList{"A red glow", ""} << QList<bool>{false, false}
                                  << QStringList{"recipe Red Lantern", "recipe Blue Lantern"};
        // This member has both Items and variants, and only the variants are listed.
        QTest::newRow("both lists: the variants")
            << "0/5" << QStringList{"First Variant", "Second Variant"} << QStringList{"", ""}
            << QList<bool>{false, false} << QStringList{"recipe First Variant", "recipe Second Variant"};
        // Entries that are no maps still take up a row: they have neither text nor picture, and
        // selecting one opens a list without a name, hence "list " with nothing after it.
        QTest::newRow("records that are no maps")
            << "2" << QStringList{"Miller's Quern", "", ""} << QStringList{"Grinds grain more wiki", "", ""}
            << QList<bool>{false, false, false} << QStringList{"recipe Miller's Quern", "list ", "list "};
        QTest::newRow("Items not a list")
            << "3" << QStringList{} << QStringList{} << QList<bool>{} << QStringList{};
    }

    void listRows()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, details);
        QFETCH(QList<bool>, pictures);
        QFETCH(QStringList, opens);
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        Stage stage;
        // For "0/2" the first section, "0", picks the record and the rest, "2", picks the entry in
        // its Items. With a path of "2" there is no slash and the record itself is shown.
        QVariant record = EarlierCraftingFixture::crafting().value(path.section('/', 0, 0).toInt());
        if (path.contains('/'))
            record = EarlierPlist::list(record, "Items").value(path.section('/', 1).toInt());
        auto *list = new RecipeListViewController;
        // The record is handed over before the push, so that the title and the rows are there when
        // the screen appears.
        list->setItemData(record);
        stage.navigation->pushViewController(list, false);
        QCOMPARE(list->title(), EarlierPlist::text(record, "Name"));
        TableView *table = list->craftingTableView();
        QCOMPARE(table->numberOfRowsInSection(0), texts.size());

        for (int row = 0; row < texts.size(); ++row) {
            auto cell = cellOf(list, table, row);
            QCOMPARE(cell->cellStyle(), TableViewCell::CellStyle::Subtitle);
            QCOMPARE(cell->textLabel()->text(), texts.at(row));
            QCOMPARE(cell->detailTextLabel()->text(), details.at(row));
            QCOMPARE(!cell->imageView()->image().isNull(), pictures.at(row));
            QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);

            list->didSelectRowAtIndexPath(table, IndexPath::indexPathForRow(row, 0));
            ViewController *top = stage.navigation->topViewController();
            // If a selection opened nothing, the list itself would still be on top and be reported
            // under its own record, for example "list Lighting". No row expects that, so a dead
            // selection cannot pass unnoticed.
            QString opened;
            if (auto *recipe = qobject_cast<RecipeViewController *>(top))
                opened = "recipe " + recipe->userInfo().value("Name").toString();
            else if (auto *next = qobject_cast<RecipeListViewController *>(top))
                opened = "list " + EarlierPlist::text(next->itemData(), "Name");
            QCOMPARE(opened, opens.at(row));
            // Going back after each row keeps the stack at menu and list, so every selection
            // starts from the same state.
            stage.navigation->popViewController(false);
            QCOMPARE(stage.navigation->topViewController(), list);
        }
        // Rows past the end open nothing.
        list->didSelectRowAtIndexPath(table, IndexPath::indexPathForRow(texts.size(), 0));
        // The index used is one past the last row. For the record whose Items is no list that is
        // 0, so even the first position must be ignored there.
        QCOMPARE(stage.navigation->topViewController(), list);
    }

    // Captions are markup for the recipe page; a list's detail line shows only their text.
    void captionLinesShowTextNotMarkup_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("line");
        QTest::newRow("formatting") << 0 << "A bright lamp";
        QTest::newRow("script and links") << 2 << "Grinds grain more wiki";
    }

    void captionLinesShowTextNotMarkup()
    {
        QFETCH(int, record);
        QFETCH(QString, line);
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        Stage stage;
        auto *list = new RecipeListViewController;
        list->setItemData(EarlierCraftingFixture::crafting().value(record));
        stage.navigation->pushViewController(list, false);
        QCoreApplication::processEvents();
        // Looks at the text as drawn, not at the label's text, because markup could still be
        // interpreted or shown raw on the way to the screen.
        const QStringList drawn = DrawnText::of(list->craftingTableView());
        QVERIFY2(drawn.contains(line), qPrintable(drawn.join(" | ")));
        for (const QString &text : drawn)
            QVERIFY2(!text.contains('<') && !text.contains('>'), qPrintable(text));
        // The data tag goes into the file name, so that one row's picture does not overwrite the
        // other's.
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(stage.window.grab().save(TestEnvironment::buildDirectory() +
                                         "/screenshots/earlier_recipe_list_" + QTest::currentDataTag() +
                                         ".png"));
    }

    void screensWithoutBehaviour()
    {
        TestEnvironment environment;
        Test test;
        TableView *table = test.tableView();
        QCOMPARE(test.numberOfSectionsInTableView(table), 1);
        QCOMPARE(test.numberOfRowsInSection(table, 0), 10);
        // Row 9 is the last of the ten, and its cell is made but carries no text.
        auto cell = cellOf(&test, table, 9);
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("Cell"));
        QCOMPARE(cell->textLabel()->text(), QString());

        StoneholmInventoryView inventory;
        // The slots come into being with the view, so asking before view() gives null. Afterwards
        // they are numbered from 1 to 9; 0 and 10 lie just outside and give null as well.
        QCOMPARE(inventory.slot(1), nullptr);
        inventory.view();
        for (int place = 1; place <= 9; ++place)
            QVERIFY(inventory.slot(place));
        QCOMPARE(inventory.slot(0), nullptr);
        QCOMPARE(inventory.slot(10), nullptr);
    }
};

QTEST_MAIN(tst_CraftingMenuViewController)
#include "tst_CraftingMenuViewController.moc"
