/*
 * Follows the path from creature groups to a creature list to a creature page, with Mobs.plist as
 * the data. The file is written to the documents folder before a Stage is built, because the group
 * screen is expected to have read it, and logged its count, by the end of the Stage constructor.
 * Stage::select moves one level down and returns the new top screen, while row() asks a screen for
 * a single cell. The shared sample mixes well-formed entries with entries of wrong types, and its
 * order matters because the tests address groups by index.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "platform/web/WebView.h"
#include "reference/earlier/MobListViewController.h"
#include "reference/earlier/MobViewController.h"
#include "reference/earlier/MobsViewController.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QtTest>

namespace {

// Members are initialised in the order they are declared, and navigation takes both groups and the
// window, so it has to stay last.
struct Stage
{
    Window window;
    MobsViewController *groups = new MobsViewController;
    NavigationController *navigation = new NavigationController(groups, &window);

    Stage()
    {
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
    }

    // Returns null when the screen now on top is of another class, so callers check the result
    // before using it. If nothing was pushed, the top is still the old screen and the cast fails
    // in the same way.
    template <typename Screen> Screen *select(TableViewController *screen, int row)
    {
        screen->didSelectRowAtIndexPath(screen->tableView(), IndexPath::indexPathForRow(row, 0));
        return qobject_cast<Screen *>(navigation->topViewController());
    }
};

// Asks the screen for a fresh cell instead of looking in the table, so rows that are out of sight
// can be checked too. The caller owns the cell.
std::unique_ptr<TableViewCell> row(TableViewController *screen, int index)
{
    return std::unique_ptr<TableViewCell>(
        screen->cellForRowAtIndexPath(screen->tableView(), IndexPath::indexPathForRow(index, 0)));
}

// Group 0 is complete, 1 has no Items, 2 is not a map, and 3 has a title and items of the wrong
// type. The data rows below use these indexes.
const QVariantList sample{
    QVariantMap{
        {"Title", "Woodland Beasts"},
        {"Items", QVariantList{QVariantMap{{"Name", "Bramblehog"}, {"Image", "mob_bramblehog_thumb.png"}},
                               QVariantMap{{"Name", "Unseen Hart"}, {"Image", "no_such_picture.png"}},
                               QVariantMap{{"Name", 7}, {"Image", 3}}, "not a creature"}}},
    QVariantMap{{"Title", "Rumoured Creatures"}},
    "not a group",
    QVariantMap{{"Title", QVariantList{"odd"}}, {"Items", "not a list"}},
};

} // namespace

class tst_MobsViewController : public QObject
{
    Q_OBJECT

private slots:
    void browsesGroupsAndCreatures()
    {
        TestEnvironment environment;
        QVERIFY(PropertyList::writeFile(sample, environment.documents() + "/Mobs.plist"));
        QStringList lines;
        // The sink refers to a local list, so the previous one is put back as soon as the Stage
        // has loaded and before the list can go out of scope.
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        Stage stage;
        Log::setSink(previous);
        QVERIFY(lines.contains("MOBS: 4"));
        QCOMPARE(stage.groups->title(), QStringLiteral("Mobs"));

        QStringList titles;
        for (int i = 0; i < stage.groups->tableView()->numberOfRowsInSection(0); ++i) {
            auto cell = row(stage.groups, i);
            QCOMPARE(cell->reuseIdentifier(), QStringLiteral("Cell"));
            QCOMPARE(cell->cellStyle(), TableViewCell::CellStyle::Default);
            QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
            titles << cell->textLabel()->text();
        }
        // Malformed groups keep their row and show an empty title, so row numbers stay equal to
        // positions in the file.
        QCOMPARE(titles, QStringList({"Woodland Beasts", "Rumoured Creatures", "", ""}));

        auto *creatures = stage.select<MobListViewController>(stage.groups, 0);
        QVERIFY(creatures);
        QCOMPARE(creatures->title(), QStringLiteral("Woodland Beasts"));
        QCOMPARE(creatures->tableView()->numberOfRowsInSection(0), 4);
        QStringList names;
        QList<bool> pictures;
        for (int i = 0; i < 4; ++i) {
            auto cell = row(creatures, i);
            names << cell->textLabel()->text();
            pictures << !cell->imageView()->image().isNull();
        }
        QCOMPARE(names, QStringList({"Bramblehog", "Unseen Hart", "", ""}));
        // A picture needs both a usable name and a file behind it. The second creature names a
        // picture that does not exist, the third has a number as its name, and the fourth is no
        // map.
        QCOMPARE(pictures, QList<bool>({true, false, false, false}));

        auto *page = stage.select<MobViewController>(creatures, 0);
        QVERIFY(page);
        QCOMPARE(page->title(), QStringLiteral("Bramblehog"));
        QCOMPARE(page->webView()->delegate(), page);
        QVERIFY(!PatternBackground::pattern(page->view()).isNull());
        QVERIFY(!page->webView()->isOpaque());
        // Not loading is also true before a load has begun, so the address has to be valid as
        // well. The script below needs the finished document.
        QTRY_VERIFY(!page->webView()->isLoading() && page->webView()->url().isValid());
        QCOMPARE(WebTestSupport::evaluate(*page->webView(), "document.querySelector('.caption').textContent"),
                 QVariant("DESC"));
        QTRY_VERIFY(!page->activityIndicator()->isAnimating());
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        // The picture is taken once the page has fully appeared, so that it does not catch the
        // push in progress.
        QTRY_VERIFY(stage.navigation->topViewController() == page && page->isAppeared());
        QVERIFY(stage.window.grab().save(folder + "/earlier_creature_page.png"));

        // Popping without animation lets the list be grabbed in the next statement. The page
        // pointer must not be used after this.
        stage.navigation->popViewController(false);
        QVERIFY(stage.window.grab().save(folder + "/earlier_creature_list.png"));
    }

    void groupsWithoutCreaturesOpenEmptyLists_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("title");
        QTest::newRow("no Items") << 1 << "Rumoured Creatures";
        QTest::newRow("not a map") << 2 << "";
        QTest::newRow("Items not a list, title not a text") << 3 << "";
    }

    void groupsWithoutCreaturesOpenEmptyLists()
    {
        QFETCH(int, group);
        QFETCH(QString, title);
        TestEnvironment environment;
        QVERIFY(PropertyList::writeFile(sample, environment.documents() + "/Mobs.plist"));
        Stage stage;
        auto *creatures = stage.select<MobListViewController>(stage.groups, group);
        QVERIFY(creatures);
        QCOMPARE(creatures->title(), title);
        QCOMPARE(creatures->tableView()->numberOfRowsInSection(0), 0);
    }

    void missingOrMalformedFilesListNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a property list");
        // The last two rows are valid property lists with the wrong root type, so they parse and
        // fail only on their shape.
        QTest::newRow("dictionary root") << PropertyList::toXml(QVariantMap{{"Title", "Woodland"}});
        QTest::newRow("text root") << PropertyList::toXml(QStringLiteral("Woodland"));
    }

    void missingOrMalformedFilesListNothing()
    {
        QFETCH(QByteArray, bytes);
        TestEnvironment environment;
        // Empty bytes stand for a missing file, so nothing is written for that row. The screen
        // still has to log a count of zero and keep its title.
        if (!bytes.isEmpty())
            TestEnvironment::writeFile(environment.documents() + "/Mobs.plist", bytes);
        QStringList lines;
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        Stage stage;
        Log::setSink(previous);
        QVERIFY(lines.contains("MOBS: 0"));
        QCOMPARE(stage.groups->title(), QStringLiteral("Mobs"));
        QCOMPARE(stage.groups->tableView()->numberOfRowsInSection(0), 0);
    }

    void everyCreaturePageHasTheSameSummary()
    {
        // The page is built without a Stage or any creature data, which shows that the description
        // does not depend on them. The comparison is exact, including the line breaks and the runs
        // of spaces inside the first tag.
        MobViewController page;
        QCOMPARE(page.generateDescription()->serialise(),
                 QStringLiteral("\n<div   class='ingredientsList'  >"
                                "\n<div class='ingredientsHeader'><h1>Summary</h1></div>"
                                "\n<div class='caption'>DESC</div>"
                                "\n</div>"));
    }
};

SLB_WEB_TEST_MAIN(tst_MobsViewController)
#include "tst_MobsViewController.moc"
