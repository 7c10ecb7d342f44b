/*
 * Drives the server search form, first alone with a recording delegate and then opened from the
 * server list, and checks the parameters and requests that come out. init() gives each test its
 * own services and environment, and cleanup() lets running requests and probes end before it takes
 * them away. The tests that go through the list count the requests to "/servers/index.json": the
 * list's own first load is number one, so a search shows up as the second, at index 1. Requests
 * arrive through the event loop, so those counts are waited for.
 */
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/controls/Switch.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "servers/ServerListViewController.h"
#include "servers/ServerSearchViewController.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/ServerTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using ServerTestSupport::Fields;

namespace {
// Keeps each delivery and not just the last, so that comparing the whole list with a single map
// also proves that the delegate was called once.
struct Receiver final : QObject, ServerListViewControllerDelegate
{
    QList<QVariantMap> received;
    void serverSearchViewControllerDidReceiveSearchParams(ViewController *,
                                                          const QVariantMap &params) override
    {
        received << params;
    }
};

// The Servers tab: the list as the root of a navigation stack in an active window.
struct Stage
{
    Window window;
    // The pointer does not own the list; it turns null if the list is destroyed.
    QPointer<ServerListViewController> list = new ServerListViewController;
    Stage()
    {
        auto *navigation = new NavigationController(list, &window);
        navigation->view()->setGeometry(window.applicationFrame());
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
    }
    // Looks the form up anew on each call, through the navigation controller that the list
    // presents. The result is null while nothing is presented, and also when the modal or its top
    // controller is of another class.
    ServerSearchViewController *form() const
    {
        auto *stack = qobject_cast<NavigationController *>(list->modalViewController());
        return stack ? qobject_cast<ServerSearchViewController *>(stack->topViewController()) : nullptr;
    }
};

// Leaves out the "return" field, so the tests compare only the fields that describe the search.
// The others keep the order they have in the request body.
Fields searchFields(const DemoServices::ReceivedRequest &request)
{
    Fields fields;
    for (const auto &field : ServerTestSupport::formFields(request.body))
        if (field.first != "return")
            fields << field;
    return fields;
}
} // namespace

class tst_ServerSearchViewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_services = ServerTestSupport::startServices();
        // A failure here keeps Qt Test from running the test function, so the tests can use
        // m_services without a check of their own.
        QVERIFY(m_services);
    }
    void cleanup()
    {
        // Requests and probes must have ended before the services are destroyed, or they would run
        // on into the next test.
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        m_services.reset();
        BundleInfo::reset();
        m_env.reset();
    }

    // An empty name and the exact text "Any" both leave "term" out of the map, while "whitelist"
    // is there even when it is off. The comparison with "Any" minds the case, so "any" is passed
    // on as a term.
    void parameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whitelist");
        QTest::addColumn<bool>("rightsAndMods");
        QTest::addColumn<QVariantMap>("params");

        QTest::newRow("empty, whitelist off") << "" << false << false << QVariantMap{{"whitelist", false}};
        QTest::newRow("the page's Any") << "Any" << true << false << QVariantMap{{"whitelist", true}};
        QTest::newRow("lower-case any is a term")
            << "any" << false << false << QVariantMap{{"term", "any"}, {"whitelist", false}};
        QTest::newRow("rights and mods change nothing")
            << "Forge" << true << true << QVariantMap{{"term", "Forge"}, {"whitelist", true}};
    }

    void parameters()
    {
        QFETCH(QString, name);
        QFETCH(bool, whitelist);
        QFETCH(bool, rightsAndMods);
        QFETCH(QVariantMap, params);
        ServerSearchViewController form;
        Receiver receiver;
        form.setSearchDelegate(&receiver);
        form.view();
        form.nameField()->setText(name);
        form.whitelistSwitch()->setOn(whitelist);
        form.rightsSwitch()->setOn(rightsAndMods);
        form.modsSwitch()->setOn(rightsAndMods);
        form.navigationItem()->rightBarButtonItem()->trigger();
        QCOMPARE(receiver.received, QList<QVariantMap>{params});
        // QVariant can treat true and the number 1 as equal, so the comparison of the maps would
        // not notice a change of type; this line does.
        QCOMPARE(form.searchParams().value("whitelist").typeId(), QMetaType::Bool);
    }

    // The page's "Any" goes at the first edit only.
    void firstEditClearsTheStartingText()
    {
        Window window;
        ServerSearchViewController form;
        window.addSubview(form.view());
        window.makeKeyAndVisible();
        // Qt gives a widget the keyboard focus only in an active window, so the wait comes before
        // the field is edited.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(form.nameField()->text(), QStringLiteral("Any"));
        QCOMPARE(form.navigationItem()->rightBarButtonItem()->title(), QStringLiteral("Search Now"));
        form.nameField()->becomeFirstResponder();
        QCOMPARE(form.nameField()->text(), QString());
        QTest::keyClicks(form.nameField(), "Stone");
        // Leaving the field and entering it again is the second edit. If every edit cleared the
        // text, "Stone" would be lost here.
        form.nameField()->resignFirstResponder();
        form.nameField()->becomeFirstResponder();
        QCOMPARE(form.nameField()->text(), QStringLiteral("Stone"));
    }

    // The list stores the search, reloads the shown list from page 0 with it and closes the form;
    // the button that then reads "Clear Search" reloads without it.
    void searchReachesTheListRequest()
    {
        Stage stage;
        QTRY_COMPARE(m_services->requestsTo("/servers/index.json").size(), 1);
        // Button 2 has two roles. Without a stored search it opens the form; with one, as at the
        // end of this test, it drops the search and reloads without opening anything.
        stage.list->scCellDidPressButtonNumber(nullptr, 2);
        QVERIFY(stage.form());
        QCOMPARE(stage.form()->navigationItem()->title(), QStringLiteral("Search"));
        QCOMPARE(stage.form()->navigationItem()->leftBarButtonItem()->title(), QStringLiteral("Cancel"));
        stage.form()->nameField()->setText("Granite");
        stage.form()->whitelistSwitch()->setOn(true);
        stage.form()->navigationItem()->rightBarButtonItem()->trigger();

        // Read without a wait: the list has stored the options by the time trigger() returns,
        // before the request reaches the service.
        QCOMPARE(stage.list->searchOptions(),
                 std::optional<QVariantMap>(QVariantMap{{"term", "Granite"}, {"whitelist", true}}));
        QTRY_COMPARE(m_services->requestsTo("/servers/index.json").size(), 2);
        QCOMPARE(searchFields(m_services->requestsTo("/servers/index.json").at(1)),
                 (Fields{{"server_type", "0"}, {"page", "0"}, {"show_whitelist", "1"}, {"term", "Granite"}}));
        QTRY_VERIFY(!stage.list->modalViewController());

        // The submitted list carries the term only.
        stage.list->segmentedControl()->setSelectedSegmentIndex(0);
        stage.list->segmentedControlChanged(stage.list->segmentedControl());
        QTRY_COMPARE(m_services->requestsTo("/servers/index.json").size(), 3);
        QCOMPARE(searchFields(m_services->requestsTo("/servers/index.json").at(2)),
                 (Fields{{"server_type", "1"}, {"page", "0"}, {"term", "Granite"}}));

        stage.list->scCellDidPressButtonNumber(nullptr, 2);
        QVERIFY(!stage.list->searchOptions());
        QVERIFY(!stage.list->modalViewController());
        QTRY_COMPARE(m_services->requestsTo("/servers/index.json").size(), 4);
        QCOMPARE(searchFields(m_services->requestsTo("/servers/index.json").at(3)),
                 (Fields{{"server_type", "1"}, {"page", "0"}}));
    }

    // The form leaves "term" out for an empty name, as parameters() shows, yet the list still
    // sends the field, with an empty value. The first list also sends the whitelist choice when it
    // is off, as "0".
    void emptySearchSendsAnEmptyTerm()
    {
        Stage stage;
        QTRY_COMPARE(m_services->requestsTo("/servers/index.json").size(), 1);
        stage.list->showSearch();
        stage.form()->nameField()->setText("");
        stage.form()->navigationItem()->rightBarButtonItem()->trigger();
        QTRY_COMPARE(m_services->requestsTo("/servers/index.json").size(), 2);
        QCOMPARE(searchFields(m_services->requestsTo("/servers/index.json").at(1)),
                 (Fields{{"server_type", "0"}, {"page", "0"}, {"show_whitelist", "0"}, {"term", ""}}));
    }

    void screenshot()
    {
        Stage stage;
        stage.list->showSearch();
        // The form slides in, so the picture waits until its view has reached the top left corner
        // of the application frame.
        QTRY_COMPARE(stage.list->modalViewController()->view()->pos(),
                     stage.window.applicationFrame().topLeft());
        stage.form()->whitelistSwitch()->setOn(true);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        // Saving an image does not create missing folders, so the folder is made first.
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/server-search-form.png"));
    }
};

QTEST_MAIN(tst_ServerSearchViewController)
#include "tst_ServerSearchViewController.moc"
