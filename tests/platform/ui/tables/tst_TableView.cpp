/*
 * Exercises TableView with a data source that counts what it is asked: reuse of cells, selection,
 * section layout, pinned headers, dragging, the index strip and scrolling to a row. A test fills
 * in a Rows object, connects it to a table and calls show(), whose fixed size of 320 by 416 is
 * what most of the expected numbers rest on. Rows is set as delegate only where selection or
 * header views matter, or where it makes no difference. Contents changed afterwards reach the
 * cells through a reload or a scroll.
 */
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

// A list of numbered rows in any number of sections, counting what the table asks.
class Rows final : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    // One entry for each section, holding its number of rows; the default is a single section of
    // 5,000.
    QList<int> counts{5000};
    QStringList headers;
    QStringList indexTitles;
    int cellRequests = 0;
    int cellsMade = 0;
    QList<IndexPath> selected;
    QHash<int, QWidget *> headerViews;
    bool ownHeaders = false;
    QImage picture;
    bool subtitles = false;
    QString detail;

    int numberOfSectionsInTableView(TableView *) override { return int(counts.size()); }
    // value() gives 0 for a section outside the list, and likewise an empty header title below, so
    // a short list simply means empty or untitled sections.
    int numberOfRowsInSection(TableView *, int section) override { return counts.value(section); }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &path) override
    {
        ++cellRequests;
        TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier("Row");
        if (!cell) {
            // The style is chosen only when a cell is made, so subtitles has to be set before the
            // table first asks for cells.
            cell = new TableViewCell(
                subtitles ? TableViewCell::CellStyle::Subtitle : TableViewCell::CellStyle::Default, "Row");
            // Red, so that a grab tells the subtitle's ink from the black title's.
            if (subtitles)
                cell->detailTextLabel()->setTextColor(Qt::red);
            ++cellsMade;
        }
        // Set on reused cells too, as these still carry the text and picture of the row they
        // showed last.
        cell->textLabel()->setText(QString("Row %1.%2").arg(path.section()).arg(path.row()));
        cell->imageView()->setImage(picture);
        if (subtitles)
            cell->detailTextLabel()->setText(detail);
        return cell;
    }
    QString titleForHeaderInSection(TableView *, int section) override { return headers.value(section); }
    QStringList sectionIndexTitlesForTableView(TableView *) override { return indexTitles; }
    void didSelectRowAtIndexPath(TableView *, const IndexPath &path) override { selected.append(path); }
    qreal heightForHeaderInSection(TableView *, int) override { return ownHeaders ? 30 : -1; }
    QWidget *viewForHeaderInSection(TableView *, int section) override
    {
        if (!ownHeaders)
            return nullptr;
        auto *view = new QWidget;
        view->setObjectName(QString("header%1").arg(section));
        // Replaces the entry of an earlier request, so the hash holds the view made last for the
        // section.
        headerViews.insert(section, view);
        return view;
    }
};

QString rowText(TableViewCell *cell)
{
    // A null cell gives an empty text, so a row that is out of sight fails the comparison instead
    // of crashing the test.
    return cell ? cell->textLabel()->text() : QString();
}

} // namespace

class tst_TableView : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

    static void show(TableView &table)
    {
        table.resize(320, 416);
        table.show();
        // In a helper a failing QVERIFY returns from the helper only: the test is marked as
        // failed, but its remaining lines still run.
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }

private slots:
    void makesCellsOnlyForVisibleRowsAndReusesThem()
    {
        Rows rows;
        TableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        show(table);

        // 416 points of 44-point rows: ten rows in sight, the tenth cut.
        const int visible = int(std::ceil(416.0 / 44));
        QCOMPARE(table.visibleCells().size(), visible);
        QCOMPARE(rows.cellsMade, visible);
        QCOMPARE(rowText(table.cellForRowAtIndexPath(IndexPath::indexPathForRow(0, 0))), QString("Row 0.0"));

        // Scrolling through all 5,000 rows in small steps makes at most one more cell.
        for (qreal y = 0; y <= table.contentHeight(); y += 37)
            table.setContentOffset(qMin(y, table.contentHeight() - table.height()));
        // Between two rows the view touches eleven of them: at offset 37 it spans 37 to 453, from
        // the end of row 0 into row 10, which starts at 440. That is the one cell beyond the ten
        // made at first.
        QVERIFY2(rows.cellsMade <= visible + 1, qPrintable(QString::number(rows.cellsMade)));
        // Steps of 37 are shorter than a row of 44, so no row is jumped over and all 5,000 are
        // asked for at least once.
        QVERIFY(rows.cellRequests > 4999);
        QCOMPARE(table.createdCellCount(), rows.cellsMade);

        const QList<IndexPath> shown = table.indexPathsForVisibleRows();
        QCOMPARE(shown.last(), IndexPath::indexPathForRow(4999, 0));
        QCOMPARE(rowText(table.cellForRowAtIndexPath(shown.last())), QString("Row 0.4999"));
        QVERIFY(table.visibleCells().size() <= visible + 1);
        // Cells that went out of sight wait hidden in the pool, not as extra visible widgets.
        int visibleChildren = 0;
        // The pooled cells are still children of the table, so findChildren() returns them too and
        // only isVisible() tells them apart.
        for (TableViewCell *cell : table.findChildren<TableViewCell *>())
            visibleChildren += cell->isVisible() ? 1 : 0;
        QCOMPARE(visibleChildren, int(table.visibleCells().size()));
    }

    void reloadKeepsPoolAndClearsSelection()
    {
        Rows rows;
        rows.counts = {30};
        TableView table;
        table.setDataSource(&rows);
        show(table);
        const int made = rows.cellsMade;
        table.selectRowAtIndexPath(IndexPath::indexPathForRow(2, 0), false, TableView::ScrollPosition::None);
        QVERIFY(table.cellForRowAtIndexPath(IndexPath::indexPathForRow(2, 0))->isSelected());

        rows.counts = {3};
        table.reloadData();
        // Ten rows shrink to three, so the cells at hand are enough and none may be made.
        QCOMPARE(rows.cellsMade, made);
        QCOMPARE(table.visibleCells().size(), 3);
        QVERIFY(!table.indexPathForSelectedRow().isValid());
        // Row 2 was selected and still exists after the reload, so a reused cell that kept its
        // selected state would show up here.
        for (TableViewCell *cell : table.visibleCells())
            QVERIFY(!cell->isSelected());
        // The pool goes by identifier: cells are waiting under "Row", but they must not be handed
        // out for another name.
        QCOMPARE(table.dequeueReusableCellWithIdentifier("Other"), nullptr);
    }

    // A cell takes its place for a picture given after it was laid out, as a reused one is.
    void picturesOfReusedRowsAreDrawn_data()
    {
        QTest::addColumn<bool>("scroll");
        QTest::newRow("reload") << false;
        QTest::newRow("scroll") << true;
    }
    void picturesOfReusedRowsAreDrawn()
    {
        QFETCH(bool, scroll);
        Rows rows;
        rows.counts = {60};
        TableView table;
        table.setDataSource(&rows);
        show(table);
        // Given only after show(), so the cells have already been laid out without a picture.
        rows.picture = QImage(32, 32, QImage::Format_ARGB32);
        rows.picture.fill(Qt::yellow);
        // Goes to row 20, well past the ten rows in sight, so the rows shown there are filled into
        // reused cells; the reload refills the same rows instead.
        if (scroll)
            table.setContentOffset(20 * 44);
        else
            table.reloadData();
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shot = table.grab().toImage();
        // Only rows that end inside the view are sampled, as the pixel of a cut row could lie
        // outside the shot. The point 16 across and 22 down is halfway down a 44-point row and
        // within the 32-point picture.
        for (TableViewCell *cell : table.visibleCells())
            if (cell->geometry().bottom() < table.height())
                QCOMPARE(shot.pixelColor(cell->x() + 16, cell->y() + 22), QColor(Qt::yellow));
    }

    // Likewise a subtitle given to a reused row that had none gets its line.
    void subtitlesOfReusedRowsAreDrawn()
    {
        Rows rows;
        rows.counts = {60};
        // Must come before show(), while detail is still empty: the cells are then made in the
        // subtitle style but laid out with no subtitle text.
        rows.subtitles = true;
        TableView table;
        table.setDataSource(&rows);
        show(table);
        rows.detail = QStringLiteral("WWWWWWWW");
        table.reloadData();
        QCoreApplication::processEvents();
        const QImage shot = table.grab().toImage();
        for (TableViewCell *cell : table.visibleCells()) {
            if (cell->geometry().bottom() >= table.height())
                continue;
            // The lower half of the row, where its subtitle stands.
            const QRect line(cell->x(), cell->y() + cell->height() / 2, cell->width(), cell->height() / 2);
            int ink = 0;
            for (int y = line.top(); y <= line.bottom(); ++y)
                for (int x = line.left(); x <= line.right(); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    // Adds 1 for a clearly red pixel and 0 otherwise. Black and white both give a
                    // difference of 0, pure red gives 255, and a softened edge such as 255, 128,
                    // 128 gives 127 and still counts.
                    ink += pixel.red() - qMax(pixel.green(), pixel.blue()) > 100;
                }
            QVERIFY2(ink > 20, qPrintable(rowText(cell)));
        }
    }

    void rowHeightChangeMovesTheRowsInSight()
    {
        Rows rows;
        rows.counts = {30};
        TableView table;
        table.setDataSource(&rows);
        show(table);
        QCOMPARE(table.visibleCells().size(), 10);
        table.setRowHeight(60);
        // 416 / 60 is 6.9, so seven rows are touched. No reload is called: setRowHeight() has to
        // lay the rows out by itself.
        QCOMPARE(table.visibleCells().size(), 7);
        QCOMPARE(table.cellForRowAtIndexPath(IndexPath::indexPathForRow(1, 0))->geometry(),
                 QRect(0, 60, 320, 60));
        QCOMPARE(table.contentHeight(), 30 * 60.0);
    }

    void sectionGeometry_data()
    {
        QTest::addColumn<TableView::Style>("style");
        QTest::addColumn<QStringList>("headers");
        // The top of section 1's first row, which takes in all that stands above it: 22 + 132 + 22
        // = 176 with titles, 132 without, and 10 + 132 + 10 + 10 = 162 when grouped.
        QTest::addColumn<qreal>("secondSectionFirstRow");
        // Plain: titled headers are 22 high, untitled ones take no room.
        QTest::newRow("plain titled")
            << TableView::Style::Plain << QStringList{"A", "B"} << qreal(22 + 3 * 44 + 22);
        QTest::newRow("plain untitled") << TableView::Style::Plain << QStringList{} << qreal(3 * 44);
        // Grouped: untitled sections keep a 10-point gap above and below.
        QTest::newRow("grouped untitled")
            << TableView::Style::Grouped << QStringList{} << qreal(10 + 3 * 44 + 10 + 10);
    }
    void sectionGeometry()
    {
        QFETCH(TableView::Style, style);
        QFETCH(QStringList, headers);
        QFETCH(qreal, secondSectionFirstRow);
        Rows rows;
        rows.counts = {3, 4};
        rows.headers = headers;
        TableView table(style);
        // No delegate is set, so the header heights and gaps are the table's own.
        table.setDataSource(&rows);
        show(table);
        QCOMPARE(table.rectForRowAtIndexPath(IndexPath::indexPathForRow(0, 1)).top(), secondSectionFirstRow);
        QCOMPARE(table.numberOfRowsInSection(1), 4);
        const QRectF last = table.rectForRowAtIndexPath(IndexPath::indexPathForRow(3, 1));
        // Looks up the middle of the rectangle just returned, so the way from row to place and the
        // way back must agree.
        QCOMPARE(table.indexPathForRowAtPoint(QPointF(5, last.center().y())),
                 IndexPath::indexPathForRow(3, 1));
        // Section 1 has rows 0 to 3; a row past the end gives an invalid rectangle, not one worked
        // out beyond the list.
        QVERIFY(!table.rectForRowAtIndexPath(IndexPath::indexPathForRow(4, 1)).isValid());

        TableViewCell *first = table.cellForRowAtIndexPath(IndexPath::indexPathForRow(0, 1));
        QVERIFY(first);
        QCOMPARE(first->groupPosition(), style == TableView::Style::Grouped
                                             ? TableViewCell::GroupPosition::First
                                             : TableViewCell::GroupPosition::Plain);
    }

    void plainHeadersStayPinnedUntilPushedAway()
    {
        Rows rows;
        rows.counts = {20, 20};
        // Gives headers of 30 points through the delegate, which is why this test has to set one.
        rows.ownHeaders = true;
        TableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        show(table);
        QCOMPARE(rows.headerViews.value(0)->y(), 0);

        table.setContentOffset(200);
        QPointer<QWidget> header0 = rows.headerViews.value(0);
        // Scrolled along with its rows the header would stand at -200; pinned, it stays at the top
        // as long as its section fills the view.
        QCOMPARE(header0->y(), 0);
        QVERIFY(header0->isVisible());

        // Section 1's header starts at 30 + 20 * 44 = 910; 20 points above it, it pushes
        // section 0's header up by 10.
        table.setContentOffset(910 - 20);
        QCOMPARE(header0->y(), -10);
        QCOMPARE(rows.headerViews.value(1)->y(), 20);
    }

    void tapSelectsAndDragScrolls()
    {
        Rows rows;
        rows.counts = {50};
        TableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        show(table);

        // A tap on a row's label reaches the table through the cell.
        TableViewCell *cell = table.cellForRowAtIndexPath(IndexPath::indexPathForRow(3, 0));
        // The click lands on the label, not on the table, so it tests that the label and the cell
        // let the mouse events through.
        QTest::mouseClick(cell->textLabel(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(rows.selected, QList<IndexPath>{IndexPath::indexPathForRow(3, 0)});
        QCOMPARE(table.indexPathForSelectedRow(), IndexPath::indexPathForRow(3, 0));
        QVERIFY(cell->isSelected());
        QVERIFY(cell->textLabel()->isHighlighted());

        table.deselectRowAtIndexPath(IndexPath::indexPathForRow(3, 0), false);
        QVERIFY(!cell->isSelected());
        QVERIFY(!cell->textLabel()->isHighlighted());

        // A drag scrolls and selects nothing.
        QTest::mousePress(&table, Qt::LeftButton, {}, QPoint(100, 300));
        QTest::mouseMove(&table, QPoint(100, 250));
        QTest::mouseMove(&table, QPoint(100, 200));
        QVERIFY(table.isDragging());
        QTest::mouseRelease(&table, Qt::LeftButton, {}, QPoint(100, 200));
        // Still the one row from the tap: the release at the end of a drag must not count as
        // another.
        QCOMPARE(rows.selected.size(), 1);
        // The pointer went up by 100 points, from 300 to 200, so the list moved at least that far;
        // a list that has gone further is accepted too.
        QVERIFY(table.contentOffset() >= 100);

        // Pulled past the top, the list springs back.
        table.setContentOffset(0);
        QTest::mousePress(&table, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&table, QPoint(100, 150));
        QTest::mouseMove(&table, QPoint(100, 200));
        // An offset below 0 means that the list hangs lower than its top edge while it is held
        // there.
        QVERIFY(table.contentOffset() < 0);
        QTest::mouseRelease(&table, Qt::LeftButton, {}, QPoint(100, 200));
        // The way back is waited for, since it may take some time after the release.
        QTRY_COMPARE(table.contentOffset(), 0.0);
    }

    void indexTitlesJumpToSections()
    {
        Rows rows;
        rows.counts = {10, 10, 10, 10, 10};
        rows.headers = {"A", "B", "C", "D", "E"};
        rows.indexTitles = rows.headers;
        TableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        show(table);

        // Five titles of 16 points, centred in the 416-point strip: "C" is the third.
        QWidget *strip = table.childAt(table.width() - 10, 416 / 2);
        QVERIFY(strip);
        QVERIFY(!qobject_cast<TableViewCell *>(strip));
        // The five titles take 80 points, so they start at (416 - 80) / 2 = 168. Two titles
        // further and half of one more gives 168 + 32 + 8 = 208, the middle of "C".
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, (416 - 80) / 2 + 2 * 16 + 8));
        QCOMPARE(table.contentOffset(), table.rectForSection(2).top());
        QCOMPARE(table.indexPathsForVisibleRows().first().section(), 2);
    }

    void scrollToRow_data()
    {
        QTest::addColumn<TableView::ScrollPosition>("position");
        QTest::addColumn<qreal>("offset");
        // Row 40 spans 1760 to 1804. At the top the offset is 1760; in the middle its centre,
        // 1782, less half the view, 208, gives 1574; at the bottom its end less the view's height
        // gives 1804 - 416 = 1388.
        QTest::newRow("top") << TableView::ScrollPosition::Top << qreal(40 * 44);
        QTest::newRow("middle") << TableView::ScrollPosition::Middle << qreal(40 * 44 + 22 - 208);
        QTest::newRow("bottom") << TableView::ScrollPosition::Bottom << qreal(41 * 44 - 416);
        // The last rows cannot go to the top: the list stops at its end.
        QTest::newRow("none") << TableView::ScrollPosition::None << qreal(41 * 44 - 416);
    }
    void scrollToRow()
    {
        QFETCH(TableView::ScrollPosition, position);
        QFETCH(qreal, offset);
        Rows rows;
        rows.counts = {100};
        TableView table;
        table.setDataSource(&rows);
        show(table);
        // The list starts at offset 0 with row 40 below the view. None moves it only as far as
        // needed to show the row, which gives the same offset as Bottom. Without animation the
        // offset is final when the call returns.
        table.scrollToRowAtIndexPath(IndexPath::indexPathForRow(40, 0), position, false);
        QCOMPARE(table.contentOffset(), offset);
        QVERIFY(table.cellForRowAtIndexPath(IndexPath::indexPathForRow(40, 0)));
    }

    void deadDataSourceIsNotAsked()
    {
        // On the heap, so that it can be destroyed while the table is still alive.
        auto *rows = new Rows;
        rows->counts = {10};
        TableView table;
        table.setDataSource(rows);
        show(table);
        delete rows;
        // The table does not own its data source and has to notice that it is gone. It must then
        // act as if it had none, with no sections and no cells, instead of calling into a deleted
        // object.
        table.reloadData();
        QCOMPARE(table.numberOfSections(), 0);
        QVERIFY(table.visibleCells().isEmpty());
    }
};

QTEST_MAIN(tst_TableView)
#include "tst_TableView.moc"
