/*
 * Tests the tab with the Crafting, Potions and Favorites segments, its search and the pages its
 * rows open. Most tests write a small data bundle into an empty resource folder, then build a
 * Stage and call the screen's data source and delegate methods directly. The German test and the
 * screenshots run on the ordinary resources instead. Favorites pass through the user defaults as a
 * list of item file names, so those tests set the defaults as well as the files.
 */
#include "kit/KeyPath.h"
#include "kit/PWLingusticsManager.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/SearchBar.h"
#include "platform/ui/controls/SegmentedControl.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/SearchDisplayController.h"
#include "platform/ui/tables/TableView.h"
#include "reference/CategoriesViewController.h"
#include "reference/ItemViewController.h"
#include "reference/ItemsViewController.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QtTest>

namespace {

using ReferenceTestSupport::dataFile;

QVariantMap wrap(const QString &model, const QVariantMap &fields)
{
    // One entry, with the model name as key and the fields below it, which is why values are read
    // back by paths such as Item/id.
    return {{model, fields}};
}

QVariantMap category(const QString &id, const QString &name)
{
    // The picture name follows from the id: category 5 asks for cat_5.png.
    return wrap(QStringLiteral("Category"),
                {{"id", id}, {"name", name}, {"image_file", "cat_" + id + ".png"}});
}

QVariantMap listItem(const QString &id, const QString &name, const QString &value,
                     const QString &picture = {})
{
    return wrap(QStringLiteral("Item"),
                {{"id", id}, {"name", name}, {"data_value", value}, {"image_file", picture}});
}

// The contents of one item's own file, which callers store as i_<id>.dat. The p.png it names is
// not written by these tests.
QByteArray itemFile(const QString &id, const QString &name, const QString &value = QStringLiteral("7"))
{
    return dataFile(QStringLiteral("item"),
                    wrap(QStringLiteral("Item"),
                         {{"id", id}, {"name", name}, {"data_value", value}, {"image_file", "p.png"}}));
}

// The Crafting tab in a window, inside its navigation stack, as the app shows it.
struct Stage : ReferenceTestSupport::ListStage<CategoriesViewController>
{
    // The base class supplies the window, the navigation stack, the screen and row(); this one
    // adds access to the two tables and the segments.
    Stage() : ListStage(new CategoriesViewController) {}

    TableView *table() const { return screen->itemsTableView(); }
    TableView *results() const { return screen->searchDisplayController()->searchResultsTableView(); }
    SegmentedControl *segments() const
    {
        // The segments stand in the navigation bar as its title view. The cast gives null if some
        // other widget is there.
        return qobject_cast<SegmentedControl *>(screen->navigationItem()->titleView());
    }
    // Sets the index and then calls the handler itself, so the list has changed by the time this
    // returns.
    void choose(int segment)
    {
        segments()->setSelectedSegmentIndex(segment);
        screen->segmentedControlChanged(segments());
    }
    QStringList titles(TableView *tableView) const
    {
        QStringList result;
        // The count is asked of the screen, not of the table, so titles() shows what the data
        // source would answer now, whether or not the table has reloaded. Each cell belongs to the
        // caller and is freed at the end of its pass.
        for (int i = 0; i < screen->numberOfRowsInSection(tableView, 0); ++i) {
            std::unique_ptr<SCCell> cell(row(tableView, i));
            result << cell->titleLabel()->text();
        }
        return result;
    }
};

// Swaps in an empty resource folder and makes the English bundle in it, without files. Tests fill
// it before they build the Stage, so that the screen finds the data when it is made.
QString writeBundle(TestEnvironment &environment)
{
    const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
    QDir().mkpath(bundle);
    return bundle;
}

} // namespace

class tst_CategoriesViewController : public QObject
{
    Q_OBJECT

public:
    // Rows open item pages: the web engine draws through the GL context shared from the start.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void segmentsSplitPotionCategories_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Crafting") << 0 << QStringList{"Blocks", "Tools", "Food"};
        QTest::newRow("Potions") << 1 << QStringList{"Potions", "Elixirs"};
    }

    void segmentsSplitPotionCategories()
    {
        QFETCH(int, segment);
        QFETCH(QStringList, titles);
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        // The ids decide the split, and the two kinds are mixed on purpose: 1, 18, 5, 19, 8
        // becomes 1, 5, 8 under Crafting and 18, 19 under Potions, each in file order.
        TestEnvironment::writeFile(
            bundle + "/base.dat",
            dataFile("categories",
                     QVariantList{category("1", "Blocks"), category("18", "Potions"), category("5", "Tools"),
                                  category("19", "Elixirs"), category("8", "Food")}));
        Stage stage;
        // The screen opens on segment 0 before choose() has been called.
        QCOMPARE(stage.screen->displayMode(), 0);
        QCOMPARE(stage.segments()->numberOfSegments(), 3);
        QCOMPARE(stage.segments()->titleForSegmentAtIndex(2), QStringLiteral("Favorites"));
        QCOMPARE(stage.screen->navigationItem()->title(), QStringLiteral("Back"));
        stage.choose(segment);
        QCOMPARE(stage.titles(stage.table()), titles);
        std::unique_ptr<SCCell> first(stage.row(stage.table(), 0));
        // Categories carry no data value, so the second label stays empty.
        QVERIFY(first->descLabel()->text().isEmpty());
        QCOMPARE(first->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
    }

    void brokenCategoryFileGivesEmptyLists_data()
    {
        // Three ways to have no usable list: no file at all, text cut off in the middle, and valid
        // JSON with an object where the list belongs.
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JSON") << QByteArrayLiteral("{\"data\": {\"categories\": [");
        QTest::newRow("no list") << QByteArrayLiteral("{\"data\": {\"categories\": {\"id\": \"1\"}}}");
    }

    void brokenCategoryFileGivesEmptyLists()
    {
        QFETCH(QByteArray, contents);
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        // The null array of the "missing" row means that no file is written; an empty but non-null
        // one would have made an empty file.
        if (!contents.isNull())
            TestEnvironment::writeFile(bundle + "/base.dat", contents);
        Stage stage;
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.table(), 0), 0);
        // Both category segments are checked, since each takes its rows from the same file.
        stage.choose(1);
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.table(), 0), 0);
    }

    void categoryOpensItsItemList()
    {
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        TestEnvironment::writeFile(bundle + "/base.dat",
                                   dataFile("categories", QVariantList{category("5", "Tools")}));
        Stage stage;
        // Calls the delegate method directly, as a tap on the first row would, and the push is
        // complete when it returns.
        stage.screen->didSelectRowAtIndexPath(stage.table(), IndexPath::indexPathForRow(0, 0));
        auto *list = qobject_cast<ItemsViewController *>(stage.navigation->topViewController());
        QVERIFY(list);
        QCOMPARE(list->title(), QStringLiteral("Tools"));
        QCOMPARE(list->categoryId(), QStringLiteral("5"));
        QVERIFY(!list->isMobs());
    }

    void searchRows_data()
    {
        // The first two columns go into the search file; the other three are what the row must
        // show for them.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownValue");
        QTest::addColumn<QString>("icon");

        // The part after the underscore is shown as superscript digits: 35_14 becomes 35 followed
        // by a raised 1 and a raised 4.
        QTest::newRow("variant value") << "Dyed Felt"
                                       << "35_14"
                                       << "Dyed Felt"
                                       << "35\u00B9\u2074"
                                       << "felt.png";
        // A value of 0 is left out of the row, and so is the question mark in the next case.
        QTest::newRow("zero hidden") << "Felt Scrap"
                                     << "0"
                                     << "Felt Scrap"
                                     << ""
                                     << "felt.png";
        QTest::newRow("unknown hidden") << "Felt Banner"
                                        << "?"
                                        << "Felt Banner"
                                        << ""
                                        << "felt.png";
        QTest::newRow("potion words dropped") << "Potion of Felt"
                                              << "12"
                                              << "Felt"
                                              << "12"
                                              << "felt.png";
        // The words are taken out wherever they stand, together with one space, so that "Big
        // Potion of Felt" becomes "Big Felt" with a single gap.
        QTest::newRow("potion words inside") << "Big Potion of Felt"
                                             << "12"
                                             << "Big Felt"
                                             << "12"
                                             << "felt.png";
        // Unlike the search itself, the removal of these words minds upper and lower case.
        QTest::newRow("lower-case words stay") << "potion of felt"
                                               << "12"
                                               << "potion of felt"
                                               << "12"
                                               << "felt.png";
        // The item still names felt.png, but 1.9 in its name makes the update picture take its
        // place.
        QTest::newRow("1.9 picture") << "Felt 1.9"
                                     << "3"
                                     << "Felt 1.9"
                                     << "3"
                                     << "1_9_update.png";
    }

    void searchRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, title);
        QFETCH(QString, shownValue);
        QFETCH(QString, icon);
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        TestEnvironment::writeFile(bundle + "/search.dat",
                                   dataFile("items", QVariantList{listItem("3", name, value, "felt.png")}));
        // The two pictures differ in colour, so comparing images can tell which of them was used.
        TestEnvironment::writeFile(bundle + "/felt.png", TestPictures::png(Qt::red));
        TestEnvironment::writeFile(bundle + "/1_9_update.png", TestPictures::png(Qt::blue));
        Stage stage;
        // Every name in the table contains this word in some mix of cases, so each data row yields
        // one hit. Setting the text runs the search at once, and no wait is needed.
        stage.screen->searchBar()->setText(QStringLiteral("felt"));
        QCOMPARE(stage.screen->searchResults().size(), 1);
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.results(), 0), 1);
        std::unique_ptr<SCCell> cell(stage.row(stage.results(), 0));
        QCOMPARE(cell->titleLabel()->text(), title);
        QCOMPARE(cell->descLabel()->text(), shownValue);
        // Two null images compare equal, so the icon is first shown to exist; otherwise a picture
        // that failed to load would pass the next comparison.
        QVERIFY(!cell->iconImageView()->image().isNull());
        QCOMPARE(cell->iconImageView()->image(), UIImage_Helper::imageNamed(icon));
        QCOMPARE(cell->backgroundColor(), QColor::fromRgbF(1, 1, 1, 0.925));
    }

    void searchResultsAndTheirPage()
    {
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        // The file order is Moonsilver, Coldiron, Lost, which differs from the sorted order
        // expected below, so the sorting is really put to the test.
        TestEnvironment::writeFile(bundle + "/search.dat",
                                   dataFile("items", QVariantList{listItem("2", "Moonsilver Ingot", "266"),
                                                                  listItem("9", "Coldiron Ingot", "35_14"),
                                                                  listItem("4", "Lost Ingot", "1")}));
        // Only the Coldiron Ingot gets an item file, which leaves the Lost Ingot in the results as
        // a hit that cannot be opened.
        TestEnvironment::writeFile(bundle + "/i_9.dat", itemFile("9", "Coldiron Ingot"));
        Stage stage;
        SearchDisplayController *search = stage.screen->searchDisplayController();
        stage.screen->searchBar()->setText(QStringLiteral("INGOT"));
        QVERIFY(search->isActive());
        QVERIFY(stage.screen->disableResize());
        QCOMPARE(stage.titles(stage.results()),
                 (QStringList{"Coldiron Ingot", "Lost Ingot", "Moonsilver Ingot"}));
        // Each hit holds the name in lower case for matching and, under "result", the record as it
        // was read, from which the id comes.
        const QVariantMap hit = stage.screen->searchResults().first().toMap();
        QCOMPARE(hit.value("name").toString(), QStringLiteral("coldiron ingot"));
        QCOMPARE(KeyPath::text(hit.value("result").toMap(), "Item/id"), QStringLiteral("9"));

        // A hit whose item file is missing opens nothing.
        stage.screen->didSelectRowAtIndexPath(stage.results(), IndexPath::indexPathForRow(1, 0));
        // One controller on the stack is the tab itself, so nothing was pushed.
        QCOMPARE(stage.navigation->viewControllers().size(), 1);
        stage.screen->didSelectRowAtIndexPath(stage.results(), IndexPath::indexPathForRow(0, 0));
        auto *page = qobject_cast<ItemViewController *>(stage.navigation->topViewController());
        QVERIFY(page);
        QCOMPARE(page->title(), QStringLiteral("Coldiron Ingot"));
        QCOMPARE(KeyPath::text(page->itemDictionary(), "Item/id"), QStringLiteral("9"));

        stage.navigation->popViewController(false);
        // Clearing the text empties the results but does not end the search: the Cancel button is
        // still there, and pressing it is what makes the search inactive and allows resizing
        // again.
        stage.screen->searchBar()->setText(QString());
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.results(), 0), 0);
        QVERIFY(stage.screen->searchBar()->showsCancelButton());
        stage.screen->searchBar()->cancelButton()->click();
        QVERIFY(!search->isActive());
        QVERIFY(!stage.screen->searchBar()->showsCancelButton());
        QVERIFY(!stage.screen->disableResize());
    }

    void favourites()
    {
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        // The value 871_1 and the name starting with "Potion of" check that favorites get the same
        // shortening and raised digits as search rows.
        TestEnvironment::writeFile(bundle + "/i_1.dat", itemFile("1", "Potion of Owlsight", "871_1"));
        // Favorites are stored as file names, not ids. The second one has no file in the bundle.
        UserDefaults::standardUserDefaults().setObject(QVariantList{"i_1.dat", "i_404.dat"}, "FaveItems");
        UserDefaults::standardUserDefaults().synchronize();
        // The list comes from the stored file, not from memory.
        UserDefaults::standardUserDefaults().reload();

        Stage stage;
        stage.choose(2);
        QCOMPARE(stage.screen->displayMode(), 2);
        QCOMPARE(stage.screen->favoriteItems(), (QVariantList{"i_1.dat", "i_404.dat"}));
        // A favorite without a file keeps an empty row instead of being skipped, so row numbers go
        // on matching positions in the stored list.
        QCOMPARE(stage.titles(stage.table()), (QStringList{"Owlsight", ""}));
        std::unique_ptr<SCCell> first(stage.row(stage.table(), 0));
        QCOMPARE(first->descLabel()->text(), QStringLiteral("871\u00B9"));
        std::unique_ptr<SCCell> missing(stage.row(stage.table(), 1));
        QVERIFY(missing->iconImageView()->image().isNull());
        QVERIFY(missing->descLabel()->text().isEmpty());

        // As in the search, a missing file opens nothing.
        stage.screen->didSelectRowAtIndexPath(stage.table(), IndexPath::indexPathForRow(1, 0));
        QCOMPARE(stage.navigation->viewControllers().size(), 1);
        stage.screen->didSelectRowAtIndexPath(stage.table(), IndexPath::indexPathForRow(0, 0));
        auto *page = qobject_cast<ItemViewController *>(stage.navigation->topViewController());
        QVERIFY(page);
        // The page shows the full name, although the row left out the first two words.
        QCOMPARE(page->title(), QStringLiteral("Potion of Owlsight"));
        QCOMPARE(KeyPath::text(page->itemDictionary(), "Item/id"), QStringLiteral("1"));
    }

    // A file that parses but lacks its root is an empty record, which gets the page skeleton; a
    // file that is no JSON is no record.
    void favouriteFileWithoutARecord_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Tells whether the page must count as having a record, even an empty one.
        QTest::addColumn<bool>("record");
        QTest::newRow("without its root") << QByteArray(R"({"data": {"items": []}})") << true;
        QTest::newRow("not JSON") << QByteArray("not json") << false;
    }
    void favouriteFileWithoutARecord()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, record);
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        TestEnvironment::writeFile(bundle + "/i_3.dat", file);
        UserDefaults::standardUserDefaults().setObject(QVariantList{"i_3.dat"}, "FaveItems");
        Stage stage;
        stage.choose(2);
        stage.screen->didSelectRowAtIndexPath(stage.table(), IndexPath::indexPathForRow(0, 0));
        auto *page = qobject_cast<ItemViewController *>(stage.navigation->topViewController());
        // A file that is there opens a page in both cases, unlike a missing file, which leaves the
        // stack as it was.
        QVERIFY(page);
        QVERIFY(page->title().isEmpty());
        // The dictionary is empty either way, so this flag is what tells an empty record from
        // none.
        QCOMPARE(page->hasItemDictionary(), record);
        QVERIFY(page->itemDictionary().isEmpty());
    }

    void noFavourites()
    {
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        TestEnvironment::writeFile(bundle + "/sad_heart.png", TestPictures::png(Qt::red));
        Stage stage;
        stage.choose(2);
        // With nothing stored the list still has one row, which carries the message; code that
        // counts rows must not take it for a favorite.
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.table(), 0), 1);
        std::unique_ptr<SCCell> cell(stage.row(stage.table(), 0));
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("No favorites to display."));
        QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::None);
        QVERIFY(!cell->iconImageView()->image().isNull());
        QCOMPARE(cell->iconImageView()->image(), UIImage_Helper::imageNamed("sad_heart.png"));
        // The message row has no item behind it, so a tap must leave the stack alone.
        stage.screen->didSelectRowAtIndexPath(stage.table(), IndexPath::indexPathForRow(0, 0));
        QCOMPARE(stage.navigation->viewControllers().size(), 1);
    }

    void reloadFavoritesOnlyWhileFavoritesShow()
    {
        TestEnvironment environment;
        const QString bundle = writeBundle(environment);
        TestEnvironment::writeFile(bundle + "/i_1.dat", itemFile("1", "Emberite Ingot"));
        TestEnvironment::writeFile(bundle + "/i_2.dat", itemFile("2", "Glowdust"));
        UserDefaults::standardUserDefaults().setObject(QVariantList{"i_1.dat"}, "FaveItems");
        Stage stage;
        stage.choose(2);
        QCOMPARE(stage.titles(stage.table()), QStringList{"Emberite Ingot"});

        // Changing the defaults alone does not touch the list on screen; the notification does,
        // and the new titles are there as soon as the post returns.
        UserDefaults::standardUserDefaults().setObject(QVariantList{"i_1.dat", "i_2.dat"}, "FaveItems");
        NotificationCenter::defaultCenter().postNotification("ReloadFavorites");
        QCOMPARE(stage.titles(stage.table()), (QStringList{"Emberite Ingot", "Glowdust"}));

        stage.choose(0);
        // With Crafting on show the notification is ignored: the stored list now has one entry,
        // yet the screen keeps its two until the Favorites segment is chosen again and reads the
        // defaults afresh.
        UserDefaults::standardUserDefaults().setObject(QVariantList{"i_2.dat"}, "FaveItems");
        NotificationCenter::defaultCenter().postNotification("ReloadFavorites");
        QCOMPARE(stage.screen->favoriteItems().size(), 2);
        stage.choose(2);
        QCOMPARE(stage.titles(stage.table()), QStringList{"Glowdust"});
    }

    void germanEditionShowsTheGermanBundle()
    {
        TestEnvironment environment;
        // The edition is set through the bundle identifier, here one ending in .de, before the
        // screen is built.
        BundleInfo::setOverride("CFBundleIdentifier", "com.pellworks.lorebook.de");
        // The language manager is shared by the whole process. A failing comparison returns early
        // from the test, so a scope guard resets the language on every way out. The stage is
        // declared later and is therefore gone before the reset happens.
        const auto restore = qScopeGuard([] { PWLingusticsManager::sharedPWLingusticsManager().reset(); });
        QVERIFY(PWLingusticsManager::sharedPWLingusticsManager().setLanguage("de"));
        Stage stage;
        QCOMPARE(stage.titles(stage.table()).first(), QStringLiteral("Bausteine"));
        QCOMPARE(stage.segments()->titleForSegmentAtIndex(0), QStringLiteral("Handwerk"));
        QCOMPARE(stage.screen->searchBar()->placeholder(), QStringLiteral("Suche"));
        QCOMPARE(stage.screen->navigationItem()->title(), QStringLiteral("Zurück"));
    }

    void screenshotOfTheCraftingTab()
    {
        TestEnvironment environment;
        Stage stage;
        // No bundle of its own here: the pictures are taken with the ordinary data, and this makes
        // sure there is enough of it to fill the list.
        QVERIFY(stage.screen->items().size() >= 12);
        // Pending layout and paint events are worked off first, so the grab shows the finished
        // screen; the same goes for the search below.
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/crafting_tab.png"));

        stage.screen->searchBar()->setText(QStringLiteral("cold"));
        QCoreApplication::processEvents();
        QVERIFY(stage.window.grab().save(folder + "/crafting_search.png"));
    }
};

// Starts the run and picks up initMain() from the class. The generated file after it is needed
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_CategoriesViewController)
#include "tst_CategoriesViewController.moc"
