/*
 * Checks ChartCell, a table cell whose type number decides which subviews show, where they lie and
 * how they look, and the drawing hook of PWTableViewCell. Most tests set a type on a single cell
 * and read back its geometry, texts, fonts or colours. Others put cells into a real TableView and
 * judge the grabbed pixels, because reuse and selection show their effect there. The helpers at
 * the top serve the rows, record button presses and measure the colours drawn. The last test saves
 * a picture of types 0 to 11 for the eye.
 */
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/ChartCell.h"
#include "kit/cells/PWTableViewCell.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/tables/TableView.h"
#include "tests/support/DrawnText.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QTextDocument>
#include <QtTest>

#include <functional>

using Frames = QMap<QString, QRect>;

namespace {

// Names the cell's subviews for the data rows. The entries starting with "own" are reached through
// imageView(), textLabel() and detailTextLabel(). QMap walks its keys in sorted order, so lists of
// shown views must be written alphabetically to compare equal.
QMap<QString, QWidget *> subviews(ChartCell &cell)
{
    return {
        {"image", cell.remoteImage()},  {"title", cell.titleLabel()},  {"desc", cell.descLabel()},
        {"amount", cell.amountLabel()}, {"date", cell.dateLabel()},    {"dateTitle", cell.dateLabelTitle()},
        {"text", cell.textView()},      {"one", cell.buttonOne()},     {"two", cell.buttonTwo()},
        {"ownImage", cell.imageView()}, {"ownText", cell.textLabel()}, {"ownDetail", cell.detailTextLabel()}};
}

class Recorder final : public QObject, public ChartCellDelegate
{
public:
    // Button numbers in the order they were pressed.
    QList<int> presses;
    void chartCellDidPressButtonNumber(ChartCell *, int buttonNumber) override
    {
        presses.append(buttonNumber);
    }
};

// Overrides the drawing hook to note the rectangles it is given and to paint them in one plain
// colour that a test can look for.
class DrawingCell final : public PWTableViewCell
{
public:
    DrawingCell() : PWTableViewCell(CellStyle::Default, "Drawn") {}
    QList<QRect> drawn;
    void drawContentView(const QRect &rect) override
    {
        drawn.append(rect);
        // A widget can be painted on only during its own paint event, so the hook has to be called
        // from the content view's painting.
        QPainter painter(contentView());
        painter.fillRect(rect, Qt::darkGreen);
    }
};

struct Row
{
    int type;
    qreal height;
    std::function<void(ChartCell *)> fill;
};

// Serves a fixed list of rows in one section, with a new cell for each request. The other data
// source below does the opposite and reuses its cells.
class Gallery final : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    explicit Gallery(QList<Row> rows) : m_rows(std::move(rows)) {}
    int numberOfRowsInSection(TableView *, int) override { return int(m_rows.size()); }
    QString titleForHeaderInSection(TableView *, int) override { return "Chart cell types 0 to 11"; }
    qreal heightForRowAtIndexPath(TableView *, const IndexPath &path) override
    {
        return m_rows.at(path.row()).height;
    }
    TableViewCell *cellForRowAtIndexPath(TableView *, const IndexPath &path) override
    {
        // A fresh cell per row, so that each row shows its own type as it comes.
        auto *cell = new ChartCell(TableViewCell::CellStyle::Default, "Gallery");
        const Row &row = m_rows.at(path.row());
        // The size is set twice on purpose. Types 1 and 6 centre their title in the size known
        // when the type is set, while the text view of type 3 follows a size set after the type.
        cell->setCellSize(QSizeF(320, row.height));
        cell->setCellType(row.type);
        cell->setCellSize(QSizeF(320, row.height));
        row.fill(cell);
        return cell;
    }

private:
    QList<Row> m_rows;
};

// Thirty rows of reused type-11 cells, whose title is black and description (65, 65, 65) when unlit.
class ReusedRows final : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    // Thirty rows of 60 make 1800 pixels, far more than the table of 416 used below, so scrolling
    // makes cells come back for other rows.
    int numberOfRowsInSection(TableView *, int) override { return 30; }
    qreal heightForRowAtIndexPath(TableView *, const IndexPath &) override { return 60; }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &path) override
    {
        auto *cell = qobject_cast<ChartCell *>(tableView->dequeueReusableCellWithIdentifier("Cell"));
        if (!cell)
            cell = new ChartCell(TableViewCell::CellStyle::Subtitle, "Cell");
        // The type is set at every request, for new and reused cells alike; the colours a
        // selection left behind must be gone after this and the table's own calls.
        cell->setCellType(11);
        cell->titleLabel()->setText(QString("Thread %1").arg(path.row()));
        cell->descLabel()->setText("Northern caves");
        return cell;
    }
};

// The darkest and the lightest pixel that a label draws in a grab of the table.
QPair<QColor, QColor> inkRange(const QImage &shot, TableView *table, QWidget *label)
{
    // The label's rectangle is moved into the table's coordinates and clipped to the picture. A
    // label with no pixel in it leaves the start values, white as darkest and black as lightest,
    // which misdrawnRows() then reports as wrong.
    const QRect area = QRect(label->mapTo(table, QPoint()), label->size()) & shot.rect();
    QColor darkest(Qt::white);
    QColor lightest(Qt::black);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qGray(c.rgb()) < qGray(darkest.rgb()))
                darkest = c;
            if (qGray(c.rgb()) > qGray(lightest.rgb()))
                lightest = c;
        }
    return {darkest, lightest};
}

// Allows a difference of 8 in each channel, because thin, smoothed letters may not reach the full
// ink colour: 65 matches 73 but not 74.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// Each row in sight as drawn: its title ink black or white as it should be, its description ink
// (65, 65, 65) when unlit. Empty when all rows are right.
QString misdrawnRows(TableView *table, int selectedRow)
{
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shot = table->grab().toImage();
    QStringList wrong;
    for (const IndexPath &path : table->indexPathsForVisibleRows()) {
        // The cell taken from the table supplies the position of the labels; the colours come from
        // the picture, so what counts is what was really painted.
        auto *cell = qobject_cast<ChartCell *>(table->cellForRowAtIndexPath(path));
        const auto title = inkRange(shot, table, cell->titleLabel());
        const auto desc = inkRange(shot, table, cell->descLabel());
        // Passing -1 means that no row is selected, since no row has that number.
        const bool lit = path.row() == selectedRow;
        // Lit text is light, so its lightest pixel is its ink. Unlit text is dark, so there the
        // darkest pixel counts.
        const bool right = lit ? near(title.second, Qt::white) && near(desc.second, Qt::white)
                               : near(title.first, Qt::black) && near(desc.first, Color::fromRGB(65, 65, 65));
        if (!right)
            wrong << QString("row %1: title ink %2, description ink %3")
                         .arg(path.row())
                         .arg((lit ? title.second : title.first).name(),
                              (lit ? desc.second : desc.first).name());
    }
    // Returning the faults as text lets a failing QCOMPARE with an empty string print the rows and
    // colours concerned.
    return wrong.join("; ");
}

} // namespace

class tst_ChartCell : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void typesShowAndPlaceTheirSubviews_data()
    {
        // The columns are the type, the names of the views not hidden, and the frames to check. A
        // view may be listed as shown without a frame, as the title of type 5 is; its position is
        // then not tested.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<Frames>("frames");

        // Frames shared by several types. The picture is 109 by 86 at the left edge, and title and
        // description start at x = 128 beside it.
        const QRect picture(10, 0, 109, 86);
        const QRect title(128, 10, 160, 20);
        const QRect desc(128, 30, 150, 150);
        QTest::newRow("0 thread") << 0 << QStringList{"title"} << Frames{{"title", {25, 10, 250, 22}}};
        // The title is centred in the cell height of 44: (44 - 22) / 2 = 11.
        QTest::newRow("1 show more") << 1 << QStringList{"title"} << Frames{{"title", {25, 11, 250, 22}}};
        QTest::newRow("2 picture") << 2 << QStringList{"desc", "image", "title"}
                                   << Frames{{"image", picture}, {"title", title}, {"desc", desc}};
        QTest::newRow("3 message") << 3 << QStringList{"desc", "image", "one", "text", "title"}
                                   << Frames{{"image", {10, 0, 60, 60}},
                                             {"title", {125, 5, 180, 20}},
                                             {"text", {70, 10, 240, 100}},
                                             {"one", {78, 5, 43, 21}},
                                             {"desc", {128, 30, 150, 50}}};
        QTest::newRow("4 location") << 4 << QStringList{"amount", "desc", "image", "title"}
                                    << Frames{{"image", picture},
                                              {"title", title},
                                              {"desc", {180, 32, 150, 15}},
                                              {"amount", {128, 32, 75, 15}}};
        QTest::newRow("5 buy") << 5 << QStringList{"desc", "image", "one", "title"}
                               << Frames{{"image", picture}, {"desc", desc}, {"one", {255, 8, 50, 21}}};
        // Centred as well, with a taller title: (44 - 38) / 2 = 3.
        QTest::newRow("6 next page") << 6 << QStringList{"title"} << Frames{{"title", {10, 3, 300, 38}}};
        QTest::newRow("7 picture and title") << 7 << QStringList{"image", "title"}
                                             << Frames{{"image", picture}, {"title", {128, 23, 160, 20}}};
        QTest::newRow("8 likes") << 8 << QStringList{"amount", "desc", "image", "one", "title", "two"}
                                 << Frames{{"title", {128, 8, 160, 20}},
                                           {"desc", {128, 18, 150, 50}},
                                           {"amount", {232, 62, 75, 15}},
                                           {"one", {128, 60, 44, 21}},
                                           {"two", {177, 60, 53, 21}}};
        QTest::newRow("9 share") << 9 << QStringList{"desc", "image", "one", "title"}
                                 << Frames{{"image", {10, 0, 109, 66}},
                                           {"title", {128, 8, 160, 20}},
                                           {"desc", {128, 18, 130, 50}},
                                           {"one", {260, 40, 43, 19}}};
        // The one type in this table that also shows the view behind imageView(), listed as
        // "ownImage".
        QTest::newRow("10 dated") << 10 << QStringList{"amount", "date",     "dateTitle", "desc",
                                                       "image",  "ownImage", "title"}
                                  << Frames{{"title", {128, 4, 160, 40}},
                                            {"desc", {180, 44, 150, 15}},
                                            {"amount", {128, 44, 75, 15}},
                                            {"date", {180, 58, 150, 15}},
                                            {"dateTitle", {128, 58, 75, 15}}};
        QTest::newRow("11 value") << 11 << QStringList{"amount", "desc", "title"}
                                  << Frames{{"title", {20, 10, 280, 20}},
                                            {"desc", {20, 30, 280, 30}},
                                            {"amount", {20, 10, 260, 42}}};
        // Numbers outside the known types, above or below, fall back to picture, title and
        // description, but with a description 50 high instead of the 150 of type 2.
        QTest::newRow("12 unknown") << 12 << QStringList{"desc", "image", "title"}
                                    << Frames{{"image", picture},
                                              {"title", title},
                                              {"desc", {128, 30, 150, 50}}};
        QTest::newRow("-1 unknown") << -1 << QStringList{"desc", "image", "title"}
                                    << Frames{{"image", picture}, {"title", title}};
    }
    void typesShowAndPlaceTheirSubviews()
    {
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(Frames, frames);
        ChartCell cell(TableViewCell::CellStyle::Subtitle, "Cell");
        // The size must come before the type, or the centred titles of types 1 and 6 would land at
        // y = 10.
        cell.setCellSize(QSizeF(320, 44));
        cell.setCellType(type);
        QCOMPARE(cell.cellType(), type);
        QStringList visible;
        const auto views = subviews(cell);
        // The cell is never shown on screen, so isVisible() would be false for all its children.
        // isHidden() tells whether a view itself was hidden.
        for (auto it = views.begin(); it != views.end(); ++it)
            if (!it.value()->isHidden())
                visible << it.key();
        QCOMPARE(visible, shown);
        for (auto it = frames.begin(); it != frames.end(); ++it)
            QCOMPARE(views.value(it.key())->geometry(), it.value());
    }

    void typesSetTheirFixedTexts()
    {
        // One cell goes through types 4, 5, 8 and 10 in turn, so each type has to put its own
        // texts over those of the one before.
        ChartCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.setCellType(4);
        QCOMPARE(cell.amountLabel()->text(), QString("Location:"));
        QCOMPARE(cell.amountLabel()->textColor(), Color::fromRGB(0, 69, 118));
        cell.setCellType(5);
        QCOMPARE(cell.buttonOne()->titleForState(Button::Normal), QString("Buy"));
        // The cap width is the left part of the background picture that keeps its shape when the
        // rest is stretched to the button's width.
        QCOMPARE(cell.buttonOne()->backgroundImageForState(Button::Normal).leftCapWidth(), 7);
        cell.setCellType(8);
        QCOMPARE(cell.amountLabel()->text(), QString("0 likes"));
        QCOMPARE(cell.buttonTwo()->backgroundImageForState(Button::Normal).leftCapWidth(), 22);
        cell.setCellType(10);
        QCOMPARE(cell.dateLabelTitle()->text(), QString("Date:"));
        QCOMPARE(cell.titleLabel()->numberOfLines(), 2);
        QCOMPARE(Font::pointSize(cell.titleLabel()->font()), 16.0);
    }

    void centredTitlesNeedASize_data()
    {
        QTest::addColumn<int>("type");
        // A height of 0 stands for a cell that was never given a size; the test then skips
        // setCellSize().
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QRect>("title");
        // Without a size there is nothing to centre in, so types 1 and 6 both fall back to y = 10.
        QTest::newRow("1 unsized") << 1 << 0.0 << QRect(25, 10, 250, 22);
        QTest::newRow("1 in 44") << 1 << 44.0 << QRect(25, 11, 250, 22);
        QTest::newRow("6 unsized") << 6 << 0.0 << QRect(10, 10, 300, 38);
        QTest::newRow("6 in 44") << 6 << 44.0 << QRect(10, 3, 300, 38);
        // In a height of 100 the title of type 6 starts at (100 - 38) / 2 = 31.
        QTest::newRow("6 in 100") << 6 << 100.0 << QRect(10, 31, 300, 38);
    }
    void centredTitlesNeedASize()
    {
        QFETCH(int, type);
        QFETCH(qreal, height);
        QFETCH(QRect, title);
        ChartCell cell(TableViewCell::CellStyle::Default, "Cell");
        if (height > 0)
            cell.setCellSize(QSizeF(320, height));
        cell.setCellType(type);
        QCOMPARE(cell.titleLabel()->geometry(), title);
    }

    void cellSizeMovesOnlyAMessageText()
    {
        ChartCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.setCellType(3);
        cell.setCellSize(QSizeF(320, 57));
        QCOMPARE(cell.cellSize(), QSizeF(320, 57));
        // Type 3 first places the text view at (70, 10) with a height of 100. A later size moves
        // it down to y = 20 and gives it the cell's height, 57.
        QCOMPARE(cell.textView()->geometry(), QRect(70, 20, 240, 57));

        ChartCell other(TableViewCell::CellStyle::Default, "Cell");
        other.setCellType(2);
        other.setCellSize(QSizeF(320, 57));
        QCOMPARE(other.cellSize(), QSizeF(320, 57));
        // Other types store the size but leave the text view where it was, here with no height at
        // all.
        QCOMPARE(other.textView()->geometry(), QRect(60, 10, 250, 0));
    }

    // What a type does not set stays as the last layout left it.
    void layoutsKeepWhatTheyDoNotSet()
    {
        ChartCell cell(TableViewCell::CellStyle::Default, "Cell");
        // Type 8 shows both buttons and the amount, which type 0 does not use. They must be hidden
        // again when a cell changes from one to the other.
        cell.setCellType(8);
        cell.setCellType(0);
        QVERIFY(cell.buttonOne()->isHidden());
        QVERIFY(cell.buttonTwo()->isHidden());
        QVERIFY(cell.amountLabel()->isHidden());
        QCOMPARE(Font::pointSize(cell.titleLabel()->font()), 17.0);
        QVERIFY(cell.titleLabel()->font().bold());

        // The same kind of change from a message to a next page row: the picture goes and the
        // title ends at 16 points, not at the 17 of type 0.
        cell.setCellType(3);
        cell.setCellType(6);
        QCOMPARE(Font::pointSize(cell.titleLabel()->font()), 16.0);
        QVERIFY(cell.remoteImage()->isHidden());
    }

    void highlightAndSelection()
    {
        ChartCell list(TableViewCell::CellStyle::Default, "Cell");
        list.setCellType(8);
        // The description starts in type 8's own grey, (67, 66, 66).
        QCOMPARE(list.descLabel()->textColor(), Color::fromRGB(67, 66, 66));
        list.setHighlighted(true, false);
        QCOMPARE(list.titleLabel()->textColor(), QColor(Qt::white));
        QCOMPARE(list.descLabel()->textColor(), QColor(Qt::white));
        QVERIFY(list.isHighlighted());
        list.setSelected(false, false);
        QCOMPARE(list.titleLabel()->textColor(), QColor(Qt::black));
        // Unselecting does not bring back the type's own grey but the common unlit colour, (65,
        // 65, 65), and the title becomes black.
        QCOMPARE(list.descLabel()->textColor(), Color::fromRGB(65, 65, 65));

        ChartCell message(TableViewCell::CellStyle::Default, "Cell");
        message.setCellType(3);
        message.setHighlighted(true, false);
        // Type 3 refuses the highlight: neither the flag nor the title colour changes. A selection
        // still lights its title, as the last check shows.
        QVERIFY(!message.isHighlighted());
        QCOMPARE(message.titleLabel()->textColor(), QColor(Qt::black));
        message.setSelected(true, false);
        QCOMPARE(message.titleLabel()->textColor(), QColor(Qt::white));
    }

    // A lit cell that the table takes back (on a reload, or when its row scrolls away) shows
    // unlit on the next row it serves, unless that row is selected.
    void reusedCellsShowUnlitUnlessTheirRowIsSelected_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("reload") << true;
        QTest::newRow("scrolled away and back") << false;
    }
    void reusedCellsShowUnlitUnlessTheirRowIsSelected()
    {
        QFETCH(bool, reload);
        // Declared before the table, so the data source is destroyed after the table that uses it.
        ReusedRows rows;
        TableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        // A height of 416 shows six whole rows of 60 and part of a seventh, so rows 2 and 4 are
        // both in sight at offset 0.
        table.resize(320, 416);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.selectRowAtIndexPath(IndexPath::indexPathForRow(2, 0), false, TableView::ScrollPosition::None);
        QCOMPARE(misdrawnRows(&table, 2), QString());

        if (reload) {
            table.reloadData();
            // A reload drops the selection, so the cell that was lit has to serve its next row
            // unlit. Selecting row 4 afterwards shows that lighting still works on cells that were
            // taken back.
            QCOMPARE(misdrawnRows(&table, -1), QString());
            table.selectRowAtIndexPath(IndexPath::indexPathForRow(4, 0), false,
                                       TableView::ScrollPosition::None);
            QCOMPARE(misdrawnRows(&table, 4), QString());
        } else {
            // Offset 300 puts row 5 at the top, since 300 / 60 = 5. Row 2 keeps its selection out
            // of sight, so none of the visible rows may be lit.
            table.setContentOffset(300);
            QCOMPARE(misdrawnRows(&table, 2), QString());
            table.setContentOffset(0);
            // Back at the top, row 2 must be lit again, whichever cell now serves it, and its
            // neighbours must not be.
            QCOMPARE(misdrawnRows(&table, 2), QString());
        }
    }

    void buttonsReportTheirTags()
    {
        QStringList log;
        // The sink writes into a local list, so the previous one is put back before the test ends.
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log << line; });
        ChartCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.setCellType(8);
        // Without a delegate a press is not passed on but leaves one line in the log, naming the
        // button's tag.
        cell.buttonTwo()->click();
        QCOMPARE(log, QStringList{"Button press failed for tag 2, did not implement "
                                  "'ChartCell:didPressButtonNumber:'"});
        {
            // The inner block ends the recorder's life while the cell still lives. With the
            // recorder in place, presses go to it and nothing is logged.
            Recorder recorder;
            cell.setDelegate(&recorder);
            cell.buttonOne()->click();
            cell.buttonTwo()->click();
            QCOMPARE(recorder.presses, QList<int>({1, 2}));
        }
        // The delegate is not owned; once gone it hears nothing.
        cell.buttonOne()->click();
        // The press after the recorder's end is logged like the first one, so there are two lines.
        // The cell must have noticed that its delegate was destroyed.
        QCOMPARE(log.size(), 2);
        Log::setSink(previous);
    }

    void textHeightIsWhatAFreshCellsTextViewTakes()
    {
        const QString text =
            "A forge on stone lights with one ember and keeps going through the night. It took "
            "three burned huts to learn that.\nSecond line.";
        ChartCell cell(TableViewCell::CellStyle::Default, "");
        cell.textView()->setText(text);
        QTextDocument *document = cell.textView()->document();
        // Wraps the text at the width of the cell's text view, so that the document's height is
        // the height the text takes there.
        document->setTextWidth(cell.textView()->width());
        // The static method must give the same height as a real text view, because callers use it
        // without having a cell, for instance to work out a size for setCellSize().
        QCOMPARE(ChartCell::textViewContentHeight(text), document->size().height());
        QVERIFY(ChartCell::textViewContentHeight(text) > ChartCell::textViewContentHeight("One line"));
    }

    // A tier's title that would run under its "Buy" button ends before it, cut with an ellipsis;
    // the frames stay, and a title with room, or a layout without a button on its line, is whole.
    void titleEndsBeforeAButtonOnItsLine_data()
    {
        // The types are set one after the other on the same cell; {5, 2} stands for a tier row
        // that is reused without its button.
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("cut");
        QTest::newRow("tier title past the button") << QList<int>{5} << "Guest Member" << true;
        QTest::newRow("tier title with room") << QList<int>{5} << "VIP Member" << false;
        QTest::newRow("tier row reused without a button") << QList<int>{5, 2} << "Guest Member" << false;
    }

    void titleEndsBeforeAButtonOnItsLine()
    {
        QFETCH(QList<int>, types);
        QFETCH(QString, title);
        QFETCH(bool, cut);
        ChartCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.resize(320, 90);
        for (int type : types)
            cell.setCellType(type);
        // The font comes after the types, since a type may set one of its own. The width of the
        // text, and so the cut, depends on it.
        cell.titleLabel()->setFont(Font::boldSystemFontOfSize(16));
        cell.titleLabel()->setText(title);
        // The title's frame runs from x = 128 to 288, while the button starts at 255. The text
        // therefore has 127 of its 160 pixels to itself, and it is the drawing that ends early,
        // not the frame that shrinks.
        QCOMPARE(cell.titleLabel()->geometry(), QRect(128, 10, 160, 20));

        // Lists the texts the label really draws; value(0) is an empty string if there are none.
        const QStringList drawn = DrawnText::of(cell.titleLabel());
        QCOMPARE(drawn.value(0) == title, !cut);
        // U+2026 is the single ellipsis character, not three dots.
        if (cut)
            QVERIFY2(drawn.value(0).endsWith(QChar(0x2026)), qPrintable(drawn.value(0)));
        const QImage ink = cell.titleLabel()->grab().toImage();
        // Finds the last column with dark ink: x only grows, so the final assignment wins. The
        // alpha test is needed because a transparent pixel can have a grey value of 0 and would
        // pass for black.
        int inkEnd = -1;
        for (int x = 0; x < ink.width(); ++x)
            for (int y = 0; y < ink.height(); ++y)
                if (qGray(ink.pixel(x, y)) < 128 && qAlpha(ink.pixel(x, y)) > 128)
                    inkEnd = x;
        // From the label's coordinates to the cell's, so that it can be compared with the button's
        // position.
        inkEnd += cell.titleLabel()->x();
        if (!cell.buttonOne()->isHidden()) {
            QCOMPARE(cell.buttonOne()->geometry(), QRect(255, 8, 50, 21));
            QVERIFY2(inkEnd < cell.buttonOne()->x(), qPrintable(QString::number(inkEnd)));
        } else {
            // Without a button the whole title is drawn and reaches past x = 255, over the place
            // where the button would be.
            QVERIFY2(inkEnd >= 255, qPrintable(QString::number(inkEnd)));
        }
    }

    void drawingViewCoversTheCellAndDrawsThroughTheHook()
    {
        DrawingCell cell;
        cell.resize(320, 60);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        QCOMPARE(cell.contentView()->geometry(), QRect(0, 0, 320, 60));
        // The drawing view lies over the whole cell, so mouse events have to pass through it to
        // reach what is below.
        QVERIFY(cell.contentView()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Painting comes with a later event, hence the wait. The list is then cleared, so that the
        // next entry can only come from a new painting, the one setNeedsDisplay() asks for.
        QTRY_VERIFY(!cell.drawn.isEmpty());
        cell.drawn.clear();
        cell.setNeedsDisplay();
        QTRY_VERIFY(!cell.drawn.isEmpty());
        // A point far to the right shows that the hook's painting reaches across the cell.
        QCOMPARE(cell.grab().toImage().pixelColor(300, 30), QColor(Qt::darkGreen));
    }

    void galleryOfTheTwelveLayouts()
    {
        const QString lorem =
            "Put the forge on stone, never on planks; then it lights with one ember and keeps "
            "going through the night.";
        // One row for each type from 0 to 11, in order. The heights suit the layouts and add up to
        // 878, not counting the header.
        QList<Row> rows{
            {0, 44, [](ChartCell *c) { c->titleLabel()->setText("Type 0: How do I light the forge?"); }},
            {1, 44, [](ChartCell *c) { c->titleLabel()->setText("Type 1: Show More..."); }},
            {2, 86,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 2: Picture");
                 c->descLabel()->setText("Title, description and a picture beside them.");
                 c->remoteImage()->setPlaceholderImage("ServerImage.png");
                 c->remoteImage()->setPath(QString());
             }},
            {3, 100,
             [&](ChartCell *c) {
                 c->titleLabel()->setText("Type 3: MossyQuill says:");
                 c->textView()->setText(lorem);
                 c->buttonOne()->setImage(UIImage_Helper::imageNamed("vip.png"));
                 c->remoteImage()->setPlaceholderImage("AvatarPlaceholder.png");
                 c->remoteImage()->setRoundTop(true);
                 c->remoteImage()->setRadius(7.5);
                 c->remoteImage()->setPath(QString());
                 // Comes after the text is set and gives the text view the height this text needs.
                 // It replaces the row's own size, which the gallery had set before calling this
                 // function.
                 c->setCellSize(QSizeF(320, ChartCell::textViewContentHeight(lorem)));
             }},
            {4, 86,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 4: Place");
                 c->descLabel()->setText("Northern caves");
             }},
            {5, 90,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 5: Tier");
                 c->descLabel()->setText("- Community access\n- Receive PM");
                 // The picture frame of this type is 86 high; here it is stretched to fill the row
                 // of 90.
                 c->remoteImage()->setFrame(QRect(10, 0, 109, 90));
                 c->remoteImage()->setPath(TestEnvironment::sourceResources() + "/tier_guest.png");
             }},
            {6, 44, [](ChartCell *c) { c->titleLabel()->setText("Type 6: Next Page..."); }},
            {7, 86, [](ChartCell *c) { c->titleLabel()->setText("Type 7: Title beside a picture"); }},
            {8, 86,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 8: Likes");
                 c->descLabel()->setText("A copy and a like button under the text.");
             }},
            {9, 66,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 9: Share");
                 c->descLabel()->setText("A share button on the right.");
             }},
            {10, 86,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 10: A dated entry with a longer title");
                 c->descLabel()->setText("Lantern Square");
                 c->dateLabel()->setText("12 March");
             }},
            {11, 60,
             [](ChartCell *c) {
                 c->titleLabel()->setText("Type 11: Value");
                 c->descLabel()->setText("A caption and a value on the right.");
                 c->amountLabel()->setText("42 points");
             }},
        };
        Gallery gallery(rows);
        QWidget frame;
        PatternBackground::apply(&frame, UIImage_Helper::imageNamed("slbbg.png"));
        auto *table = new TableView(&frame);
        // Table and table background both have to let the frame's pattern through, or the cells
        // would stand on a plain colour.
        table->setOpaque(false);
        table->setBackgroundColor(Color::clear());
        table->setDataSource(&gallery);
        table->setDelegate(&gallery);
        table->reloadData();
        // The table gets its full content height, so all the rows are in sight without scrolling,
        // and it is loaded again at that size before the grab.
        const int height = int(std::ceil(table->contentHeight()));
        frame.resize(320, height);
        table->setGeometry(0, 0, 320, height);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        table->reloadData();
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        // Saving is all that is checked; whether the layouts look right is left to the viewer.
        QVERIFY(frame.grab().save(folder + "/chart_cells.png"));
    }
};

QTEST_MAIN(tst_ChartCell)
#include "tst_ChartCell.moc"
