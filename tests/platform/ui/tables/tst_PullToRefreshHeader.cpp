#include "platform/ui/tables/PullToRefreshHeader.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"

#include <QtTest>

namespace {
class Rows final : public QObject, public TableViewDataSource, public PullToRefreshHeaderDelegate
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
        return QDateTime(QDate(2026, 3, 12), QTime(9, 30));
    }

    int triggered = 0;
    bool loading = false;
};
} // namespace

class tst_PullToRefreshHeader : public QObject
{
    Q_OBJECT

    // Drags the list down by the distance and lets go; the list follows half the finger's way.
    static void pull(TableView &table, PullToRefreshHeader &header, int distance, bool release = true)
    {
        QTest::mousePress(&table, Qt::LeftButton, {}, QPoint(160, 20));
        for (int y = 20; y <= 20 + distance; y += 10) {
            QTest::mouseMove(&table, QPoint(160, y));
            header.scrollViewDidScroll(&table);
        }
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
        auto *header = new PullToRefreshHeader(QRect(0, -367, 320, 367));
        header->setDelegate(&rows);
        header->setTranslator([](const QString &text) { return "T:" + text; });
        table.addSubview(header);
        QCOMPARE(header->statusText(), QString("T:Pull down to refresh..."));
        QVERIFY(header->lastUpdatedText().startsWith("T:Last Updated: "));
        QVERIFY(header->lastUpdatedText().contains("2026"));

        pull(table, *header, distance, false);
        QCOMPARE(header->statusText(),
                 QString(triggered ? "T:Release to refresh..." : "T:Pull down to refresh..."));
        QTest::mouseRelease(&table, Qt::LeftButton, {}, QPoint(160, 20 + distance));
        header->scrollViewDidEndDragging(&table);
        QCOMPARE(rows.triggered, triggered);
        QCOMPARE(header->state(),
                 triggered ? PullToRefreshHeader::State::Loading : PullToRefreshHeader::State::Normal);
        QCOMPARE(table.contentInset().top(), triggered ? 60 : 0);
        if (!triggered)
            return;
        QCOMPARE(header->statusText(), QString("T:Loading..."));
        // A second pull while loading starts nothing.
        pull(table, *header, 200);
        QCOMPARE(rows.triggered, 1);

        header->scrollViewDataSourceDidFinishedLoading(&table);
        QCOMPARE(header->state(), PullToRefreshHeader::State::Normal);
        QCOMPARE(table.contentInset().top(), 0);
        QTRY_COMPARE(table.contentOffset(), 0.0);
    }
};

QTEST_MAIN(tst_PullToRefreshHeader)
#include "tst_PullToRefreshHeader.moc"
