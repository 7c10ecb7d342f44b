/*
 * Checks when pulling a table down makes its PullToRefreshHeader ask for a refresh. Rows plays the
 * list screen: it feeds the table, answers the header and counts the refreshes asked for. The
 * header hears of scrolling only when somebody passes it on. In the pull test Rows is not the
 * table's delegate and pull() makes those calls by hand; in the wheel test Rows is the delegate
 * and forwards them itself.
 */
#include "platform/ui/tables/PullToRefreshHeader.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "tests/support/WheelTurn.h"

#include <QtTest>

namespace {
// Thirty rows; like a list screen, it passes the table's scrolls and drag ends on to its header.
class Rows final : public QObject,
                   public TableViewDataSource,
                   public TableViewDelegate,
                   public PullToRefreshHeaderDelegate
{
public:
    int numberOfRowsInSection(TableView *, int) override { return 30; }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &) override
    {
        TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier("Row");
        return cell ? cell : new TableViewCell(TableViewCell::CellStyle::Default, "Row");
    }
    void pullToRefreshHeaderDidTriggerRefresh(PullToRefreshHeader *) override { ++triggered; }
    bool pullToRefreshHeaderDataSourceIsLoading(PullToRefreshHeader *) override { return loading; }
    QDateTime pullToRefreshHeaderDataSourceLastUpdated(PullToRefreshHeader *) override
    {
        // A fixed date lets the test look for 2026 in the header's text, however the rest of the
        // date is written.
        return QDateTime(QDate(2026, 3, 12), QTime(9, 30));
    }

    void scrollViewDidScroll(TableView *tableView) override
    {
        if (header)
            header->scrollViewDidScroll(tableView);
    }
    void scrollViewDidEndDragging(TableView *tableView, bool) override
    {
        if (header)
            header->scrollViewDidEndDragging(tableView);
    }

    int triggered = 0;
    // The answer given when the header asks whether a load is under way; true must keep a long
    // pull from triggering.
    bool loading = false;
    // While this is null the scroll calls go nowhere, so the table can be set up and loaded before
    // it has a header.
    PullToRefreshHeader *header = nullptr;
};
} // namespace

class tst_PullToRefreshHeader : public QObject
{
    Q_OBJECT

    // Drags the list down by the distance and lets go; the list follows half the finger's way.
    static void pull(TableView &table, PullToRefreshHeader &header, int distance, bool release = true)
    {
        QTest::mousePress(&table, Qt::LeftButton, {}, QPoint(160, 20));
        // Moves in steps of 10 and reports each to the header, which reads the new offset and
        // updates its state, as it would during a real drag.
        for (int y = 20; y <= 20 + distance; y += 10) {
            QTest::mouseMove(&table, QPoint(160, y));
            header.scrollViewDidScroll(&table);
        }
        // The button stays down here; the caller has to release it and report the end of the drag.
        if (!release)
            return;
        QTest::mouseRelease(&table, Qt::LeftButton, {}, QPoint(160, 20 + distance));
        header.scrollViewDidEndDragging(&table);
    }

private slots:
    void pullPastTheTriggerRefreshesAndHoldsTheHeaderOpen_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("triggered");
        // At half the finger's way, 200 pulls the list down by about 100 points and the 100 of the
        // next row by about 50, which lie on either side of the trigger.
        QTest::newRow("far enough") << 200 << false << 1;
        QTest::newRow("too short") << 100 << false << 0;
        QTest::newRow("while the list loads") << 200 << true << 0;
    }
    void pullPastTheTriggerRefreshesAndHoldsTheHeaderOpen()
    {
        QFETCH(int, distance);
        QFETCH(bool, loading);
        QFETCH(int, triggered);
        Rows rows;
        rows.loading = loading;
        TableView table;
        table.resize(320, 367);
        table.setDataSource(&rows);
        table.reloadData();
        table.show();
        // Placed at -367, the header ends where the first row begins, so it is out of sight until
        // the list is pulled down.
        auto *header = new PullToRefreshHeader(QRect(0, -367, 320, 367));
        header->setDelegate(&rows);
        header->setTranslator([](const QString &text) { return "T:" + text; });
        table.addSubview(header);
        // The header was built before it had a translator or a delegate, so its texts must not be
        // fixed at construction.
        QCOMPARE(header->statusText(), QString("T:Pull down to refresh..."));
        QVERIFY(header->lastUpdatedText().startsWith("T:Last Updated: "));
        QVERIFY(header->lastUpdatedText().contains("2026"));

        // Stops short of letting go, because the text that asks for the release can only be seen
        // while the button is down.
        pull(table, *header, distance, false);
        QCOMPARE(header->statusText(),
                 QString(triggered ? "T:Release to refresh..." : "T:Pull down to refresh..."));
        QTest::mouseRelease(&table, Qt::LeftButton, {}, QPoint(160, 20 + distance));
        header->scrollViewDidEndDragging(&table);
        // The refresh comes from the end of the drag; passing the trigger only changed the text.
        QCOMPARE(rows.triggered, triggered);
        QCOMPARE(header->state(),
                 triggered ? PullToRefreshHeader::State::Loading : PullToRefreshHeader::State::Normal);
        // The inset of 60 points keeps the header in view while loading; without a refresh the
        // list goes back to its plain top.
        QCOMPARE(table.contentInset().top(), triggered ? 60 : 0);
        if (!triggered)
            return;
        QCOMPARE(header->statusText(), QString("T:Loading..."));
        // A second pull while loading starts nothing.
        pull(table, *header, 200);
        // The count stays at one even though the second pull was as long as the first and Rows
        // still answers that it is not loading: the header's own state holds it back.
        QCOMPARE(rows.triggered, 1);

        header->scrollViewDataSourceDidFinishedLoading(&table);
        QCOMPARE(header->state(), PullToRefreshHeader::State::Normal);
        QCOMPARE(table.contentInset().top(), 0);
        // State and inset change at once, but the list may still be sliding back, so the offset is
        // waited for.
        QTRY_COMPARE(table.contentOffset(), 0.0);
    }

    // A wheel turn or a touchpad swipe up stops at the top of the list, however hard: it never
    // refreshes.
    void wheelAndTouchpadAtTheTopRefreshNothing_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixels");
        // Qt counts wheel angles in eighths of a degree and a usual notch is 120, so this is five
        // notches in one event. A plain wheel gives no pixel distance, unlike the touchpad below.
        QTest::newRow("wheel") << QPoint(0, 5 * 120) << QPoint();
        QTest::newRow("touchpad") << QPoint(0, 400) << QPoint(0, 400);
    }
    void wheelAndTouchpadAtTheTopRefreshNothing()
    {
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixels);
        Rows rows;
        TableView table;
        table.resize(320, 367);
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.reloadData();
        table.show();
        rows.header = new PullToRefreshHeader(QRect(0, -367, 320, 367));
        rows.header->setDelegate(&rows);
        table.addSubview(rows.header);
        QSignalSpy began(&table, &TableView::willBeginDragging);
        QSignalSpy ended(&table, &TableView::didEndDragging);

        // Starts below the top, so that the list really scrolls first and then has turns to spare
        // against its edge.
        table.setContentOffset(100);
        for (int turn = 0; turn < 3; ++turn)
            WheelTurn::at(table, QPoint(160, 100), angle, pixels);
        QCOMPARE(table.contentOffset(), 0.0);
        // Heard as the user's drag, begun and ended.
        QCOMPARE(began.size(), 1);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(rows.triggered, 0);
        QCOMPARE(rows.header->state(), PullToRefreshHeader::State::Normal);
        QCOMPARE(rows.header->statusText(), QString("Pull down to refresh..."));
        QCOMPARE(table.contentInset().top(), 0);
    }
};

QTEST_MAIN(tst_PullToRefreshHeader)
#include "tst_PullToRefreshHeader.moc"
