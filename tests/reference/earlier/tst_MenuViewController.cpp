/*
 * Runs a MenuViewController against menu files written for each test and checks what it lists,
 * what it opens and how it fails. A test that shows a menu creates its TestEnvironment first, puts
 * the files in place and then builds a Stage, because the menu has read its file by the time the
 * Stage is ready. Selection goes through Stage::select, and its outcome is read from the top of
 * the navigation stack. Failures appear as an AlertView whose list is static, so the Stage
 * destructor clears whatever is left. Log lines reach m_log through a sink that is set anew for
 * each run.
 */
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "platform/zip/ZipArchive.h"
#include "reference/earlier/ItemViewControllerOld.h"
#include "reference/earlier/MenuScreenRegistry.h"
#include "reference/earlier/MenuViewController.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QtTest>

namespace {

// The alert text is compared as a whole, so a changed space or apostrophe fails verifyErrorAlert.
// The adjacent literals join into one string without a line break.
const char *const ErrorMessage =
    "Sorry, the information you have requested didn't load correctly. Please use the feedback section to "
    "report which information you requested and we'll fix it as soon as possible for you.";

QByteArray menuFile(const QVariantList &items)
{
    return JSONReader::serialize(QVariantMap{{"items", items}});
}

// The keys in more are inserted last and replace a default of the same name, so a caller can
// override the picture or add keys such as infoFilename and sections.
QVariantMap entry(const QString &title, const QString &screen, const QVariantMap &more = {})
{
    QVariantMap fields{{"title", title}, {"img", "info_guides.png"}, {"viewController", screen}};
    fields.insert(more);
    return fields;
}

// A stack with a plain first screen, and a menu pushed on it (or the menu as the root).
struct Stage
{
    Window window;
    NavigationController *navigation = nullptr;
    ViewController *root = nullptr;
    // A QPointer turns null when its object is destroyed. The tests use this to see that a
    // dismissed menu is really gone, so check it before use after an alert has been pressed.
    QPointer<MenuViewController> menu;

    // The title and file name are set before the controller is handed to the navigation stack,
    // since loading the view is what reads the file. With menuIsRoot false the stack is a plain
    // ViewController with the menu above it; with true the menu is the bottom screen and there is
    // nothing to go back to.
    Stage(const QString &infoFilename, bool menuIsRoot)
    {
        menu = new MenuViewController;
        menu->setTitle(QStringLiteral("Useful Info"));
        menu->setInfoFilename(infoFilename);
        root = menuIsRoot ? static_cast<ViewController *>(menu) : new ViewController;
        navigation = new NavigationController(root, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
        if (!menuIsRoot)
            navigation->pushViewController(menu, false);
        // Asking for the view makes sure it is loaded even if nothing has shown it yet. The event
        // pass then lets queued work run, so a test can look at rows and alerts straight away.
        menu->view();
        QCoreApplication::processEvents();
    }
    // An alert left open would be counted by the next Stage, and verifyErrorAlert expects exactly
    // one. This matters within a single test too, as loadsItsFile builds two stages in a row.
    ~Stage()
    {
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
    }

    // Calls the delegate method directly instead of sending a click, so the row needs no visible
    // cell. The menu has to be alive, as the pointer is used unchecked.
    void select(int row)
    {
        menu->didSelectRowAtIndexPath(menu->itemsTableView(), IndexPath::indexPathForRow(row, 0));
    }
};

// The count is checked first because a failed QCOMPARE returns at once, which keeps first() from
// running on an empty list.
void verifyErrorAlert()
{
    QCOMPARE(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    QCOMPARE(alert->title(), "Alert");
    QCOMPARE(alert->message(), ErrorMessage);
    QCOMPARE(alert->buttonTitles(), QStringList{"Dismiss"});
}

} // namespace

class tst_MenuViewController : public QObject
{
    Q_OBJECT

private:
    QStringList m_log;

private slots:
    // Qt Test calls this before every test function and every data row, so each row starts with an
    // empty log.
    void init()
    {
        m_log.clear();
        Log::setSink([this](const QString &line) { m_log.append(line); });
    }
    // The sink captures this, so it is removed before the test object can go away.
    void cleanup() { Log::setSink({}); }

    // The rows fall into three groups: files that load, files that are missing or hold the wrong
    // shape, and names that point out of the documents folder. An empty logLine means that the log
    // is not checked for that row.
    void loadsItsFile_data()
    {
        QTest::addColumn<QString>("infoFilename");
        QTest::addColumn<QByteArray>("contents");
        // -1: the error alert.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("logLine");

        const QByteArray two =
            menuFile({entry("Guides", "MenuViewController"), entry("Tools", "ToolsViewController")});
        QTest::newRow("menu") << "Info.txt" << two << 2 << "ITEMS: 2";
        QTest::newRow("menu in a folder") << "guides/Mining.txt" << two << 2 << "ITEMS: 2";
        // Rows are counted by list entries, whatever their type: a text and a number still make
        // two rows.
        QTest::newRow("entries that are not maps")
            << "Info.txt" << QByteArray(R"({"items": ["Guides", 3]})") << 2 << "ITEMS: 2";
        QTest::newRow("no file name") << "" << QByteArray() << -1 << "";
        QTest::newRow("missing file") << "Missing.txt" << QByteArray() << -1 << "ERROR: ";
        QTest::newRow("not JSON") << "Info.txt" << QByteArray("{\"items\": [") << -1 << "ERROR: ";
        // A file that parses but yields no items logs a count of zero and also raises the alert,
        // unlike broken JSON, which logs an error line.
        QTest::newRow("no items") << "Info.txt" << QByteArray(R"({"menu": []})") << -1 << "ITEMS: 0";
        QTest::newRow("empty items") << "Info.txt" << QByteArray(R"({"items": []})") << -1 << "ITEMS: 0";
        QTest::newRow("items not a list")
            << "Info.txt" << QByteArray(R"({"items": {"a": 1}})") << -1 << "ITEMS: 0";
        QTest::newRow("a list at the top")
            << "Info.txt" << QByteArray(R"([{"items": []}])") << -1 << "ITEMS: 0";
        QTest::newRow("leaving the documents") << "../Info.txt" << two << -1 << "";
        // The name starts inside the documents folder, but its two parent steps outnumber the one
        // folder before them: guides/../../Info.txt ends one level above. Checking only the start
        // of the name would let it through.
        QTest::newRow("an inner parent step") << "guides/../../Info.txt" << two << -1 << "";
        QTest::newRow("absolute path") << "/Info.txt" << two << -1 << "";
    }

    void loadsItsFile()
    {
        QFETCH(QString, infoFilename);
        QFETCH(QByteArray, contents);
        QFETCH(int, rows);
        QFETCH(QString, logLine);
        TestEnvironment environment;
        // The file is there, wherever the name points, so only the name decides.
        if (!contents.isEmpty()) {
            // cleanPath folds the parent steps before writing, so the guides folder need not exist
            // for guides/../../Info.txt. An absolute name is placed under the environment's root
            // and not at the root of the disk.
            const QString path = infoFilename.startsWith('/') ? environment.root() + infoFilename
                                                              : environment.documents() + '/' + infoFilename;
            QVERIFY(TestEnvironment::writeFile(QDir::cleanPath(path), contents));
        }

        for (const bool menuIsRoot : {false, true}) {
            Stage stage(infoFilename, menuIsRoot);
            // The expected text is matched as the start of a line, so "ERROR: " accepts whatever
            // message follows it. It is escaped so that no character in it acts as a pattern.
            if (!logLine.isEmpty())
                QVERIFY2(
                    !m_log.filter(QRegularExpression("^" + QRegularExpression::escape(logLine))).isEmpty(),
                    qPrintable(m_log.join('\n')));
            if (rows >= 0) {
                QVERIFY(AlertView::visibleAlerts().isEmpty());
                QCOMPARE(stage.menu->items().size(), rows);
                QCOMPARE(stage.menu->itemsTableView()->numberOfRowsInSection(0), rows);
                // The rest of the loop body deals with the alert, which rows that load do not
                // have. The Stage is destroyed here, before the next one is built.
                continue;
            }
            verifyErrorAlert();
            QVERIFY(AlertView::visibleAlerts().first()->pressButton(0));
            // Dismissing takes the menu off its stack; as the root it stays, empty.
            if (menuIsRoot) {
                QCOMPARE(stage.navigation->topViewController(), stage.menu.data());
                QVERIFY(stage.menu->items().isEmpty());
            } else {
                // The menu may be deleted by a later event, so the check keeps running the event
                // loop until the pointer is null. The stack is compared after that.
                QTRY_VERIFY(!stage.menu);
                QCOMPARE(stage.navigation->topViewController(), stage.root);
            }
        }
    }

    void rowsShowTitleAndPicture()
    {
        TestEnvironment environment;
        TestEnvironment::writeFile(
            environment.documents() + "/Info.txt",
            menuFile({entry("Player Guides", "MenuViewController"), QVariantMap{{"title", "No picture"}},
                      QVariantMap{{"title", 5}}}));
        Stage stage("Info.txt", true);
        TableView *table = stage.menu->itemsTableView();
        const auto cell = [table](int row) {
            return table->cellForRowAtIndexPath(IndexPath::indexPathForRow(row, 0));
        };
        // Waits for the third row's cell, since the table may create its cells later. The checks
        // below dereference cells without testing them again.
        QTRY_VERIFY(cell(2));
        QCOMPARE(cell(0)->reuseIdentifier(), "Cell");
        QCOMPARE(cell(0)->cellStyle(), TableViewCell::CellStyle::Subtitle);
        QCOMPARE(cell(0)->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
        QCOMPARE(cell(0)->textLabel()->text(), "Player Guides");
        QVERIFY(!cell(0)->imageView()->image().isNull());
        QCOMPARE(cell(1)->textLabel()->text(), "No picture");
        QVERIFY(cell(1)->imageView()->image().isNull());
        // A title that is no text reads as empty.
        QCOMPARE(cell(2)->textLabel()->text(), "");
    }

    // The last five rows name a class that cannot be opened from a menu: unknown, empty, absent,
    // an existing screen that is not registered, and a class that is no screen.
    void selectionOpensTheNamedScreen_data()
    {
        QTest::addColumn<QVariantMap>("item");
        // Empty: the error alert.
        QTest::addColumn<QString>("screenClass");

        const QVariantList sections{QVariantMap{{"title", "Night"}, {"content", "Stay inside."}}};
        QTest::newRow("nested menu") << entry("Guides", "MenuViewController",
                                              {{"infoFilename", "Guides.txt"}})
                                     << "MenuViewController";
        QTest::newRow("page with sections, its file ignored")
            << entry("First Night", "ItemViewControllerOld",
                     {{"infoFilename", "Guides.txt"}, {"sections", sections}})
            << "ItemViewControllerOld";
        QTest::newRow("page with sections not a list")
            << entry("First Night", "ItemViewControllerOld", {{"sections", "Stay inside."}})
            << "ItemViewControllerOld";
        QTest::newRow("tools menu") << entry("Useful Tools", "ToolsViewController",
                                             {{"infoFilename", "x.txt"}})
                                    << "ToolsViewController";
        QTest::newRow("unknown class") << entry("Secret", "SecretViewController") << "";
        QTest::newRow("empty class name") << entry("Nothing", "") << "";
        QTest::newRow("no class name") << QVariantMap{{"title", "Nothing"}} << "";
        QTest::newRow("a screen outside the registry") << entry("Crafting", "CategoriesViewController") << "";
        QTest::newRow("not a screen at all") << entry("Object", "QObject") << "";
    }

    void selectionOpensTheNamedScreen()
    {
        QFETCH(QVariantMap, item);
        QFETCH(QString, screenClass);
        TestEnvironment environment;
        TestEnvironment::writeFile(environment.documents() + "/Info.txt", menuFile({item}));
        // This file is written for every row, but the nested menu is the one that reads it. Its
        // single entry gives the count of 1 checked below.
        TestEnvironment::writeFile(environment.documents() + "/Guides.txt",
                                   menuFile({entry("Mining", "ItemViewControllerOld")}));
        Stage stage("Info.txt", false);
        // No alert may be open before the selection, otherwise the alert found later could stem
        // from loading Info.txt.
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        stage.select(0);

        if (screenClass.isEmpty()) {
            verifyErrorAlert();
            // The failed selection pushes nothing, so the menu stays on top while the alert is
            // open. Pressing the button then removes the menu itself, as after a failed load.
            QCOMPARE(stage.navigation->topViewController(), stage.menu.data());
            QVERIFY(AlertView::visibleAlerts().first()->pressButton(0));
            QTRY_VERIFY(!stage.menu);
            return;
        }
        ViewController *opened = stage.navigation->topViewController();
        // The class name from the meta object has to match exactly, while qobject_cast would also
        // accept a subclass.
        QCOMPARE(QString::fromLatin1(opened->metaObject()->className()), screenClass);
        QCOMPARE(opened->title(), item.value("title").toString());
        // Only the values a screen takes are handed over; nothing is added to the others.
        QVERIFY(opened->dynamicPropertyNames().isEmpty());
        if (auto *menu = qobject_cast<MenuViewController *>(opened)) {
            QCOMPARE(menu->infoFilename(), "Guides.txt");
            QTRY_VERIFY(menu->isViewLoaded());
            QCOMPARE(menu->items().size(), 1);
        }
        if (auto *page = qobject_cast<ItemViewControllerOld *>(opened)) {
            const QVariant sections = item.value("sections");
            // Sections of another type count as none: the text "Stay inside." is expected to
            // arrive as an empty list and not as a list with one text in it.
            QCOMPARE(page->itemSections(),
                     sections.typeId() == QMetaType::QVariantList ? sections.toList() : QVariantList());
        }
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    void nestedMenuCannotLeaveTheDocuments()
    {
        TestEnvironment environment;
        // The file outside is a valid menu with one entry, so an empty nested menu shows that it
        // was refused and not that it was unreadable.
        TestEnvironment::writeFile(environment.root() + "/Secret.txt",
                                   menuFile({entry("x", "MenuViewController")}));
        TestEnvironment::writeFile(
            environment.documents() + "/Info.txt",
            menuFile({entry("Up", "MenuViewController", {{"infoFilename", "../Secret.txt"}})}));
        Stage stage("Info.txt", true);
        stage.select(0);
        auto *nested = qobject_cast<MenuViewController *>(stage.navigation->topViewController());
        // The first menu has the same class, so without the second condition the check would pass
        // even if nothing had been pushed.
        QVERIFY(nested && nested != stage.menu);
        QTRY_VERIFY(nested->isViewLoaded());
        verifyErrorAlert();
        QVERIFY(nested->items().isEmpty());
        QVERIFY(AlertView::visibleAlerts().first()->pressButton(0));
        // The nested menu sat above another screen, so dismissing its alert uncovers the first
        // menu. The nested pointer is not touched from here on, as its object may be deleted.
        QTRY_COMPARE(stage.navigation->topViewController(), stage.menu.data());
    }

    void registryHoldsTheMenuScreens()
    {
        QVERIFY(MenuScreenRegistry::names().contains("MenuViewController"));
        QVERIFY(MenuScreenRegistry::names().contains("ItemViewControllerOld"));
        QVERIFY(MenuScreenRegistry::names().contains("ToolsViewController"));
        QVERIFY(!MenuScreenRegistry::create(""));
        // create hands over a plain pointer that has no owner yet, so the test wraps it to have it
        // deleted at the end.
        std::unique_ptr<ViewController> made(MenuScreenRegistry::create("ItemViewControllerOld"));
        QVERIFY(qobject_cast<ItemViewControllerOld *>(made.get()));
        // A screen from elsewhere in the app joins by name.
        MenuScreenRegistry::registerScreen("PlainViewController", [] { return new ViewController; });
        std::unique_ptr<ViewController> plain(MenuScreenRegistry::create("PlainViewController"));
        QVERIFY(plain);
    }

    void screenshotOfTheSampleMenu()
    {
        TestEnvironment environment;
        // The sample has to be unpacked before the Stage is built, because the menu looks for
        // Info.txt while it is being set up.
        QVERIFY(ZipArchive::unzipFileAtPath(TestEnvironment::sourceResources() + "/patch_002.zip",
                                            environment.documents()));
        Stage stage("Info.txt", true);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(stage.menu->items().size() >= 3);
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        // Saving a picture does not create folders, so the path is made first. mkpath also
        // succeeds when the folder already exists.
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/info_menu.png"));

        stage.select(0);
        auto *guides = qobject_cast<MenuViewController *>(stage.navigation->topViewController());
        QVERIFY(guides);
        // The sample's first entry has to be a menu with this title; reordering the sample breaks
        // this test.
        QCOMPARE(guides->title(), "Player Guides");
        QTRY_VERIFY(guides->items().size() >= 3);
        // Waits until the pushed view rests at the left edge, so that the picture does not show it
        // halfway through its transition.
        QTRY_VERIFY(guides->view()->isVisible() && guides->view()->pos().x() == 0);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(stage.window.grab().save(folder + "/info_guides.png"));
    }
};

SLB_WEB_TEST_MAIN(tst_MenuViewController)
#include "tst_MenuViewController.moc"
