/*
 * Runs ItemViewController under Qt Test through the same entry points its web view and ItemManager
 * use. A typical case builds a page, puts it in a Screen, hands it a link address or an item id,
 * and then reads the results: the navigation stack, the modal browser, the recorded URLs, the
 * stored favourites or the collected log. Application, UserDefaults, NotificationCenter and
 * ItemManager are shared objects that outlive a case, so init() and cleanup() bracket each one,
 * and cases that switch ItemManager to creatures switch it back. Page loads are asynchronous,
 * which is why checks on loaded content poll with the QTRY macros, while pushes made by a direct
 * call are compared at once.
 */
#include "kit/KeyPath.h"
#include "kit/WebPageViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/web/WebView.h"
#include "reference/ItemManager.h"
#include "reference/ItemViewController.h"
#include "tests/support/DisplayGrab.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

using Parameters = QMap<QString, QString>;
// The macro takes a single argument, and the comma in QMap<QString, QString> would split it in
// two, hence the alias. The declared type lets test rows carry a whole map as their expected
// value.
Q_DECLARE_METATYPE(Parameters)

namespace {

using WebTestSupport::closedPort;

// Takes the pointer that itemWebView() returns, so calls need no dereference. The view must not be
// null.
QVariant evaluate(WebView *view, const QString &script)
{
    return WebTestSupport::evaluate(*view, script);
}

// A window holding a navigation stack, as the Crafting tab has it.
struct Screen
{
    // As a member it is fully built before the constructor body passes its address on and asks for
    // its frame.
    Window window;
    NavigationController *navigation = nullptr;

    // The root page becomes the single entry of the stack, so a case that expects one push
    // compares the size with 2. Geometry is set before show(), so the first page is laid out at
    // its final size.
    explicit Screen(ViewController *root)
    {
        navigation = new NavigationController(root, &window);
        navigation->view()->setGeometry(window.applicationFrame());
        window.addSubview(navigation->view());
        window.show();
    }
    // Null when the page on top is of another class; the cast checks the type at run time.
    ItemViewController *top() const
    {
        return qobject_cast<ItemViewController *>(navigation->topViewController());
    }
};

// Expects the record itself, starting at "Item" or "Mob", without the "data/item" levels that wrap
// it in a data file. Text that does not parse to an object gives an empty map.
QVariantMap record(const char *json)
{
    return JSONReader::parse(QByteArray(json)).toMap();
}

} // namespace

// Qt Test runs each private slot as a case, except init, cleanup and those ending in _data. A
// _data slot supplies rows for the slot of the same name, which then runs once per row with init()
// and cleanup() around every run. A renamed case must take its _data slot along.
class tst_ItemViewController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkParameters_data();
    void linkParameters();
    void isDataFileName_data();
    void isDataFileName();
    void linkOpensPage_data();
    void linkOpensPage();
    void linkToAnythingButADataFileReadsNothing();
    void wikiLinkOpensInAppBrowser();
    void storeAddressLeavesTheProgram();
    void aStoreAddressTheDesktopCannotOpenIsToldInAnAlert();
    void otherAddressesChangeNothing();
    void favouriteToggles();
    void favouriteRemovesDuplicates();
    void noFavouriteButtonWithoutItem_data();
    void noFavouriteButtonWithoutItem();
    void itemInfoOnlyWhileShown();
    void itemInfoTitle_data();
    void itemInfoTitle();
    void overlayShowsWhileThePageLoads();

    void tapOnIngredientOpensItsPage();
    void aPageReachedByATapShowsNoFocusFrame();
    void screenshots_data();
    void screenshots();

private:
    // Returns the resources folder, not the bundle folder inside it, because link addresses are
    // built on the former.
    QString useFixtureBundle();

    std::unique_ptr<TestEnvironment> m_environment;
    // Filled by the sink that init() installs; cases look up exact lines in it.
    QStringList m_log;
    // Whatever sink was active before the case, kept so that cleanup() can put it back.
    Log::Sink m_previousSink;
};

void tst_ItemViewController::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_log.clear();
    // The sink captures this and appends to m_log, so it has to be taken out again in cleanup()
    // before the test object goes away.
    m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
    Application::sharedApplication().setRecordsOpenedURLs(true);
    // The list belongs to the shared application object, so addresses opened by an earlier case
    // would otherwise count in this one.
    Application::sharedApplication().clearOpenedURLs();
}

// Qt Test calls this after a failed case too, so state undone here is undone even when a check
// returns early. The sink is restored before the environment goes, so lines logged during its
// teardown no longer reach m_log.
void tst_ItemViewController::cleanup()
{
    Application::sharedApplication().setDesktopFailsToOpen(false);
    Log::setSink(m_previousSink);
    m_environment.reset();
}

// Writes one good item, one good creature and two broken cases: i_bad.dat is not JSON at all,
// while i_bare.dat parses but has no "item" under "data". The difference matters in
// linkOpensPage(), where the first gives no record and the second an empty one. Call it before a
// page looks up a file.
QString tst_ItemViewController::useFixtureBundle()
{
    const QString resources = m_environment->useEmptyResources();
    const QString bundle = resources + "/Data_en.bundle/";
    TestEnvironment::writeFile(bundle + "i_4.dat",
                               R"({"data": {"item": {"Item": {"id": "4", "name": "Rubble Stone"}}}})");
    TestEnvironment::writeFile(bundle + "m_12.dat",
                               R"({"data": {"mob": {"Mob": {"id": "12", "name": "Rockjaw"}}}})");
    TestEnvironment::writeFile(bundle + "i_bad.dat", "not json");
    TestEnvironment::writeFile(bundle + "i_bare.dat", R"({"data": {"items": []}})");
    return resources;
}

// The rows fix the grammar of a link: one "#slb?" marker, then pieces parted by "&", each of
// exactly one key and one value parted by "=". Pieces of another shape are dropped, and an address
// without exactly one marker gives an empty map.
void tst_ItemViewController::linkParameters_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Parameters>("expected");
    const QString base = "file:///app/resources/";
    QTest::newRow("item") << base + "#slb?file=i_4.dat&param=item"
                          << Parameters{{"file", "i_4.dat"}, {"param", "item"}};
    QTest::newRow("order does not matter")
        << base + "#slb?param=mob&file=m_12.dat" << Parameters{{"file", "m_12.dat"}, {"param", "mob"}};
    QTest::newRow("later key wins") << base + "#slb?file=i_4.dat&param=item&param=wiki"
                                    << Parameters{{"file", "i_4.dat"}, {"param", "wiki"}};
    QTest::newRow("encoded address") << base +
                                            "#slb?file=https%3A%2F%2Fw.example%2Fa%3Fb%3D1%26c%3D2&param=wiki"
                                     << Parameters{{"file", "https://w.example/a?b=1&c=2"},
                                                   {"param", "wiki"}};
    QTest::newRow("raw = splits the piece")
        << base + "#slb?file=https://w.example/a?b=1&param=wiki" << Parameters{{"param", "wiki"}};
    QTest::newRow("second marker") << base + "#slb?file=i_4.dat#slb?param=item" << Parameters();
    QTest::newRow("no marker") << base + "#Share" << Parameters();
    QTest::newRow("pieces without =") << base + "#slb?file&param=item" << Parameters{{"param", "item"}};
}

void tst_ItemViewController::linkParameters()
{
    QFETCH(QString, address);
    QFETCH(Parameters, expected);
    QCOMPARE(ItemViewController::linkParameters(address), expected);
}

// An accepted name is a run of letters, digits or underscores followed by ".dat". Slashes, blanks
// and further dots are refused, so a name cannot lead out of the folder it is looked up in.
void tst_ItemViewController::isDataFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("item") << "i_4.dat" << true;
    QTest::newRow("creature") << "m_12.dat" << true;
    QTest::newRow("mixed case") << "Base_2.dat" << true;
    QTest::newRow("parent folder") << "../i_4.dat" << false;
    QTest::newRow("absolute") << "/etc/i_4.dat" << false;
    QTest::newRow("inner dot") << "i.4.dat" << false;
    QTest::newRow("other type") << "i_4.plist" << false;
    QTest::newRow("bundle") << "Data_en.bundle" << false;
    QTest::newRow("only the type") << ".dat" << false;
    QTest::newRow("blank") << "i 4.dat" << false;
    // In a regular expression, "$" also matches just before a final line feed. This row demands
    // that the match reach the true end of the string.
    QTest::newRow("final line feed") << "i_4.dat\n" << false;
}

void tst_ItemViewController::isDataFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(ItemViewController::isDataFileName(name), expected);
}

// The title is also the text expected at recordName inside the opened record; an empty recordName
// means the record must be empty. The node key follows from param alone, so it is set even when
// the file gives nothing.
void tst_ItemViewController::linkOpensPage_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("nodeKey");
    QTest::addColumn<QString>("recordName");
    // A record, even an empty one, gets the page skeleton; no record leaves the page empty.
    QTest::addColumn<bool>("skeleton");
    QTest::newRow("item") << "#slb?file=i_4.dat&param=item"
                          << "Rubble Stone"
                          << "Item"
                          << "Item/name" << true;
    QTest::newRow("creature") << "#slb?param=mob&file=m_12.dat"
                              << "Rockjaw"
                              << "Mob"
                              << "Mob/name" << true;
    // No file means no record, so hasItemDictionary() is false. An empty title alone would not
    // tell this row from the one with the bare file.
    QTest::newRow("missing file") << "#slb?file=i_77.dat&param=item"
                                  << ""
                                  << "Item"
                                  << "" << false;
    QTest::newRow("unreadable file") << "#slb?file=i_bad.dat&param=item"
                                     << ""
                                     << "Item"
                                     << "" << false;
    // The file is readable, so the page counts as having a record although that record is empty,
    // and it draws the skeleton.
    QTest::newRow("file without its root") << "#slb?file=i_bare.dat&param=item"
                                           << ""
                                           << "Item"
                                           << "" << true;
    // param picks the root to read as well as the node key. i_4.dat has "item" under "data" but no
    // "mob", so the record comes out empty even though the file is good.
    QTest::newRow("creature link to an item file") << "#slb?file=i_4.dat&param=mob"
                                                   << ""
                                                   << "Mob"
                                                   << "" << true;
}

void tst_ItemViewController::linkOpensPage()
{
    QFETCH(QString, fragment);
    QFETCH(QString, title);
    QFETCH(QString, nodeKey);
    QFETCH(QString, recordName);
    QFETCH(bool, skeleton);
    const QString resources = useFixtureBundle();
    auto *page = new ItemViewController;
    // The first page shows a different item from the ones linked to, so a title or record carried
    // over from it would fail the comparisons below.
    page->setItemDictionary(record(R"({"Item": {"id": "9", "name": "Bog Peat"}})"));
    Screen screen(page);

    const QUrl address(QUrl::fromLocalFile(resources + "/").toString() + fragment);
    // The result is true even though the link is handled by opening another page. The push happens
    // inside this call, so the stack can be compared without waiting.
    QVERIFY(page->webViewShouldStartLoadWithRequest(page->itemWebView(), address,
                                                    WebViewNavigationType::LinkClicked));
    QVERIFY(m_log.contains("URL: " + address.toString(QUrl::FullyEncoded)));
    QCOMPARE(screen.navigation->viewControllers().size(), 2);
    ItemViewController *opened = screen.top();
    QVERIFY(opened);
    QCOMPARE(opened->title(), title);
    QCOMPARE(opened->nodeKey(), nodeKey);
    // Both branches matter: a page with no title must also hold no record, and a titled one must
    // take its title from the record.
    if (recordName.isEmpty())
        QVERIFY(opened->itemDictionary().isEmpty());
    else
        QCOMPARE(KeyPath::text(opened->itemDictionary(), recordName), title);
    QCOMPARE(opened->hasItemDictionary(), skeleton);
    const QString hasCraftingBlock = "document.getElementById('CraftingDiv') ? 'yes' : 'no'";
    // The skeleton appears only once the asynchronous load is through, so its row polls. Without a
    // skeleton the answer is "no" from the start.
    if (skeleton)
        QTRY_COMPARE(evaluate(opened->itemWebView(), hasCraftingBlock).toString(), QString("yes"));
    else
        QCOMPARE(evaluate(opened->itemWebView(), hasCraftingBlock).toString(), QString("no"));
}

void tst_ItemViewController::linkToAnythingButADataFileReadsNothing()
{
    const QString resources = useFixtureBundle();
    // A record file outside the bundle that a link must not reach.
    TestEnvironment::writeFile(m_environment->root() + "/secret.dat",
                               R"({"data": {"item": {"Item": {"id": "1", "name": "Secret"}}}})");
    auto *page = new ItemViewController;
    Screen screen(page);
    // Decoded, the name is "../secret.dat", a shape that isDataFileName() refuses. The link still
    // pushes a page, but one with neither title nor record.
    const QUrl address(QUrl::fromLocalFile(resources + "/").toString() +
                       "#slb?file=..%2Fsecret.dat&param=item");
    QVERIFY(page->webViewShouldStartLoadWithRequest(page->itemWebView(), address,
                                                    WebViewNavigationType::LinkClicked));
    QCOMPARE(screen.navigation->viewControllers().size(), 2);
    QCOMPARE(screen.top()->title(), QString());
    QVERIFY(screen.top()->itemDictionary().isEmpty());
}

void tst_ItemViewController::wikiLinkOpensInAppBrowser()
{
    auto *page = new ItemViewController;
    Screen screen(page);
    // A loopback address keeps the case off any outside network. The query holds "&" and "=" on
    // purpose: unless encoded, they would break the link apart in linkParameters().
    const QString wiki = QStringLiteral("http://127.0.0.1:%1/wiki/Crate?x=1&y=2").arg(closedPort());
    const QUrl address(WebView::resourcesBaseURL().toString() +
                       "#slb?file=" + QString::fromUtf8(QUrl::toPercentEncoding(wiki)) + "&param=wiki");
    QVERIFY(page->webViewShouldStartLoadWithRequest(page->itemWebView(), address,
                                                    WebViewNavigationType::LinkClicked));
    auto *browser = qobject_cast<WebPageViewController *>(page->modalViewController());
    QVERIFY(browser);
    QCOMPARE(browser->navigateURL(), wiki);
    QCOMPARE(browser->tintColor(), QColor(46, 33, 29));
    // The browser is presented over the page, not pushed, so the stack keeps its single entry.
    QCOMPARE(screen.navigation->viewControllers().size(), 1);
    QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
}

// The host named by the StoreHost setting decides where a web address goes: a match is handed to
// Application, another host opens the in-app browser.
void tst_ItemViewController::storeAddressLeavesTheProgram()
{
    BundleInfo::setOverride("StoreHost", "apps.store.example");
    auto *page = new ItemViewController;
    Screen screen(page);
    const QString store = "https://apps.store.example/app/lorebook";
    const QUrl address(WebView::resourcesBaseURL().toString() +
                       "#slb?file=" + QString::fromUtf8(QUrl::toPercentEncoding(store)) + "&param=wiki");
    QVERIFY(page->webViewShouldStartLoadWithRequest(page->itemWebView(), address,
                                                    WebViewNavigationType::LinkClicked));
    QCOMPARE(Application::sharedApplication().openedURLs(), QList<QUrl>{QUrl(store)});
    QVERIFY(m_log.contains("Open: " + store));
    QVERIFY(!page->modalViewController());

    // Called directly, the method makes the same choice as the link did. The store address raises
    // the count from 1 to 2; the other address leaves it at 2 and shows up in the modal browser
    // instead.
    page->externalUrlRequested(store);
    QCOMPARE(Application::sharedApplication().openedURLs().size(), 2);
    const QString other = QStringLiteral("http://127.0.0.1:%1/page").arg(closedPort());
    page->externalUrlRequested(other);
    QCOMPARE(Application::sharedApplication().openedURLs().size(), 2);
    auto *browser = qobject_cast<WebPageViewController *>(page->modalViewController());
    QVERIFY(browser);
    QCOMPARE(browser->navigateURL(), other);
}

void tst_ItemViewController::aStoreAddressTheDesktopCannotOpenIsToldInAnAlert()
{
    BundleInfo::setOverride("StoreHost", "apps.store.example");
    // Makes the hand-over to the desktop fail; cleanup() turns this off again.
    Application::sharedApplication().setDesktopFailsToOpen(true);
    auto *page = new ItemViewController;
    Screen screen(page);
    const QString store = "https://apps.store.example/app/lorebook";
    const QUrl address(WebView::resourcesBaseURL().toString() +
                       "#slb?file=" + QString::fromUtf8(QUrl::toPercentEncoding(store)) + "&param=wiki");
    page->webViewShouldStartLoadWithRequest(page->itemWebView(), address, WebViewNavigationType::LinkClicked);
    QCOMPARE(AlertView::visibleAlerts().size(), 1);
    QCOMPARE(AlertView::topAlert()->title(), QString("Cannot Open Web Page"));
    // The alert has to lie over the window that holds the page. There is no fallback to the in-app
    // browser when the desktop refuses a store address.
    QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &screen.window);
    QVERIFY(!page->modalViewController());
}

void tst_ItemViewController::otherAddressesChangeNothing()
{
    auto *page = new ItemViewController;
    Screen screen(page);
    const QString base = WebView::resourcesBaseURL().toString();
    // In order: no marker; a param without a file; a param value that is not known; two markers,
    // which give no parameters; and an address outside the resources. Each must be let through to
    // the web view with true and have no other effect.
    for (const QString &address : {base, base + "#slb?param=item", base + "#slb?file=i_4.dat&param=other",
                                   base + "#slb?file=i_4.dat#slb?param=item", QStringLiteral("about:blank")})
        QVERIFY(page->webViewShouldStartLoadWithRequest(page->itemWebView(), QUrl(address),
                                                        WebViewNavigationType::LinkClicked));
    QCOMPARE(screen.navigation->viewControllers().size(), 1);
    QVERIFY(!page->modalViewController());
    QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
}

void tst_ItemViewController::favouriteToggles()
{
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    // Starts with a foreign entry, so the case shows that a new favourite is appended after it and
    // that removal leaves it alone.
    defaults.setObject(QVariantList{"i_9.dat"}, "FaveItems");
    int reloads = 0;
    // Declared after the counter, so it is destroyed first and the counter outlives the observer
    // that refers to it.
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(&observer, "ReloadFavorites",
                                                    [&reloads](const Notification &) { ++reloads; });

    auto *page = new ItemViewController;
    page->setItemDictionary(record(R"({"Item": {"id": "35", "name": "Carved Greystone"}})"));
    Screen screen(page);
    BarButtonItem *button = page->favouriteButton();
    QVERIFY(button);
    QCOMPARE(page->navigationItem()->rightBarButtonItem(), button);
    QCOMPARE(button->title(), QString("Favorite"));

    // The stored entry is the data file name built from the id: id 35 becomes "i_35.dat". One
    // press changes the list, the button's title and the reload count together.
    button->trigger();
    QCOMPARE(defaults.arrayForKey("FaveItems"), (QVariantList{"i_9.dat", "i_35.dat"}));
    QCOMPARE(button->title(), QString("Unfavorite"));
    QCOMPARE(reloads, 1);

    // A new page of a favourite item offers to unfavourite it.
    auto *again = new ItemViewController;
    again->setItemDictionary(page->itemDictionary());
    screen.navigation->pushViewController(again, false);
    QCOMPARE(again->favouriteButton()->title(), QString("Unfavorite"));

    // Presses the first page's button although the second page is on top; the list goes back from
    // two entries to one.
    button->trigger();
    QCOMPARE(defaults.arrayForKey("FaveItems"), QVariantList{"i_9.dat"});
    QCOMPARE(button->title(), QString("Favorite"));
    QCOMPARE(reloads, 2);

    // The list is written at once.
    defaults.reload();
    // Reading the defaults afresh must give the same list, which fails if the change was held in
    // memory only.
    QCOMPARE(defaults.arrayForKey("FaveItems"), QVariantList{"i_9.dat"});
}

void tst_ItemViewController::favouriteRemovesDuplicates()
{
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    // A null value, unlike an empty list, shows that nothing has been stored yet, so the next call
    // has to create the list.
    QVERIFY(defaults.objectForKey("FaveItems").isNull());
    auto *page = new ItemViewController;
    page->setItemDictionary(record(R"({"Item": {"id": "4"}})"));
    Screen screen(page);
    page->faveItem(page->favouriteButton());
    QCOMPARE(defaults.arrayForKey("FaveItems"), QVariantList{"i_4.dat"});

    // With i_4.dat stored twice, one call must drop both copies: three entries become just
    // i_5.dat. Removing a single match would leave the item a favourite while the button says
    // otherwise.
    defaults.setObject(QVariantList{"i_4.dat", "i_5.dat", "i_4.dat"}, "FaveItems");
    page->faveItem(page->favouriteButton());
    QCOMPARE(defaults.arrayForKey("FaveItems"), QVariantList{"i_5.dat"});
}

// Favourites are stored by item id, so a page gets no button when it has no record, when its
// record has no id, or when it shows a creature, even one with an id.
void tst_ItemViewController::noFavouriteButtonWithoutItem_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("nodeKey");
    QTest::newRow("no record") << "{}"
                               << "Item";
    QTest::newRow("record without id") << R"({"Item": {"name": "Nameless"}})"
                                       << "";
    QTest::newRow("creature") << R"({"Mob": {"id": "12", "name": "Rockjaw"}})"
                              << "Mob";
}

void tst_ItemViewController::noFavouriteButtonWithoutItem()
{
    QFETCH(QString, json);
    QFETCH(QString, nodeKey);
    auto *page = new ItemViewController;
    page->setItemDictionary(JSONReader::parse(json.toUtf8()).toMap());
    // Record and node key are both set before the Screen shows the page, so they are in place when
    // the page decides on its button.
    page->setNodeKey(nodeKey);
    Screen screen(page);
    QVERIFY(!page->favouriteButton());
    QVERIFY(!page->navigationItem()->rightBarButtonItem());
    // Showing such a page must not create the stored list as a side effect.
    QVERIFY(UserDefaults::standardUserDefaults().objectForKey("FaveItems").isNull());
}

void tst_ItemViewController::itemInfoOnlyWhileShown()
{
    useFixtureBundle();
    auto *first = new ItemViewController;
    first->setItemDictionary(record(R"({"Item": {"id": "9"}})"));
    Screen screen(first);
    // Pages answer ItemManager only while they are shown, so a request sent before this point
    // would find no listener.
    QTRY_VERIFY(first->isAppeared());
    ItemManager &manager = ItemManager::sharedItemManager();
    manager.setIsMob(false);
    manager.processItemDataValue("4");
    QCOMPARE(screen.navigation->viewControllers().size(), 2);
    QCOMPARE(screen.top()->title(), QString("Rubble Stone"));
    QCOMPARE(KeyPath::text(screen.top()->itemDictionary(), "Item/id"), QString("4"));

    // Only the page on top answers.
    QTRY_VERIFY(screen.top()->isAppeared());
    QVERIFY(!first->isAppeared());
    manager.setIsMob(true);
    // The fixture has m_12.dat but no i_12.dat. The opened page takes its node key from the
    // creature flag, yet its record is empty: the id is looked up as an item file in either mode,
    // as itemInfoTitle() also relies on.
    manager.processItemDataValue("12");
    // Exactly one more page: had the covered first page answered as well, the stack would hold
    // four.
    QCOMPARE(screen.navigation->viewControllers().size(), 3);
    QCOMPARE(screen.top()->nodeKey(), QString("Mob"));
    QVERIFY(screen.top()->itemDictionary().isEmpty());
    // The manager is shared, so a creature flag left on would change how later cases look up their
    // pages.
    manager.setIsMob(false);
}

void tst_ItemViewController::itemInfoTitle_data()
{
    QTest::addColumn<QByteArray>("itemFile");
    QTest::addColumn<bool>("mob");
    QTest::addColumn<QString>("title");
    // The leading "Potion of " is cut from the title, so "Potion of Swiftness" gives "Swiftness".
    QTest::newRow("potion") << QByteArray(R"({"data": {"item": {"Item": {"name": "Potion of Swiftness"}}}})")
                            << false << "Swiftness";
    QTest::newRow("no item name: the creature's")
        << QByteArray(R"({"data": {"item": {"Mob": {"name": "Rockjaw"}}}})") << true << "Rockjaw";
    // The text "(null)" counts as no name, so the title falls back to the creature's. The raw
    // string needs its own delimiter because the data contains a closing bracket followed by a
    // quote, which would end a plain R"( string early.
    QTest::newRow("(null) name: the creature's")
        << QByteArray(
               R"json({"data": {"item": {"Item": {"name": "(null)"}, "Mob": {"name": "Rockjaw"}}}})json")
        << false << "Rockjaw";
}

void tst_ItemViewController::itemInfoTitle()
{
    QFETCH(QByteArray, itemFile);
    QFETCH(bool, mob);
    QFETCH(QString, title);
    const QString resources = useFixtureBundle();
    // Written after useFixtureBundle(), which sets up the folder. The id 70 passed below leads to
    // this file.
    QVERIFY(TestEnvironment::writeFile(resources + "/Data_en.bundle/i_70.dat", itemFile));
    auto *first = new ItemViewController;
    Screen screen(first);
    QTRY_VERIFY(first->isAppeared());
    ItemManager &manager = ItemManager::sharedItemManager();
    manager.setIsMob(mob);
    manager.processItemDataValue("70");
    // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave the
    // flag on for the next row.
    manager.setIsMob(false);
    QCOMPARE(screen.navigation->viewControllers().size(), 2);
    QCOMPARE(screen.top()->title(), title);
}

void tst_ItemViewController::overlayShowsWhileThePageLoads()
{
    auto *page = new ItemViewController;
    page->setItemDictionary(record(R"({"Item": {"id": "9", "name": "Bog Peat"}})"));
    Screen screen(page);
    WebView *web = page->itemWebView();
    QStringList seen;
    // A page that has no overlay object yet counts as hidden, which also keeps the lambda from
    // using a null pointer.
    const auto overlay = [page] {
        return page->hud() && page->hud()->isShowing() ? page->hud()->labelText() : QString("hidden");
    };
    // Qt calls directly connected slots in the order they were connected, so these two see the
    // overlay as any earlier slot has left it.
    connect(web, &WebView::didStartLoad, web, [&] { seen << overlay(); });
    connect(web, &WebView::didFinishLoad, web, [&] { seen << overlay(); });
    // The whole list is compared: "Loading..." at the start, "hidden" at the end. A second load or
    // an overlay left showing would make it differ.
    QTRY_COMPARE(seen, QStringList({"Loading...", "hidden"}));
    // Has to come before the load of the missing page, which writes this very line.
    QVERIFY(!m_log.contains("FAILED TO LOAD"));

    web->loadRequest(QUrl::fromLocalFile(m_environment->root() + "/no-such-page.html"));
    QTRY_VERIFY(m_log.contains("FAILED TO LOAD"));
}

void tst_ItemViewController::tapOnIngredientOpensItsPage()
{
    // A sample item whose top left grid picture links to its ingredient.
    const QVariant sample = ItemManager::sharedItemManager().getItemDictionaryForId("58");
    QVERIFY(sample.isValid());
    auto *page = new ItemViewController;
    page->setTitle(KeyPath::text(sample.toMap(), "Item/name"));
    page->setItemDictionary(sample.toMap());
    Screen screen(page);
    // The spy must be in place before the event loop runs the load, or its one signal would be
    // missed.
    QSignalSpy loaded(page->itemWebView(), &WebView::didFinishLoad);
    QTRY_COMPARE(loaded.size(), 1);

    // slot_1 holds the id of the ingredient, and "Items" maps such ids to their records. The same
    // id is later compared with the opened page's "Item/id".
    const QString firstSlot = KeyPath::text(sample.toMap(), "RelatedRecipe/Recipe/slot_1");
    const QString ingredient = KeyPath::text(sample.toMap(), "Items/" + firstSlot + "/name");
    QVERIFY(!ingredient.isEmpty());
    QWidget *input = page->itemWebView()->inputWidget();
    QVERIFY(input);
    // Measures the picture on every tap instead of keeping the first result, since the position
    // may change between taps. getBoundingClientRect() is relative to the visible part of the
    // page, so its centre can serve as a point in the input widget.
    const auto tapFirstSlot = [&] {
        const QVariantList box =
            evaluate(page->itemWebView(),
                     "(function () { var r = document.querySelector('.craftTable td.tl "
                     "img').getBoundingClientRect(); return [r.left + r.width / 2, r.top + "
                     "r.height / 2]; })()")
                .toList();
        QCOMPARE(box.size(), 2);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(box.at(0).toInt(), box.at(1).toInt()));
    };

    tapFirstSlot();
    // The click travels through the web engine before the link is reported, so the push is awaited
    // here, unlike in the cases that call the handler directly.
    QTRY_COMPARE(screen.navigation->viewControllers().size(), 2);
    QCOMPARE(screen.top()->title(), ingredient);
    QCOMPARE(KeyPath::text(screen.top()->itemDictionary(), "Item/id"), firstSlot);

    // Back on the first page, the same link works again.
    screen.navigation->popViewController(false);
    QTRY_COMPARE(screen.navigation->viewControllers().size(), 1);
    // The page must be shown again before the second tap, which asks for the same address as the
    // first one did.
    QTRY_VERIFY(page->isAppeared());
    tapFirstSlot();
    QTRY_COMPARE(screen.navigation->viewControllers().size(), 2);
    QCOMPARE(screen.top()->title(), ingredient);
}

// The page that a tapped link opens draws no focus frame (the engine's orange one); the keyboard's
// Tab still brings it.
void tst_ItemViewController::aPageReachedByATapShowsNoFocusFrame()
{
    const QColor focusFrame(0xe5, 0x97, 0x00);
    const QVariant sample = ItemManager::sharedItemManager().getItemDictionaryForId("58");
    auto *page = new ItemViewController;
    page->setItemDictionary(sample.toMap());
    Screen screen(page);
    screen.window.activateWindow();
    // Keyboard focus belongs to the active window. Without this wait the page could lack a frame
    // just because the window is inactive, and the Tab below would have no focus widget to go to.
    QVERIFY(QTest::qWaitForWindowActive(&screen.window));
    QSignalSpy loaded(page->itemWebView(), &WebView::didFinishLoad);
    QTRY_COMPARE(loaded.size(), 1);
    const QVariantList box =
        evaluate(page->itemWebView(), "(function () { var r = document.querySelector('.craftTable td.tl "
                                      "img').getBoundingClientRect(); return [r.left + r.width / 2, r.top + "
                                      "r.height / 2]; })()")
            .toList();
    QCOMPARE(box.size(), 2);
    QTest::mouseClick(page->itemWebView()->inputWidget(), Qt::LeftButton, {},
                      QPoint(box.at(0).toInt(), box.at(1).toInt()));
    QTRY_COMPARE(screen.navigation->viewControllers().size(), 2);
    ItemViewController *next = screen.top();
    QSignalSpy nextLoaded(next->itemWebView(), &WebView::didFinishLoad);
    QTRY_COMPARE(nextLoaded.size(), 1);
    QTRY_VERIFY(next->isAppeared());
    // Painted once the engine has run its frames: the focused link is known to the page first.
    QTRY_COMPARE(evaluate(next->itemWebView(), "document.readyState"), QVariant("complete"));
    QCOMPARE(evaluate(next->itemWebView(), "document.querySelector(':focus') === null"), QVariant(true));
    // Counts pixels of the frame's colour in what the window shows, since a page can hold focus
    // without drawing it.
    QCOMPARE(DisplayGrab::pixelsLike(DisplayGrab::shown(&screen.window), focusFrame), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(evaluate(next->itemWebView(), "document.querySelector(':focus-visible') !== null"),
                 QVariant(true));
    // Also vouches for the zero count above: the same search does find the colour once a frame is
    // drawn.
    QTRY_VERIFY(DisplayGrab::pixelsLike(DisplayGrab::shown(&screen.window), focusFrame) > 0);
}

// Uses the real sample data, not the fixture bundle. File names come without their type, which the
// case passes separately, and the last column names the pictures that are saved.
void tst_ItemViewController::screenshots_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("nodeKey");
    QTest::addColumn<QString>("name");
    QTest::newRow("grid") << "i_20"
                          << "Item"
                          << "item_grid";
    QTest::newRow("furnace") << "i_25"
                             << "Item"
                             << "item_furnace";
    QTest::newRow("brewing") << "i_205"
                             << "Item"
                             << "item_brewing";
    QTest::newRow("creature") << "m_1"
                              << "Mob"
                              << "creature";
}

void tst_ItemViewController::screenshots()
{
    QFETCH(QString, file);
    QFETCH(QString, nodeKey);
    QFETCH(QString, name);
    // The root must fit the kind of file: "data/mob" for m_ files, "data/item" for i_ files. With
    // the wrong one the sample is empty and the check below stops the row.
    const QVariantMap sample =
        ItemManager::contentOfDataFile(file, "dat", nodeKey == "Mob" ? "data/mob" : "data/item",
                                       KeyPath::Kind::Dictionary)
            .toMap();
    QVERIFY(!sample.isEmpty());
    auto *page = new ItemViewController;
    page->setTitle(KeyPath::text(sample, nodeKey + "/name"));
    page->setItemDictionary(sample);
    page->setNodeKey(nodeKey);
    Screen screen(page);
    QSignalSpy loaded(page->itemWebView(), &WebView::didFinishLoad);
    QTRY_COMPARE(loaded.size(), 1);
    // The property complete is also true for a picture that failed to load, so this only waits
    // until loading has ended. The width check that follows finds the failures, skipping images
    // without a src.
    QTRY_VERIFY(evaluate(page->itemWebView(),
                         "Array.prototype.every.call(document.images, function (i) { return "
                         "i.complete; })")
                    .toBool());
    // No picture of the page is missing.
    QCOMPARE(evaluate(page->itemWebView(),
                      "Array.prototype.filter.call(document.images, function (i) { return "
                      "i.getAttribute('src') && !i.naturalWidth; }).length")
                 .toInt(),
             0);

    // The whole page as well, in a web view as wide as the screen and tall enough for all of it.
    WebView full;
    // The width fixes the line breaks and thereby the height measured below. scrollHeight is never
    // less than the view's own height, so a short page yields 480.
    full.resize(320, 480);
    full.show();
    QSignalSpy fullLoaded(&full, &WebView::didFinishLoad);
    // The base URL lets relative picture and style addresses in the markup resolve against the
    // resources.
    full.loadHTMLString(page->pageMarkup(), WebView::resourcesBaseURL());
    QTRY_COMPARE(fullLoaded.size(), 1);
    const int height = evaluate(&full, "document.documentElement.scrollHeight").toInt();
    QVERIFY(height > 0);
    full.resize(320, height);
    // The resize reaches the engine asynchronously; grabbing earlier could save a picture at the
    // old height.
    QTRY_VERIFY(evaluate(&full, "window.innerHeight").toInt() == height);

    const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
    QDir().mkpath(folder);
    // Gives the compositor a moment to show the last frame; nothing is asserted on time.
    QTest::qWait(400);
    // Two files per row, for example item_grid.png for the window as the user sees it and
    // item_grid_full.png for the entire page.
    QVERIFY(screen.window.grab().save(folder + "/" + name + ".png"));
    QVERIFY(full.grab().save(folder + "/" + name + "_full.png"));
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
SLB_WEB_TEST_MAIN(tst_ItemViewController)
#include "tst_ItemViewController.moc"
