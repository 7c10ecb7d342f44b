/*
 * Runs the server list screen against local HTTP services and checks paging, refreshing, failures
 * and the page a row opens. Creating a Stage shows the screen and so starts the first load;
 * settle() waits until the load and its progress overlay are gone. Most tests use the demo
 * services, and those that need a refused, odd or held reply point the scrape address elsewhere
 * before the next load. Log lines are collected through a sink that is in place for the length of
 * each test.
 */
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "servers/earlier/ServerInfoViewController.h"
#include "servers/earlier/ServersViewController.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/ServerTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"

#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Builds a complete raw HTTP answer. The length is the body's count in bytes, and the connection
// is closed after it, so each load opens a new one.
QByteArray reply(const QByteArray &body, int status = 200)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Answer\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The pending hidePrompt calls of the screen and their delays.
QList<int> promptTimers(QObject *screen)
{
    // Finds the timers by the call name stored on them, among the screen's direct children only,
    // and skips those that have already fired or been stopped. An empty list means that no hiding
    // of the prompt is pending.
    QList<int> delays;
    for (QTimer *timer : screen->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->property("slbDelayedCallName").toString() == "hidePrompt" && timer->isActive())
            delays.append(timer->interval());
    return delays;
}
} // namespace

class tst_ServersViewController : public QObject
{
    Q_OBJECT

private:
    struct Stage
    {
        // The window comes first among the members and is therefore destroyed last.
        Window window;
        NavigationController *navigation = nullptr;
        QPointer<ServersViewController> screen = new ServersViewController;
        Stage()
        {
            navigation = new NavigationController(screen, &window);
            navigation->view()->setGeometry(window.bounds());
            window.addSubview(navigation->view());
            window.show();
        }
        TableView *table() const { return screen->serversTableView(); }
        // Joins the two labels of a freshly made cell with a bar, as in "Hollow Pines|Rank: 5 ".
        // The cell belongs to the caller and is freed on return.
        QString title(int row) const
        {
            std::unique_ptr<TableViewCell> cell(
                screen->cellForRowAtIndexPath(table(), IndexPath::indexPathForRow(row, 0)));
            return cell->textLabel()->text() + "|" + cell->detailTextLabel()->text();
        }
        void select(int row) { screen->didSelectRowAtIndexPath(table(), IndexPath::indexPathForRow(row, 0)); }
        int rows() const { return screen->numberOfRowsInSection(table(), 0); }
        // Both conditions are needed: rows, prompt and button are compared right afterwards, when
        // neither a request nor the overlay may be left.
        void settle() const { QTRY_VERIFY(!screen->runningRequest() && !screen->HUD()); }
    };

    TestEnvironment *m_env = nullptr;
    std::unique_ptr<DemoServices> m_services;
    QStringList m_log;
    Log::Sink m_previousSink;

    // Works for a Stage that already exists, as the address counts from the next load on.
    void useScrapeBase(const QUrl &base) { BundleInfo::setOverride("ScrapeBaseURL", base.toString()); }
    // Counts what reached the demo services alone, in order of arrival. Loads sent to a closed
    // port or to a RawHttpServer do not appear.
    QList<int> pagesAsked() const
    {
        QList<int> pages;
        for (const DemoServices::ReceivedRequest &r : m_services->requestsTo("/scrape.php"))
            pages.append(QUrlQuery(r.query).queryItemValue("page").toInt());
        return pages;
    }

private slots:
    void init()
    {
        m_env = new TestEnvironment;
        m_services = ServerTestSupport::startServices();
        QVERIFY(m_services);
        m_log.clear();
        // The sink captures this test object; cleanup() puts the previous one back before anything
        // else is taken down.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
    }
    void cleanup()
    {
        Log::setSink(m_previousSink);
        BundleInfo::reset();
        m_services.reset();
        delete m_env;
    }

    void pagesLoadAppendAndRefresh()
    {
        // The space, the ampersand and the equals sign would split or spoil the query if they were
        // not encoded. Only the first language is sent, so "de" must not turn up.
        UserDefaults::standardUserDefaults().setObject(QVariantList{"en GB&x=1", "de"}, "AppleLanguages");
        Stage stage;
        ServersViewController *screen = stage.screen;
        QCOMPARE(screen->navigationItem()->title(), QString("Servers"));
        // The overlay is up before any event loop has run, so the first load starts with the
        // screen itself.
        QVERIFY(screen->HUD());
        QVERIFY(screen->HUD()->isShowing());
        stage.settle();
        // Twelve servers and the "Load More..." row, whose index is therefore 12.
        QCOMPARE(stage.rows(), 13);
        QCOMPARE(screen->currentPage(), 1);
        QCOMPARE(stage.title(0), QString("Copperfall Keep|Rank: 1 (Raids, Towns)"));
        // A server without properties has an empty description, which leaves the space after the
        // rank.
        QCOMPARE(stage.title(4), QString("Hollow Pines|Rank: 5 "));
        QCOMPARE(stage.title(12), QString("Load More...|"));
        QCOMPARE(screen->navigationItem()->rightBarButtonItem()->systemItem(),
                 BarButtonItem::SystemItem::Refresh);
        QVERIFY(m_log.contains("Parsing data..."));

        const DemoServices::ReceivedRequest sent = m_services->requestsTo("/scrape.php").first();
        QCOMPARE(sent.method, QString("GET"));
        const QString version = BundleInfo::objectForInfoDictionaryKey("CFBundleVersion").toString();
        const QUrlQuery query(sent.query);
        // Page, version, lang and udid. A language sent without encoding would add a fifth item.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 4);
        QCOMPARE(query.queryItemValue("page"), QString("1"));
        QCOMPARE(query.queryItemValue("version", QUrl::FullyDecoded), version);
        // Full decoding is asked for because the default leaves some characters in their encoded
        // form.
        QCOMPARE(query.queryItemValue("lang", QUrl::FullyDecoded), QString("en GB&x=1"));
        QCOMPARE(query.queryItemValue("udid", QUrl::FullyDecoded), Device::identifier());

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QTest::qWait(300);
        QVERIFY(stage.window.grab().save(folder + "/ServersViewController.png"));

        // Row 12 is "Load More...", so this asks for page 2 and does not open a server.
        stage.select(12);
        QVERIFY(m_log.contains("User requested more..."));
        QVERIFY(screen->HUD());
        stage.settle();
        // The second page is appended: 24 servers and the last row, with the first new server now
        // at index 12.
        QCOMPARE(stage.rows(), 25);
        QCOMPARE(screen->currentPage(), 2);
        QCOMPARE(stage.title(12), QString("Copperfall Keep 2|Rank: 13 (Raids, Towns)"));

        screen->navigationItem()->rightBarButtonItem()->trigger();
        // During a refresh the button gives way to a custom view of fixed width; the Refresh item
        // is back once the load has settled.
        QCOMPARE(screen->navigationItem()->rightBarButtonItem()->width(), 100);
        QVERIFY(screen->navigationItem()->rightBarButtonItem()->customView());
        stage.settle();
        // A refresh replaces both pages with the first one, so the count falls from 25 to 13 and
        // paging starts over.
        QCOMPARE(stage.rows(), 13);
        QCOMPARE(screen->currentPage(), 1);
        QCOMPARE(pagesAsked(), (QList<int>{1, 2, 1}));
        QCOMPARE(screen->navigationItem()->rightBarButtonItem()->systemItem(),
                 BarButtonItem::SystemItem::Refresh);
        UserDefaults::standardUserDefaults().removeObjectForKey("AppleLanguages");
    }

    // The current page moves on only when a load succeeds. After two failures it is still 1, so
    // the third try asks for page 2 and not for page 4.
    void failedLoadMoreRepeatsItsPage()
    {
        Stage stage;
        ServersViewController *screen = stage.screen;
        stage.settle();
        // Nothing listens on this port, so the request fails without any HTTP answer.
        useScrapeBase(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(RawHttpServer::closedPort())));
        stage.select(12);
        stage.settle();
        QCOMPARE(screen->navigationItem()->prompt(), QString("Can not refresh at this time"));
        QVERIFY(m_log.contains("Request failed"));
        QCOMPARE(stage.rows(), 13);
        QCOMPARE(screen->currentPage(), 1);
        // One pending call, due in 3000 ms.
        QCOMPARE(promptTimers(screen), QList<int>{3000});
        QCOMPARE(screen->navigationItem()->rightBarButtonItem()->systemItem(),
                 BarButtonItem::SystemItem::Refresh);

        // A second failure starts the three seconds again.
        QTimer *first = screen->findChildren<QTimer *>().last();
        QTest::qWait(50);
        stage.select(12);
        stage.settle();
        QCOMPARE(promptTimers(screen), QList<int>{3000});
        // One timer is pending again, and it is a different object: the old one was replaced and
        // not left to hide the new prompt too early.
        QVERIFY(screen->findChildren<QTimer *>().last() != first);

        useScrapeBase(m_services->baseUrl());
        stage.select(12);
        stage.settle();
        // The two failed tries went to the closed port, so the demo services saw just the first
        // page and the successful retry.
        QCOMPARE(pagesAsked(), (QList<int>{1, 2}));
        QCOMPARE(stage.rows(), 25);

        // Called directly to save the three seconds; it clears the prompt and cancels the pending
        // call as well.
        screen->hidePrompt();
        QVERIFY(screen->navigationItem()->prompt().isNull());
        QVERIFY(promptTimers(screen).isEmpty());
    }

    // The row count tells the cases apart: 13 means that the old list was kept, 2 is one new
    // server with "Load More...", and 0 is an accepted list without servers, which has no "Load
    // More..." row either.
    void badRepliesKeepTheRows_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<bool>("prompt");

        const QString kept = "Copperfall Keep|Rank: 1 (Raids, Towns)";
        // The body would be a valid empty list. With status 200 the last case below accepts it, so
        // here the status alone makes the load fail.
        QTest::newRow("error page") << reply("[{\"Servers\": []}]", 500) << 13 << kept << true;
        QTest::newRow("not JSON") << reply("<html>busy</html>") << 13 << kept << true;
        QTest::newRow("an object") << reply("{\"Servers\": []}") << 13 << kept << true;
        QTest::newRow("empty array") << reply("[]") << 13 << kept << true;
        QTest::newRow("no Servers") << reply("[{}]") << 13 << kept << true;
        QTest::newRow("Servers not an array")
            << reply("[{\"Servers\": {\"rank\": \"1\"}}]") << 13 << kept << true;
        // The number and the text in the list are passed over, and the one object still becomes a
        // row.
        QTest::newRow("entries not objects skipped")
            << reply("[{\"Servers\": [1, \"x\", {\"rank\": \"7\", \"name\": \"Granite\"}]}]") << 2
            << "Granite|Rank: 7 " << false;
        // A number as rank stops the reading of that server at its first field, so the name is
        // lost too. The row still appears, with the two spaces that surround the missing rank.
        QTest::newRow("number rank gives a partial row")
            << reply("[{\"Servers\": [{\"rank\": 7, \"name\": \"Granite\"}]}]") << 2 << "|Rank:  " << false;
        QTest::newRow("empty name") << reply("[{\"Servers\": [{\"rank\": \"2\", \"name\": \"\"}]}]") << 2
                                    << "|Rank: 2 " << false;
        QTest::newRow("no servers") << reply("[{\"Servers\": []}]") << 0 << QString() << false;
    }
    void badRepliesKeepTheRows()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, rows);
        QFETCH(QString, firstRow);
        QFETCH(bool, prompt);
        Stage stage;
        stage.settle();
        RawHttpServer server;
        QVERIFY(server.listen());
        server.setCannedReply(raw);
        // The reply is held back, so the test can first see that the refresh arrived and then let
        // it be answered.
        server.setHolding(true);
        useScrapeBase(server.url(QString()));
        stage.screen->refresh();
        QTRY_COMPARE(server.heldCount(), 1);
        server.releaseAll();
        stage.settle();
        // A bad reply is not asked for again.
        QCOMPARE(server.receivedCount(), 1);
        QCOMPARE(stage.rows(), rows);
        if (rows > 0)
            QCOMPARE(stage.title(0), firstRow);
        QCOMPARE(stage.screen->navigationItem()->prompt().isNull(), !prompt);
        QCOMPARE(stage.screen->navigationItem()->rightBarButtonItem()->systemItem(),
                 BarButtonItem::SystemItem::Refresh);
    }

    void oneLoadAtATime()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        // Set before the Stage exists, so that its first load is already caught and stays open.
        server.setHolding(true);
        server.setCannedReply(reply("[{\"Servers\": [{\"rank\": \"1\", \"name\": \"Held\"}]}]"));
        useScrapeBase(server.url(QString()));
        Stage stage;
        QTRY_COMPARE(server.heldCount(), 1);
        // The first page is not shown yet: "Load More..." cannot be there; asked anyway, it waits.
        stage.screen->refresh();
        QTRY_COMPARE(server.receivedCount(), 2);
        // Two requests have arrived but one is held: the refresh dropped the first load and did
        // not run beside it.
        QTRY_COMPARE(server.heldCount(), 1);
        stage.select(0);
        QTest::qWait(50);
        // The selection made during the load has sent no third request, and the short wait gives
        // one the time to show up.
        QCOMPARE(server.receivedCount(), 2);
        server.releaseAll();
        stage.settle();
        QCOMPARE(stage.rows(), 2);
        // The load that the refresh replaced is not reported as a failure.
        QVERIFY(stage.screen->navigationItem()->prompt().isNull());

        // A screen going away takes its load with it.
        auto *alone = new ServersViewController;
        // Asking for the view is enough to start the load; no window is needed.
        alone->view();
        QTRY_COMPARE(server.heldCount(), 1);
        delete alone;
        // The held request disappears because its connection is closed along with the screen.
        QTRY_COMPARE(server.heldCount(), 0);
    }

    void serverRowOpensItsPage()
    {
        Stage stage;
        stage.settle();
        stage.select(2);
        auto *page = qobject_cast<ServerInfoViewController *>(stage.navigation->topViewController());
        QVERIFY(page);
        // The name keeps its markup characters here; they are not escaped in the model or in the
        // title.
        QCOMPARE(page->server().name(), QString("Brine & <b>Bone</b> <script>x()</script>"));
        QCOMPARE(page->navigationItem()->title(), page->server().name());
    }
};

SLB_WEB_TEST_MAIN(tst_ServersViewController)
#include "tst_ServersViewController.moc"
