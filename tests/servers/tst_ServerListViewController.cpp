/*
 * Drives a ServerListViewController inside a window with a navigation stack and checks what it
 * requests, what it keeps and what its table shows. Replies come from demo services started before
 * each test, whose received requests can be inspected, or from a raw loopback server when a test
 * must control the exact bytes or the moment of an answer. Loading the view sends the first
 * request, so overrides and canned replies have to be in place before show(). The helpers then
 * call the screen's own handlers directly, and waitForReplies or a QTRY check runs the event loop
 * until the network has settled.
 */
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/SegmentedControl.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/PullToRefreshHeader.h"
#include "platform/ui/tables/TableView.h"
#include "servers/ServerDetailViewController.h"
#include "servers/ServerFavourites.h"
#include "servers/ServerListViewController.h"
#include "servers/ServerRecord.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/ServerTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/ServerDirectoryService.h"

#include <QtTest>

#include <memory>

using ServerTestSupport::field;

namespace {
// Filters the requests that the demo services recorded, so traffic to other paths does not disturb
// the counts.
const QString ListPath = "/servers/index.json";

// Builds a whole HTTP response by hand. The length is taken from the body in bytes, so a body of
// "{}" is announced as 2. The reason phrase is a filler, as the tests vary only status and body.
QByteArray rawReply(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Wraps the names in the data, resp, servers nesting that the screen reads a page from. Each name
// is passed for both arguments of record(), so a test can recognise a row by the text it supplied.
QByteArray pageBody(const QStringList &names, bool hasMore)
{
    QVariantList servers;
    for (const QString &name : names)
        servers.append(ServerRecord::wrap(ServerTestSupport::record(name, name)));
    return JSONReader::serialize(QVariantMap{
        {"data", QVariantMap{{"resp", QVariantMap{{"servers", servers}, {"has_more", hasMore}}}}}});
}
} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The helpers above the slots are not run by
// themselves.
class tst_ServerListViewController : public QObject
{
    Q_OBJECT

    using Stage = ReferenceTestSupport::ListStage<ServerListViewController>;

    // All three are rebuilt for each test, so recorded requests, favourites and overrides do not
    // carry over. The stage is made by show(), not by init(), which leaves a test room to prepare
    // its server first.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<Stage> m_stage;

    // Valid only after show(), because the stage does not exist before it.
    ServerListViewController *screen() const { return m_stage->screen; }
    TableView *table() const { return screen()->itemsTableView(); }

    // The screen on its stack; its view loads and asks for the found list.
    void show()
    {
        m_stage = std::make_unique<Stage>(new ServerListViewController);
        QVERIFY(screen()->view());
    }
    QList<DemoServices::ReceivedRequest> listRequests() const { return m_services->requestsTo(ListPath); }
    // Counts the last section. The found and submitted lists have a button row in section 0 and
    // servers in section 1, while favourites have a single section, so the last one holds the
    // servers in either layout.
    int rows() const { return table()->numberOfRowsInSection(table()->numberOfSections() - 1); }
    // Asks the screen for a cell directly instead of going through the table, so the row need not
    // be scrolled into view. The caller owns the result, which is why the callers put it in a
    // unique_ptr.
    SCCell *row(int index, int section = 1) const
    {
        return qobject_cast<SCCell *>(
            screen()->cellForRowAtIndexPath(table(), IndexPath::indexPathForRow(index, section)));
    }
    // Reads what the screen would put in a row now. It does not prove that the table has redrawn;
    // drawnTitle is for that.
    QString rowTitle(int index, int section = 1) const
    {
        std::unique_ptr<SCCell> cell(row(index, section));
        return cell->titleLabel()->text();
    }
    // The title that the list draws in a row in sight, the empty text when none shows there.
    QString drawnTitle(int index) const
    {
        // This cell comes from the table and stays with it, so unlike the result of row() it must
        // not be deleted here. The section is fixed at 1, which rules out use with the favourites.
        auto *cell =
            qobject_cast<SCCell *>(table()->cellForRowAtIndexPath(IndexPath::indexPathForRow(index, 1)));
        return cell && cell->titleLabel()->isVisibleTo(&m_stage->window) ? cell->titleLabel()->text()
                                                                         : QString();
    }
    // Calls the selection handler without a mouse event, so a row such as 25 can be tapped while
    // it is out of sight.
    void tap(int index, int section = 1)
    {
        screen()->didSelectRowAtIndexPath(table(), IndexPath::indexPathForRow(index, section));
    }
    // The change handler is called explicitly, so choosing the segment that is already shown still
    // runs it. The favourites test depends on this to have a changed file read again.
    void select(int segment)
    {
        screen()->segmentedControl()->setSelectedSegmentIndex(segment);
        screen()->segmentedControlChanged(screen()->segmentedControl());
    }
    // The count is the total since init(), not the number of new requests: a test passes 1, then
    // 2, then 3.
    void waitForReplies(int count)
    {
        QTRY_COMPARE(listRequests().size(), count);
        // A request is recorded before the screen has dealt with its answer, so the count alone is
        // too early a signal. Waiting for the reload to end and the shared request stack to empty
        // makes the rows ready to check.
        QTRY_VERIFY(!screen()->isReloading() && RequestStackTestSupport::runningProbes() >= 0 &&
                    PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
    }
    // The directory pointed at a loopback server that holds or cans its answers.
    void useRawDirectory(RawHttpServer &raw)
    {
        QVERIFY(raw.listen());
        // The last character, the slash, is cut off because the list path begins with one. The
        // override has to be set before show() and is undone by the BundleInfo reset in cleanup().
        BundleInfo::setOverride("ServerDirectoryBaseURL", raw.url("/").toString().chopped(1));
    }

private slots:
    // Runs before each test and each data row. The environment comes first, so the services start
    // inside it.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_services = ServerTestSupport::startServices();
        QVERIFY(m_services);
    }
    void cleanup()
    {
        // Takes things down in the opposite order to init(). The screen goes first, then the
        // request stack is drained while the services are still there to answer, and the
        // environment goes last.
        m_stage.reset();
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        m_services.reset();
        BundleInfo::reset();
        m_env.reset();
    }

    void loadingAsksForTheFoundListOnlyAndPagesAppend()
    {
        show();
        QCOMPARE(screen()->segmentedControl()->selectedSegmentIndex(), 1);
        QCOMPARE(screen()->navigationItem()->titleView(), screen()->segmentedControl());
        QCOMPARE(rowTitle(0), QString("Finding Servers..."));
        waitForReplies(1);
        const DemoServices::ReceivedRequest first = listRequests().first();
        // The found list, segment 1, is asked for as type 0, and the submitted list, segment 0, as
        // type 1. The numbers of segment and type are therefore crossed.
        QCOMPARE(field(first, "server_type"), QString("0"));
        QCOMPARE(field(first, "page"), QString("0"));
        QCOMPARE(field(first, "return"), QString("25"));
        QCOMPARE(first.header("Authorization"),
                 "Basic " + QByteArray("lorebook-app:quarry-lantern-73").toBase64());
        // A full page of 25 servers plus the "Load More..." row, which sits at index 25 and is the
        // one tapped next.
        QCOMPARE(rows(), 26);
        QCOMPARE(rowTitle(25), QString("Load More..."));
        const QString firstName = rowTitle(0);

        tap(25);
        waitForReplies(2);
        QCOMPARE(field(listRequests().last(), "page"), QString("1"));
        QCOMPARE(screen()->pageNumberAuto(), 1);
        const int found = int(screen()->autoServers()->size());
        // The second page is the last and is not full, so the total lies between one and two
        // pages. With nothing more to fetch the extra row disappears, and the row count equals the
        // server count.
        QVERIFY(found > 25 && found < 50);
        QVERIFY(!screen()->hasMoreLorebookServers());
        QCOMPARE(rows(), found);
        // The first row is unchanged, which shows that page 1 was added behind page 0 and did not
        // replace it.
        QCOMPARE(rowTitle(0), firstName);

        // Pull to refresh: page 0 again, and only that page shown.
        table()->setContentOffset(0);
        // Drags down 240 pixels in steps of 20 with the table at its top. The header has to reach
        // Pulling before the release, since letting go in that state is what starts the load.
        QTest::mousePress(table(), Qt::LeftButton, {}, QPoint(160, 60));
        for (int y = 80; y <= 300; y += 20)
            QTest::mouseMove(table(), QPoint(160, y));
        QCOMPARE(screen()->refreshHeaderView()->state(), PullToRefreshHeader::State::Pulling);
        QCOMPARE(screen()->refreshHeaderView()->statusText(), QString("Release to refresh..."));
        QTest::mouseRelease(table(), Qt::LeftButton, {}, QPoint(160, 300));
        QCOMPARE(screen()->refreshHeaderView()->state(), PullToRefreshHeader::State::Loading);
        QCOMPARE(screen()->refreshHeaderView()->statusText(), QString("Loading..."));
        waitForReplies(3);
        QCOMPARE(field(listRequests().last(), "page"), QString("0"));
        // Back to 26 rows: the refresh dropped page 1 and brought back the "Load More..." row.
        QCOMPARE(rows(), 26);
        QCOMPARE(screen()->refreshHeaderView()->state(), PullToRefreshHeader::State::Normal);
        // An inset left above zero would keep a gap over the list after the header has returned to
        // Normal.
        QCOMPARE(table()->contentInset().top(), 0);
    }

    void segmentsLoadOnceAndFavouritesAreReadEveryTime()
    {
        show();
        waitForReplies(1);
        select(0);
        waitForReplies(2);
        QCOMPARE(field(listRequests().last(), "server_type"), QString("1"));
        QCOMPARE(table()->numberOfSections(), 2);
        select(1);
        select(0);
        // Gives a request that was wrongly started by the switches a chance to go out before the
        // count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(listRequests().size(), 2);

        select(2);
        // Favourites have no button row, so their rows are in section 0 and rowTitle needs the
        // section spelled out.
        QCOMPARE(table()->numberOfSections(), 1);
        QCOMPARE(rowTitle(0, 0), QString("No favorites added"));
        QVERIFY(ServerFavourites::add(ServerTestSupport::record("5", "Ash Keep")));
        // Leaving the segment and coming back makes the screen read the favourites again, so the
        // new entry appears.
        select(1);
        select(2);
        QCOMPARE(rows(), 1);
        QCOMPARE(rowTitle(0, 0), QString("Ash Keep"));
        // A change elsewhere shows at once.
        QVERIFY(ServerFavourites::add(ServerTestSupport::record("6", "Birch Hall")));
        NotificationCenter::defaultCenter().postNotification(ServerFavourites::ChangedNotification);
        QCOMPARE(rows(), 2);
        // Still the two requests of the found and submitted lists: showing favourites does not ask
        // the directory.
        QCOMPARE(listRequests().size(), 2);

        // An unreadable file shows the empty row.
        QVERIFY(TestEnvironment::writeFile(ServerFavourites::path(), "broken"));
        select(2);
        QCOMPARE(rows(), 1);
        QCOMPARE(rowTitle(0, 0), QString("No favorites added"));
    }

    void searchNarrowsTheShownListAndClearingRestoresIt()
    {
        show();
        waitForReplies(1);
        screen()->serverSearchViewControllerDidReceiveSearchParams(nullptr,
                                                                   {{"term", "Forge"}, {"whitelist", true}});
        waitForReplies(2);
        const DemoServices::ReceivedRequest search = listRequests().last();
        QCOMPARE(field(search, "term"), QString("Forge"));
        QCOMPARE(field(search, "show_whitelist"), QString("1"));
        QCOMPARE(field(search, "page"), QString("0"));
        QVERIFY(rows() >= 1 && rows() < 10);
        // Loops over the servers held, not over rows(), so that a "Load More..." row would not be
        // tested for the search term.
        for (int i = 0; i < int(screen()->autoServers()->size()); ++i)
            QVERIFY(rowTitle(i).contains("Forge"));
        {
            std::unique_ptr<SCCell> buttons(row(0, 0));
            QCOMPARE(buttons->buttonOne()->titleForState(Button::Normal), QString("Add Server"));
            QCOMPARE(buttons->buttonTwo()->titleForState(Button::Normal), QString("Clear Search"));
            QCOMPARE(buttons->buttonTwo()->titleColorForState(Button::Normal), QColor(0, 0, 255));
        }

        select(0);
        // The submitted list had not been loaded yet, so selecting it sends a request. The term
        // carries over to it, but the whitelist option is sent for the found list only.
        waitForReplies(3);
        QCOMPARE(field(listRequests().last(), "term"), QString("Forge"));
        QVERIFY(!listRequests().last().body.contains("show_whitelist"));

        screen()->scCellDidPressButtonNumber(nullptr, 2);
        waitForReplies(4);
        QVERIFY(!screen()->searchOptions());
        // Looks at the raw body, so a term sent with an empty value would fail here too.
        QVERIFY(!listRequests().last().body.contains("term"));
        std::unique_ptr<SCCell> buttons(row(0, 0));
        QCOMPARE(buttons->buttonTwo()->titleForState(Button::Normal), QString("Search"));
    }

    void activationReloadsTheShownSegmentFromPageZero()
    {
        show();
        waitForReplies(1);
        tap(25);
        waitForReplies(2);
        // Page 1 was loaded before the activation, so a return to page 0 and 26 rows shows that
        // the list started over and did not just repeat its last request.
        NotificationCenter::defaultCenter().postNotification("ApplicationDidBecomeActive");
        waitForReplies(3);
        QCOMPARE(field(listRequests().last(), "page"), QString("0"));
        QCOMPARE(screen()->pageNumberAuto(), 0);
        QCOMPARE(rows(), 26);
    }

    // Rows cover how the premium flag is read: true and the number 1 count, the text "1" does not.
    // Payment then decides between blue with a flag and orange with a goblet.
    void serverRowsShowPlainNamesInTheirStyle_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QVariantMap>("server");
        QTest::addColumn<int>("cellType");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("icon");
        const QColor blue(0, 0, 255);
        const QColor orange = QColor::fromRgbF(1, 0.5, 0);
        QTest::newRow("premium with payment") << 1 << QVariantMap{{"is_premium", true}, {"has_payment", true}}
                                              << 5 << blue << "premiumflag.png";
        QTest::newRow("premium without payment")
            << 1 << QVariantMap{{"is_premium", 1}} << 5 << orange << "goblet_gold.png";
        QTest::newRow("not premium") << 1 << QVariantMap{{"is_premium", "1"}} << 1 << QColor(Qt::black) << "";
        // The record carries no premium flag at all; being shown among the favourites is enough
        // for the premium style.
        QTest::newRow("a favourite is always premium")
            << 2 << QVariantMap{} << 5 << orange << "goblet_gold.png";
    }
    void serverRowsShowPlainNamesInTheirStyle()
    {
        QFETCH(int, segment);
        QFETCH(QVariantMap, server);
        QFETCH(int, cellType);
        QFETCH(QColor, colour);
        QFETCH(QString, icon);
        // In the running program the name is <b>Miner\'s</b> \Rest. The row must show
        // <b>Miner's</b> Rest: the backslashes go, while the tags stay as literal text and are not
        // rendered.
        const QVariantMap record = ServerTestSupport::record("7", "<b>Miner\\'s</b> \\Rest", server);
        RawHttpServer raw;
        useRawDirectory(raw);
        raw.setHolding(false);
        raw.setCannedReply(rawReply(
            200, JSONReader::serialize(QVariantMap{
                     {"data", QVariantMap{{"resp", QVariantMap{{"servers", QVariantList{ServerRecord::wrap(
                                                                               record)}}}}}}})));
        // The same record is stored as a favourite and served by the directory, so one body can
        // check either segment.
        QVERIFY(ServerFavourites::add(record));
        show();
        // Waits for the directory's answer even when favourites are tested, so that it does not
        // arrive in the middle of the checks.
        QTRY_VERIFY(screen()->autoServers());
        if (segment == 2)
            select(2);
        std::unique_ptr<SCCell> cell(row(0, segment == 2 ? 0 : 1));
        QCOMPARE(cell->cellType(), cellType);
        QCOMPARE(cell->titleLabel()->text(), QString("<b>Miner's</b> Rest"));
        QCOMPARE(cell->titleLabel()->textColor(), colour);
        QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
        // The row that is not premium has no icon name, and its image is left unchecked.
        if (!icon.isEmpty())
            QCOMPARE(cell->iconImageView()->image(), UIImage_Helper::imageNamed(icon));
        QCOMPARE(cell->backgroundColor(), QColor::fromRgbF(1, 1, 1, 0.85));
    }

    void answersThatAreNoPageChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("401") << rawReply(401, "{}");
        // The body is a valid page, so only the status can tell the screen to ignore it.
        QTest::newRow("500") << rawReply(500, pageBody({"X"}, false));
        QTest::newRow("not JSON") << rawReply(200, "<html>busy</html>");
        QTest::newRow("JSON but no object") << rawReply(200, "[]");
        // Announces 100 bytes but carries 4, so the reply can never be complete.
        QTest::newRow("broken off") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"da");
    }
    void answersThatAreNoPageChangeNothing()
    {
        QFETCH(QByteArray, reply);
        RawHttpServer raw;
        useRawDirectory(raw);
        show();
        QTRY_COMPARE(raw.heldCount(), 1);
        const QStringList page0{"A", "B"};
        raw.releaseOne(rawReply(200, pageBody(page0, true)));
        QTRY_VERIFY(screen()->autoServers());
        // Two servers fill rows 0 and 1, which puts "Load More..." at row 2. The tap asks for page
        // 1, and that request gets the bad answer.
        tap(2);
        QTRY_COMPARE(raw.heldCount(), 1);
        raw.releaseOne(reply);
        QTRY_VERIFY(!screen()->isReloading() &&
                    PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCOMPARE(screen()->autoServers()->size(), 2);
        // The page number moves on only when a page has arrived. Raised at the time of asking, it
        // would make the next tap skip page 1.
        QCOMPARE(screen()->pageNumberAuto(), 0);
        QVERIFY(screen()->hasMoreLorebookServers());
        QCOMPARE(rowTitle(2), QString("Load More..."));
        // The next tap asks for the page that failed, not the one after it.
        tap(2);
        QTRY_COMPARE(raw.heldCount(), 1);
        QVERIFY(raw.requestLines().last().startsWith("POST /servers/index.json"));
        raw.releaseOne(rawReply(200, pageBody({"C"}, false)));
        // Three servers and page number 1 show that the repeated request filled in the missing
        // page behind the two already held.
        QTRY_COMPARE(screen()->autoServers()->size(), 3);
        QCOMPARE(screen()->pageNumberAuto(), 1);
    }

    // A refused first load leaves nothing loading: "No Results", whose tap asks for page 0 again.
    void aRefusedFirstLoadShowsNoResultsAndItsTapAsksForPageZero()
    {
        BundleInfo::setOverride("ServerDirectoryPassword", "wrong");
        show();
        // drawnTitle is used here because the point is that the table redraws itself when the load
        // fails; rowTitle would give the new text even if the table had not been refreshed.
        QCOMPARE(drawnTitle(0), QString("Finding Servers..."));
        waitForReplies(1);
        QTRY_COMPARE(drawnTitle(0), QString("No Results"));
        QCOMPARE(rows(), 1);

        // The override changes while the same screen stays open, so the second request succeeds
        // only if the password is looked up again.
        BundleInfo::setOverride("ServerDirectoryPassword", ServerDirectoryService::Password);
        tap(0);
        waitForReplies(2);
        QCOMPARE(field(listRequests().at(1), "page"), QString("0"));
        QTRY_COMPARE(drawnTitle(0),
                     ServerRecord::displayName(ServerRecord::unwrap(screen()->autoServers()->first())));
        QCOMPARE(screen()->pageNumberAuto(), 0);
    }

    // What a first answer that brings no page leaves on the list: only an answer ends the finding.
    void aFirstAnswerWithoutAPage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("500") << rawReply(500, pageBody({"X"}, false)) << "No Results";
        QTest::newRow("not a directory page") << rawReply(200, "<html>busy</html>") << "No Results";
        // No complete answer came, so the list goes on showing the finding text, although the load
        // itself has ended.
        QTest::newRow("broken off") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"da")
                                    << "Finding Servers...";
    }
    void aFirstAnswerWithoutAPage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        RawHttpServer raw;
        useRawDirectory(raw);
        show();
        QTRY_COMPARE(raw.heldCount(), 1);
        raw.releaseOne(reply);
        QTRY_VERIFY(!screen()->isReloading());
        QTRY_COMPARE(drawnTitle(0), shown);
        // Whichever of the two texts is shown, tapping the row must send a second request.
        tap(0);
        QTRY_COMPARE(raw.heldCount(), 1);
        QCOMPARE(raw.receivedCount(), 2);
    }

    void anEmptyPageZeroShowsNoResultsAndItsTapAsksForTheNextPage()
    {
        RawHttpServer raw;
        useRawDirectory(raw);
        show();
        QTRY_COMPARE(raw.heldCount(), 1);
        // The reply has no servers key. It still counts as a page, so the list exists and is
        // empty, which differs from a failed load where no page was accepted.
        raw.releaseOne(rawReply(200, R"({"data":{"resp":{"has_more":true}}})"));
        QTRY_VERIFY(screen()->autoServers());
        QVERIFY(screen()->autoServers()->isEmpty());
        QVERIFY(screen()->hasMoreLorebookServers());
        raw.setHolding(true);
        // Page 0 did arrive, so the tap on "No Results" goes on to page 1; after a failed first
        // load the same row asks for page 0.
        tap(0);
        QTRY_COMPARE(raw.heldCount(), 1);
        // This reply leaves out has_more, which is read as false.
        raw.releaseOne(rawReply(200, R"({"data":{"resp":{"servers":[]}}})"));
        QTRY_COMPARE(screen()->pageNumberAuto(), 1);
        QVERIFY(!screen()->hasMoreLorebookServers());
        QCOMPARE(rows(), 1);
        QCOMPARE(rowTitle(0), QString("No Results"));
    }

    void aReloadSupersedesTheLoadUnderWayAndAMoreTapWaits()
    {
        RawHttpServer raw;
        useRawDirectory(raw);
        show();
        QTRY_COMPARE(raw.heldCount(), 1);
        raw.releaseOne(rawReply(200, pageBody({"A", "B"}, true)));
        QTRY_VERIFY(screen()->autoServers());

        tap(2);
        QTRY_COMPARE(raw.heldCount(), 1);
        // A second tap while page 1 is loading must not send anything. The count of 3 below is
        // page 0, page 1 and the submitted list.
        tap(2);
        select(0);
        select(1);
        QTRY_COMPARE(raw.receivedCount(), 3);
        // The submitted list loads beside it; a reload of the found list drops its page 1.
        screen()->reloadTableViewDataSource();
        QTRY_COMPARE(raw.receivedCount(), 4);
        // Of the four requests, page 0 was answered and the found list's page 1 was dropped by the
        // reload. The two still held are the submitted list and the new page 0.
        QTRY_COMPARE(raw.heldCount(), 2);
        raw.setCannedReply(rawReply(200, pageBody({"Fresh"}, false)));
        raw.releaseAll();
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        // Still four, so finishing these loads did not set off the tap that was ignored earlier.
        QCOMPARE(raw.requestLines().size(), 4);
        QCOMPARE(screen()->pageNumberAuto(), 0);
        QCOMPARE(screen()->autoServers()->size(), 1);
        QCOMPARE(rowTitle(0), QString("Fresh"));
    }

    void aReplyFillsItsOwnListWhateverSegmentIsShown()
    {
        RawHttpServer raw;
        useRawDirectory(raw);
        show();
        QTRY_COMPARE(raw.heldCount(), 1);
        // Both lists are now waiting, the found one asked for first. The replies below are
        // released in that order, while favourites are on screen.
        select(0);
        QTRY_COMPARE(raw.heldCount(), 2);
        select(2);
        raw.releaseOne(rawReply(200, pageBody({"Found"}, false)));
        raw.releaseOne(rawReply(200, pageBody({"Submitted 1", "Submitted 2"}, false)));
        QTRY_VERIFY(screen()->autoServers() && screen()->communityServers());
        QCOMPARE(screen()->autoServers()->size(), 1);
        QCOMPARE(screen()->communityServers()->size(), 2);
        select(0);
        // No wait is needed after the switch, because the submitted list was filled while another
        // segment was shown.
        QCOMPARE(rowTitle(1), QString("Submitted 2"));
    }

    void aServerRowOpensItsDetail()
    {
        show();
        waitForReplies(1);
        // Taken before the tap as the value to compare with: the detail screen must receive the
        // unwrapped record of exactly the row that was tapped.
        const QVariantMap record = ServerRecord::unwrap(screen()->autoServers()->at(3));
        tap(3);
        auto *detail = qobject_cast<ServerDetailViewController *>(m_stage->navigation->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->serverInfo(), record);
        QVERIFY(!detail->isFavourite());
    }

    void screenshotOfTheServerList()
    {
        show();
        waitForReplies(1);
        // Keeps the loading overlay out of the picture. The overlay may also not exist, so null is
        // accepted.
        QTRY_VERIFY(!screen()->hud() || !screen()->hud()->isVisible());
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(m_stage->window.grab().save(folder + "/server_list.png"));
        // A negative offset moves the content down and uncovers the refresh header above the first
        // row. Both pictures are only written to the build directory, not compared with anything.
        table()->setContentOffset(-90);
        QVERIFY(m_stage->window.grab().save(folder + "/server_list_pulled.png"));
    }
};

// Supplies main() with an application object and runs the slots. The moc file has to be included
// after it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_ServerListViewController)
#include "tst_ServerListViewController.moc"
