/*
 * Runs the forum's topics screen against a local HTTP service and checks what it lists, what it
 * sends and where it leads. One service serves the whole class, while init() and cleanup() build
 * and drop the environment around each test. A test opens the screen in a Stage, which loads the
 * topics by itself, and waits with QTRY_ macros because the answer arrives through the event loop.
 * Tests that need another answer override the forum's address or password and call refreshTopics()
 * again.
 */
#include "forum/MembershipOptionsViewController.h"
#include "forum/PWThreadsViewController.h"
#include "forum/PWTopicsViewController.h"
#include "kit/KeyPath.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "tests/support/ForumTestSupport.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

using Stage = ReferenceTestSupport::ListStage<PWTopicsViewController>;
using ForumTestSupport::topAlert;

// Asks the screen through its data source methods, the way a table does, so the list holds the
// headers in section order and is empty when there are no sections.
QStringList headers(PWTopicsViewController *screen)
{
    QStringList found;
    TableView *table = screen->topicsTableView();
    for (int i = 0; i < screen->numberOfSectionsInTableView(table); ++i)
        found << screen->titleForHeaderInSection(table, i);
    return found;
}

} // namespace

class tst_PWTopicsViewController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<DemoServices> m_services;

    QString base() const { return m_services->baseUrl().toString(); }
    // The comparisons with 1 and 2 further down need a request list that starts empty for each
    // test, although the service is shared.
    int topicsRequests() const { return int(m_services->requestsTo("/forum/topics.json").size()); }

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        // Three ways to answer, each under its own prefix: a server error with HTML, a success
        // whose body is not JSON, and valid JSON with an empty topic list. Adding such a prefix to
        // base() selects the route.
        m_services->route<>("/broken/topics.json", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html", "<h1>busy</h1>",
                                       QHttpServerResponse::StatusCode::InternalServerError);
        });
        m_services->route<>("/text/topics.json", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html", "<h1>Welcome to the forum</h1>");
        });
        m_services->route<>("/empty/topics.json", [](const QHttpServerRequest &) {
            return QHttpServerResponse("application/json", R"({"data": {"response": {"topics": []}}})");
        });
        // Port 0 lets the system choose a free port, so base() is of use only after this call.
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        ForumTestSupport::start(*m_services);
    }
    void cleanup()
    {
        // The forum is stopped while the environment still exists; init() set them up in the
        // opposite order.
        ForumTestSupport::stop();
        m_env.reset();
    }

    void topicsArriveGroupedByCategory()
    {
        Stage stage(new PWTopicsViewController);
        // Nobody calls refreshTopics() here: opening the screen has to start the load.
        QTRY_COMPARE(stage.screen->numberOfSectionsInTableView(stage.screen->topicsTableView()), 4);
        QCOMPARE(headers(stage.screen),
                 QStringList({"Getting Started", "Building & Crafting", "Servers & Multiplayer", "Events"}));
        TableView *table = stage.screen->topicsTableView();
        QCOMPARE(stage.screen->numberOfRowsInSection(table, 0), 2);
        // Events has no topics, yet it keeps its section and header.
        QCOMPARE(stage.screen->numberOfRowsInSection(table, 3), 0);
        // Seven topics came; the one of an unlisted category is not shown.
        QCOMPARE(stage.screen->topics().size(), 7);
        // The screen is asked directly and no table takes the cell over, so the test owns and
        // frees it. Row 1 of section 1 is the second topic under "Building & Crafting".
        std::unique_ptr<TableViewCell> cell(
            stage.screen->cellForRowAtIndexPath(table, IndexPath::indexPathForRow(1, 1)));
        QCOMPARE(cell->textLabel()->text(), QString("Show Your Builds"));
        // The tags are expected to stay in the label's text as they came, neither stripped nor
        // interpreted.
        QCOMPARE(cell->detailTextLabel()->text(), QString("Towers, bridges and halls <b>worth</b> a visit"));
        QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
        QCOMPARE(cell->reuseIdentifier(), QString("Cell"));

        const DemoServices::ReceivedRequest sent = m_services->requestsTo("/forum/topics.json").at(0);
        QCOMPARE(sent.method, QString("POST"));
        // Basic authentication sends the user name and password joined by a colon, in Base64.
        QCOMPARE(sent.header("Authorization"),
                 "Basic " + QByteArray("demo-reader:ember-and-moss").toBase64());
        QVERIFY(QUrlQuery(QString::fromUtf8(sent.body)).hasQueryItem("_udid"));
        QCOMPARE(stage.screen->navigationItem()->prompt(), QString());
    }

    void aFailureKeepsTheListAndSaysOffline_data()
    {
        // An empty value means a wrong password at the usual address. A value starting with "http"
        // replaces the whole address, and others are appended to base(), so "/broken" leads to the
        // route /broken/topics.json.
        QTest::addColumn<QString>("forum");
        QTest::newRow("no answer") << "http://127.0.0.1:1/forum";
        QTest::newRow("refused credential") << "";
        QTest::newRow("server error") << "/broken";
        QTest::newRow("not JSON") << "/text";
    }
    void aFailureKeepsTheListAndSaysOffline()
    {
        QFETCH(QString, forum);
        Stage stage(new PWTopicsViewController);
        // The first load must succeed, otherwise there would be no list for the failure to keep.
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 4);

        if (forum.isEmpty())
            BundleInfo::setOverride("ForumPassword", "wrong");
        else
            BundleInfo::setOverride("ForumBaseURL", forum.startsWith("http") ? forum : base() + forum);
        stage.screen->refreshTopics();
        QTRY_COMPARE(topAlert(), ForumTestSupport::connectionError);
        QCOMPARE(stage.screen->navigationItem()->prompt(), QString("Offline Mode"));
        QCOMPARE(stage.screen->sortedTopics().size(), 4);
        QCOMPARE(stage.screen->topics().size(), 7);

        // The old alert has to go first, or the last check could not tell it from a new one.
        // useServices() must bring back both the address and the password, since a row may have
        // changed either.
        ForumTestSupport::dismissAlerts();
        ForumTestSupport::useServices(*m_services);
        stage.screen->refreshTopics();
        QTRY_COMPARE(stage.screen->navigationItem()->prompt(), QString());
        QCOMPARE(topAlert(), QString());
    }

    void aReplyWithoutListsEmptiesTheTable()
    {
        Stage stage(new PWTopicsViewController);
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 4);
        BundleInfo::setOverride("ForumBaseURL", base() + "/empty");
        stage.screen->refreshTopics();
        // An empty list counts as a good answer: it replaces the four sections and raises no
        // alert, unlike the failures above.
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 0);
        QCOMPARE(stage.screen->numberOfSectionsInTableView(stage.screen->topicsTableView()), 0);
        QCOMPARE(topAlert(), QString());
    }

    void onlyOneRefreshAtATime()
    {
        Stage stage(new PWTopicsViewController);
        // Both calls come before the test waits, so they meet a load still under way. Together
        // with the load on opening they may cause one request.
        stage.screen->refreshTopics();
        stage.screen->refreshTopics();
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 4);
        QCOMPARE(topicsRequests(), 1);
        // Once the answer is in, a new refresh must go out again; a busy mark left set would keep
        // the count at 1.
        stage.screen->refreshTopics();
        QTRY_COMPARE(topicsRequests(), 2);
    }

    void theRefreshIconOpensTheTiers()
    {
        Stage stage(new PWTopicsViewController);
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 4);
        // The button carries the system's refresh icon but opens the membership options in a modal
        // stack of their own. The single request counted at the end is the load on opening.
        BarButtonItem *button = stage.screen->navigationItem()->leftBarButtonItem();
        QVERIFY(button);
        QCOMPARE(button->systemItem(), BarButtonItem::SystemItem::Refresh);
        button->trigger();
        auto *modal = qobject_cast<NavigationController *>(stage.screen->modalViewController());
        QVERIFY(modal);
        auto *tiers = qobject_cast<MembershipOptionsViewController *>(modal->topViewController());
        QVERIFY(tiers);
        QCOMPARE(tiers->navigationItem()->title(), QString("Membership Options"));
        QCOMPARE(tiers->navigationItem()->leftBarButtonItem()->title(), QString("Cancel"));
        // It does not refresh.
        QCOMPARE(topicsRequests(), 1);
    }

    void aTopicOpensItsThreads()
    {
        Stage stage(new PWTopicsViewController);
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 4);
        TableView *table = stage.screen->topicsTableView();
        stage.screen->didSelectRowAtIndexPath(table, IndexPath::indexPathForRow(0, 1));
        auto *threads = qobject_cast<PWThreadsViewController *>(stage.navigation->topViewController());
        QVERIFY(threads);
        // The id sits in a "Topic" map inside the topic, hence the path with a slash, and it is
        // compared as text.
        QCOMPARE(KeyPath::text(threads->topicInfo(), "Topic/id"), QString("12"));
        QCOMPARE(threads->navigationItem()->title(), QString("Crafting Questions"));
    }

    void screenshot()
    {
        Stage stage(new PWTopicsViewController);
        QTRY_COMPARE(stage.screen->sortedTopics().size(), 4);
        // The progress display may not exist or may still be showing; waiting for it to go keeps
        // it out of the picture.
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isVisible());
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum_topics.png"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_PWTopicsViewController)
#include "tst_PWTopicsViewController.moc"
