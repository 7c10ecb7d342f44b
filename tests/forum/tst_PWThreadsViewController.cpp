/*
 * Checks how a topic's thread list loads page after page, opens a thread, recovers from failed or
 * malformed replies and clears its selection. A test stages a screen from threadsOf() and either
 * lets DemoServices answer or calls holdForum() beforehand to decide when and with what each
 * request is answered. Row counts come from the data source and include the "Show More..." row
 * while more pages exist. Unlike the message list, a new page is appended to the rows already
 * there.
 */
#include "forum/PWMessagesViewController.h"
#include "forum/PWThreadsViewController.h"
#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "kit/cells/ChartCell.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"
#include "tests/support/ForumTestSupport.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

namespace {

using Stage = ReferenceTestSupport::ListStage<PWThreadsViewController>;
using ForumTestSupport::topAlert;

QVariantMap topicRecord(const QString &id, const QString &name)
{
    return {{"Topic", QVariantMap{{"id", id}, {"name", name}}}};
}

// The topic must be set before staging, because the first request is built from its id. The id is
// text, so a test can also pass one such as "15 builds".
PWThreadsViewController *threadsOf(const QString &id, const QString &name = "Crafting Questions")
{
    auto *screen = new PWThreadsViewController;
    screen->setTopicInfo(topicRecord(id, name));
    return screen;
}

// Ids and subjects run on from first, so threadRecords(26, 3) continues a page of 25 with threads
// 26 to 28.
QVariantList threadRecords(int first, int count)
{
    QVariantList threads;
    for (int i = first; i < first + count; ++i)
        threads << QVariantMap{{"Thread", QVariantMap{{"id", QString::number(i)},
                                                      {"subject", QStringLiteral("Thread %1").arg(i)}}}};
    return threads;
}

int rows(PWThreadsViewController *screen)
{
    return screen->numberOfRowsInSection(screen->threadsTableView(), 0);
}

// The cell comes straight from the data source and belongs to the caller, so it reflects the
// screen's data and not the selection in the table.
std::unique_ptr<ChartCell> row(PWThreadsViewController *screen, int index)
{
    return std::unique_ptr<ChartCell>(qobject_cast<ChartCell *>(
        screen->cellForRowAtIndexPath(screen->threadsTableView(), IndexPath::indexPathForRow(index, 0))));
}

// The rows in full sight whose title draws no black ink, in a grab of the window: "17 20".
QString rowsWithoutBlackTitles(QWidget *window, TableView *table)
{
    // Let pending layout and paint events run first, so the grab shows the current state of the
    // rows.
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QRect sight(table->mapTo(window, QPoint()), table->size());
    QStringList lit;
    for (const IndexPath &path : table->indexPathsForVisibleRows()) {
        auto *cell = qobject_cast<ChartCell *>(table->cellForRowAtIndexPath(path));
        // Skip rows cut off at an edge: their title may lie outside the visible area, and its
        // missing ink would be mistaken for a light title.
        if (!sight.contains(QRect(cell->mapTo(window, QPoint()), cell->size())))
            continue;
        Label *title = cell->titleLabel();
        const QRect area(title->mapTo(window, QPoint()), title->size());
        // Starts at white and falls to the darkest pixel of the title's area. Black letters bring
        // it close to 0, so the row is left out; if the darkest pixel is 120, no black was drawn
        // and the row number is listed.
        int darkest = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                darkest = qMin(darkest, qGray(shot.pixel(x, y)));
        if (darkest >= 30)
            lit << QString::number(path.row());
    }
    return lit.join(' ');
}

// Calls the selection handler directly and leaves the table's own selection untouched. Tests about
// selection select the row themselves or send a mouse click.
void tap(PWThreadsViewController *screen, int index)
{
    screen->didSelectRowAtIndexPath(screen->threadsTableView(), IndexPath::indexPathForRow(index, 0));
}

} // namespace

class tst_PWThreadsViewController : public QObject
{
    Q_OBJECT

private:
    // Renewed for each test by init() and released last by cleanup().
    std::unique_ptr<TestEnvironment> m_env;
    // Lives for the whole run and serves every test that does not hold the forum.
    std::unique_ptr<DemoServices> m_services;
    // Stays null until holdForum() is called, which answer() relies on.
    std::unique_ptr<RawHttpServer> m_held;

    // Reads the log of DemoServices, so requests sent to the held server do not appear here. The
    // prefix leaves out messages and pictures.
    QStringList threadRequests() const
    {
        QStringList paths;
        for (const DemoServices::ReceivedRequest &r : m_services->requests())
            if (r.path.startsWith("/forum/threads/"))
                paths << r.path;
        return paths;
    }

    void holdForum() { m_held = ForumTestSupport::holdForum(); }
    void answer(const QVariantMap &response)
    {
        ForumTestSupport::answerNext(*m_held, ForumTestSupport::reply(response));
    }

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        ForumTestSupport::start(*m_services);
    }
    void cleanup()
    {
        // Stops the forum support before the held server and the environment are destroyed, the
        // reverse of how they were set up.
        ForumTestSupport::stop();
        m_held.reset();
        m_env.reset();
    }

    void pagesFollowOneAnother()
    {
        Stage stage(threadsOf("12"));
        QCOMPARE(rows(stage.screen), 0);
        QCOMPARE(stage.screen->navigationItem()->title(), QString("Crafting Questions"));
        // The topic has 60 threads in pages of 25, so the rows go from 25 + 1 to 50 + 1 and end at
        // 60, when "Show More..." disappears.
        QTRY_COMPARE(rows(stage.screen), 26);
        QVERIFY(stage.screen->hasMore());
        std::unique_ptr<ChartCell> first = row(stage.screen, 0);
        QCOMPARE(first->cellType(), 0);
        QCOMPARE(first->titleLabel()->text(), QString("How do I light the basalt forge?"));
        QCOMPARE(first->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
        std::unique_ptr<ChartCell> more = row(stage.screen, 25);
        QCOMPARE(more->cellType(), 1);
        QCOMPARE(more->titleLabel()->text(), QString("Show More..."));
        QCOMPARE(more->cellSize(), QSizeF(320, 44));
        QCOMPARE(more->accessoryType(), TableViewCell::AccessoryType::None);
        QCOMPARE(stage.screen->heightForRowAtIndexPath(nullptr, IndexPath::indexPathForRow(25, 0)), 44.0);

        tap(stage.screen, 25);
        QCOMPARE(stage.screen->currentPage(), 1);
        QTRY_COMPARE(rows(stage.screen), 51);
        // Index 25 is the first thread of the second page, which shows that the page was appended
        // after the 25 threads of the first.
        QCOMPARE(KeyPath::text(stage.screen->threads().at(25).toMap(), "Thread/id"), QString("1226"));
        tap(stage.screen, 50);
        QTRY_COMPARE(stage.screen->threads().size(), 60);
        QVERIFY(!stage.screen->hasMore());
        QCOMPARE(rows(stage.screen), 60);
        // Three loads make exactly three requests, in page order and without repeats.
        QCOMPARE(threadRequests(),
                 QStringList({"/forum/threads/index/12/25/0.json", "/forum/threads/index/12/25/1.json",
                              "/forum/threads/index/12/25/2.json"}));
    }

    void idsAreWholeNumbers()
    {
        Stage stage(threadsOf("15 builds"));
        QTRY_COMPARE(rows(stage.screen), 26);
        // Only the leading digits of the id reach the path: "15 builds" asks for topic 15.
        QCOMPARE(threadRequests(), QStringList{"/forum/threads/index/15/25/0.json"});
    }

    void aThreadOpensItsMessages()
    {
        Stage stage(threadsOf("11", "Welcome Hall"));
        QTRY_COMPARE(rows(stage.screen), 7);
        tap(stage.screen, 2);
        auto *messages = qobject_cast<PWMessagesViewController *>(stage.navigation->topViewController());
        QVERIFY(messages);
        // The record of the tapped row is passed on to the message screen, which takes its title
        // from the thread's subject.
        QCOMPARE(KeyPath::text(messages->threadInfo(), "Thread/id"), QString("1103"));
        QCOMPARE(messages->navigationItem()->title(), QString("Lantern recipe not showing"));
    }

    // The page that failed is asked for again, not skipped.
    void aFailedPageLeavesThePageNumber()
    {
        holdForum();
        Stage stage(threadsOf("12"));
        answer({{"threads", threadRecords(1, 25)}, {"has_more", 1}});
        QTRY_COMPARE(rows(stage.screen), 26);

        TableView *table = stage.screen->threadsTableView();
        // tap() does not select anything, so the row is selected here to give the failure a
        // selection to clear.
        table->selectRowAtIndexPath(IndexPath::indexPathForRow(25, 0), false,
                                    TableView::ScrollPosition::None);
        tap(stage.screen, 25);
        ForumTestSupport::answerNext(*m_held, ForumTestSupport::rawReply(500, "<h1>busy</h1>"));
        QTRY_COMPARE(topAlert(), ForumTestSupport::connectionError);
        QCOMPARE(stage.screen->navigationItem()->prompt(), QString("Offline Mode"));
        // The tap had moved the page to 1 and the failure takes it back to 0. Without that the
        // next tap would ask for page 2 and leave a gap of 25 threads.
        QCOMPARE(stage.screen->currentPage(), 0);
        QCOMPARE(rows(stage.screen), 26);
        QVERIFY(!table->indexPathForSelectedRow().isValid());

        tap(stage.screen, 25);
        answer({{"threads", threadRecords(26, 3)}});
        // 25 threads and 3 more make 28; the reply has no has_more, so there is no extra row.
        QTRY_COMPARE(rows(stage.screen), 28);
        QCOMPARE(stage.screen->navigationItem()->prompt(), QString());
        QCOMPARE(stage.screen->currentPage(), 1);
        const QList<QByteArray> lines = m_held->requestLines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).contains("/held/threads/index/12/25/1.json"));
        QVERIFY(lines.at(2).contains("/held/threads/index/12/25/1.json"));
    }

    void oneLoadAtATime()
    {
        holdForum();
        Stage stage(threadsOf("12"));
        answer({{"threads", threadRecords(1, 25)}, {"has_more", 1}});
        QTRY_COMPARE(rows(stage.screen), 26);
        // The second tap and the refresh come while page 1 is still loading and must both be
        // ignored: one request is held and the page number is 1, not 2.
        tap(stage.screen, 25);
        tap(stage.screen, 25);
        stage.screen->refreshThreads();
        QTRY_COMPARE(m_held->heldCount(), 1);
        QCOMPARE(stage.screen->currentPage(), 1);
        m_held->releaseOne(ForumTestSupport::reply({{"threads", threadRecords(26, 25)}, {"has_more", 1}}));
        QTRY_COMPARE(rows(stage.screen), 51);
        // Counts the first page and the one further load, so nothing ignored above was queued and
        // sent later.
        QCOMPARE(m_held->receivedCount(), 2);
    }

    // Only the reply to the request the screen waits for counts.
    void aReplyItDidNotAwaitIsDropped()
    {
        Stage stage(threadsOf("11", "Welcome Hall"));
        QTRY_COMPARE(rows(stage.screen), 7);
        // Its path is that of the screen's own first page, but it is a different request object.
        // It is never sent: the reply is put in by hand and the callbacks are called directly.
        PWHTTPRequest stranger(QUrl("http://127.0.0.1/forum/threads/index/11/25/0.json"));
        stranger.setRawResponseData(ForumTestSupport::reply({{"threads", threadRecords(1, 2)}}));
        stage.screen->requestFinished(&stranger);
        stage.screen->requestFailed(&stranger);
        // Had the reply been taken, its two threads would have changed the seven rows; had the
        // failure been taken, there would be an alert.
        QCOMPARE(rows(stage.screen), 7);
        QCOMPARE(topAlert(), QString());
    }

    // A screen covered by the next one still takes its reply.
    void aCoveredScreenTakesItsReply()
    {
        holdForum();
        Stage stage(threadsOf("12"));
        answer({{"threads", threadRecords(1, 25)}, {"has_more", 1}});
        QTRY_COMPARE(rows(stage.screen), 26);
        tap(stage.screen, 25);
        // Wait for the thread request to arrive before opening a thread, so that it is first in
        // line and releaseOne() answers it and not the message request.
        QTRY_COMPARE(m_held->heldCount(), 1);
        tap(stage.screen, 0);
        QVERIFY(qobject_cast<PWMessagesViewController *>(stage.navigation->topViewController()));
        QTRY_COMPARE(m_held->heldCount(), 2);
        m_held->releaseOne(ForumTestSupport::reply({{"threads", threadRecords(26, 4)}}));
        QTRY_COMPARE(rows(stage.screen), 29);
    }

    void wrongTypesReadAsEmpty_data()
    {
        QTest::addColumn<QVariantMap>("response");
        // The expected count includes "Show More...". Threads given as text together with has_more
        // therefore make one row, although the list itself is empty.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("subject");
        QTest::newRow("threads as a dictionary")
            << QVariantMap{{"threads", threadRecords(1, 1).first()}} << 0 << QString();
        QTest::newRow("threads as text")
            << QVariantMap{{"threads", "many"}, {"has_more", 1}} << 1 << QString();
        QTest::newRow("subject as a number")
            << QVariantMap{{"threads", QVariantList{QVariantMap{{"Thread", QVariantMap{{"subject", 4}}}}}}}
            << 1 << QString();
        QTest::newRow("markup stays text")
            << QVariantMap{{"threads",
                            QVariantList{QVariantMap{{"Thread", QVariantMap{{"subject", "<i>x</i>"}}}}}}}
            << 1 << QString("<i>x</i>");
    }
    void wrongTypesReadAsEmpty()
    {
        QFETCH(QVariantMap, response);
        QFETCH(int, rows);
        QFETCH(QString, subject);
        holdForum();
        Stage stage(threadsOf("12"));
        answer(response);
        // Wait for the load to end before counting. A screen still waiting has 0 rows, which would
        // satisfy the first case before its reply had been read.
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isShowing());
        // The fetched variable rows hides the helper of the same name, so the helper is called
        // with a leading ::.
        QTRY_COMPARE(::rows(stage.screen), rows);
        // With no threads, row 0 is missing or is "Show More...", so there is no subject to
        // compare.
        if (!stage.screen->threads().isEmpty())
            QCOMPARE(row(stage.screen, 0)->titleLabel()->text(), subject);
        QCOMPARE(topAlert(), QString());
    }

    // "Show More..." stays selected until the reply reloads the list; no thread row keeps its light.
    void showMoreLeavesNoThreadLit()
    {
        Stage stage(threadsOf("12"));
        QTRY_COMPARE(rows(stage.screen), 26);
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isVisible());
        TableView *table = stage.screen->threadsTableView();
        // Scroll to the end so that row 25 is on screen; its cell is needed to find the point to
        // click.
        table->setContentOffset(table->contentHeight() - table->height());
        QCoreApplication::processEvents();
        const QRect more = table->cellForRowAtIndexPath(IndexPath::indexPathForRow(25, 0))->geometry();
        // A real click goes through the table's own selection, which tap() would bypass, so the
        // row lights up as it does for a user.
        QTest::mouseClick(table, Qt::LeftButton, {}, more.center());
        QCOMPARE(stage.screen->currentPage(), 1);
        QTRY_COMPARE(rows(stage.screen), 51);
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isVisible());

        // An empty result means that each fully visible title was drawn in black, so the reload
        // left no row looking selected.
        QCOMPARE(rowsWithoutBlackTitles(&stage.window, table), QString());

        // The counter-check: with row 20 selected the helper must report it, which shows that the
        // empty result above was not due to a helper that finds nothing.
        table->selectRowAtIndexPath(IndexPath::indexPathForRow(20, 0), false,
                                    TableView::ScrollPosition::None);
        QCOMPARE(rowsWithoutBlackTitles(&stage.window, table), QString("20"));
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum_threads_reloaded_one_selected.png"));
    }

    void screenshot()
    {
        Stage stage(threadsOf("12"));
        QTRY_COMPARE(rows(stage.screen), 26);
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isVisible());
        // Scrolls to the end so that the picture includes the "Show More..." row; the hud has to
        // be gone first or it would cover the list.
        stage.screen->threadsTableView()->setContentOffset(stage.screen->threadsTableView()->contentHeight() -
                                                           stage.screen->threadsTableView()->height());
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum_threads.png"));
    }
};

// Supplies main(); the moc file follows because the test class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(tst_PWThreadsViewController)
#include "tst_PWThreadsViewController.moc"
