/*
 * Lays out, scrolls and draws a sectioned list, keeping cell widgets on show only for the rows in
 * sight. computeLayout asks the data source and delegate for counts and heights and stores
 * positions in content coordinates; layoutContent turns those and m_offset into widget geometry,
 * recycling cells that leave and placing cells that enter. Drags, wheel turns and scroll
 * animations move the list through applyOffset, which lays out first and then tells the listeners.
 * A new data source or style marks the table for reload, and a hidden table waits for showEvent to
 * do it.
 */
#include "platform/ui/tables/TableView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/tables/TableViewCell.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A press that moves up to 6 pixels is still a tap; beyond that it becomes a drag.
constexpr qreal DragThreshold = 6;
constexpr int IndexStripWidth = 20;
// Share of the movement past an end that the list follows: 40 pixels too far shows as 20.
constexpr qreal RubberBand = 0.5;

QColor separatorColour()
{
    return Color::fromRGB(224, 224, 224);
}

QColor groupedBackground()
{
    return Color::fromRGB(197, 204, 212);
}

// The table's tiled pinstripes behind grouped sections.
QBrush pinstripes()
{
    // Built on first use and then shared. Pixels 0 to 3 of the tile have the background colour and
    // 4 to 6 the lighter stripe.
    static const QBrush brush = [] {
        QImage tile(7, 1, QImage::Format_RGB32);
        for (int x = 0; x < 7; ++x)
            tile.setPixelColor(x, 0, x < 4 ? groupedBackground() : Color::fromRGB(203, 210, 216));
        return QBrush(tile);
    }();
    return brush;
}

} // namespace

// The standard header or footer of a section: a tinted bar in plain tables, a caption in grouped ones.
class TableSectionLabel final : public QWidget
{
public:
    TableSectionLabel(bool grouped, bool footer, QWidget *parent)
        : QWidget(parent), m_grouped(grouped), m_footer(footer)
    {
        // Presses fall through to the table, so a drag can start on a header.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bool isGrouped() const { return m_grouped; }
    bool isFooter() const { return m_footer; }
    void setTitle(const QString &title)
    {
        m_title = title;
        update();
    }
    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF bounds = rect();
        if (!m_grouped) {
            QLinearGradient shade(bounds.topLeft(), bounds.bottomLeft());
            shade.setColorAt(0, Color::fromRGB(144, 159, 171));
            shade.setColorAt(1, Color::fromRGB(184, 193, 201));
            painter.fillRect(bounds, shade);
            painter.setPen(Color::fromRGB(113, 125, 139));
            painter.drawLine(QPointF(0, 0.5), QPointF(bounds.width(), 0.5));
            painter.setPen(Color::fromRGB(152, 158, 164));
            painter.drawLine(QPointF(0, bounds.height() - 0.5),
                             QPointF(bounds.width(), bounds.height() - 0.5));
            painter.setFont(Font::boldSystemFontOfSize(17));
            const QRectF text = bounds.adjusted(12, 0, -12, 0);
            painter.setPen(QColor(0, 0, 0, 110));
            // The dark copy goes first, one pixel lower, so that the white title drawn over it
            // seems engraved.
            painter.drawText(text.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, m_title);
            painter.setPen(Qt::white);
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_title);
            return;
        }
        const QColor ink = Color::fromRGB(76, 86, 108);
        if (m_footer) {
            painter.setFont(Font::systemFontOfSize(15));
            const QRectF text = bounds.adjusted(20, 6, -20, 0);
            const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
            painter.setPen(Qt::white);
            painter.drawText(text.translated(0, 1), flags, m_title);
            painter.setPen(ink);
            painter.drawText(text, flags, m_title);
            return;
        }
        painter.setFont(Font::boldSystemFontOfSize(17));
        const QRectF text = bounds.adjusted(20, 0, -20, -8);
        const int flags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
        painter.setPen(Qt::white);
        painter.drawText(text.translated(0, 1), flags, m_title);
        painter.setPen(ink);
        painter.drawText(text, flags, m_title);
    }

private:
    bool m_grouped;
    bool m_footer;
    QString m_title;
};

// The section index along the right edge: a touch or drag on a title scrolls to its section.
class TableIndexStrip final : public QWidget
{
public:
    explicit TableIndexStrip(TableView *table) : QWidget(table), m_table(table) {}
    void setTitles(const QStringList &titles)
    {
        m_titles = titles;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (m_touching) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 60));
            painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 9, 9);
        }
        if (m_titles.isEmpty())
            return;
        const QRectF area = titleArea();
        const qreal step = area.height() / m_titles.size();
        // The font shrinks with the room for each title but stays between 7 and 12: a step of 9
        // gives size 8, a step of 16 gives 12.
        QFont font = Font::boldSystemFontOfSize(qMin<qreal>(12, qMax<qreal>(7, step - 1)));
        painter.setFont(font);
        painter.setPen(m_touching ? QColor(Qt::white) : Color::fromRGB(100, 110, 125));
        for (int i = 0; i < m_titles.size(); ++i)
            painter.drawText(QRectF(area.left(), area.top() + i * step, area.width(), step), Qt::AlignCenter,
                             m_titles.at(i));
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_touching = true;
        update();
        jump(event->position().y());
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_touching)
            jump(event->position().y());
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_touching = false;
        update();
    }

private:
    // Shared by painting and touch, so a touch finds the title drawn under it. A title gets 16
    // pixels at most: 10 titles in a height of 416 take 160 and start at y 128, while 26 titles
    // get about 15.7 each to fit. The lower bound of 1 avoids dividing by zero without titles.
    QRectF titleArea() const
    {
        const qreal step = qMin<qreal>(16, (height() - 8.0) / qMax<qsizetype>(1, m_titles.size()));
        const qreal total = step * m_titles.size();
        return QRectF(0, (height() - total) / 2, width(), total);
    }
    void jump(qreal y)
    {
        if (m_titles.isEmpty())
            return;
        const QRectF area = titleArea();
        // With 10 titles starting at y 128, a touch at 150 gives floor(22 / 16) = 1. Touches above
        // or below the titles count as the first or last one, so a drag may run past the ends.
        const int index = qBound(0, int(std::floor((y - area.top()) / (area.height() / m_titles.size()))),
                                 int(m_titles.size()) - 1);
        m_table->scrollToSectionIndex(index);
    }

    TableView *m_table;
    QStringList m_titles;
    bool m_touching = false;
};

// The thin bar that shows where the list stands while it scrolls.
class TableScrollIndicator final : public QWidget
{
public:
    explicit TableScrollIndicator(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setBar(const QRectF &bar)
    {
        m_bar = bar;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 120));
        painter.drawRoundedRect(m_bar, m_bar.width() / 2, m_bar.width() / 2);
    }

private:
    QRectF m_bar;
};

TableView::TableView(QWidget *parent) : TableView(Style::Plain, parent) {}

TableView::TableView(Style style, QWidget *parent) : QWidget(parent), m_style(style)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_indexStrip = new TableIndexStrip(this);
    m_indexStrip->hide();
    m_indicator = new TableScrollIndicator(this);
    m_indicator->hide();
    m_indicatorTimer = new QTimer(this);
    m_indicatorTimer->setSingleShot(true);
    m_indicatorTimer->setInterval(600);
    connect(m_indicatorTimer, &QTimer::timeout, m_indicator, &QWidget::hide);
    m_scrollAnimation = new QVariantAnimation(this);
    // Animated scrolls take the same path as drags, so listeners get a notice at each step.
    connect(m_scrollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyOffset(value.toReal()); });
    resize(320, 416);
}

TableView::~TableView()
{
    m_scrollAnimation->stop();
    // The cells die with the widget, after the bookkeeping their destroyed() handler uses.
    for (const TableViewCell *cell : std::as_const(m_ownedCells))
        disconnect(cell, nullptr, this, nullptr);
}

void TableView::setTableViewStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    // Standard headers look different in the two styles, so none of them is kept.
    dropAllViews();
    // dropAllViews has just put the visible standard labels into this pool, so the deletion has to
    // come after it.
    qDeleteAll(m_headerPool);
    m_headerPool.clear();
    // A hidden table keeps this flag and loads in showEvent.
    m_needsReload = true;
    if (isVisible())
        reloadData();
    update();
}

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    m_needsReload = true;
    // The load waits for the event loop, so setting the source twice in a row costs one load. The
    // flag is checked again because another path may have loaded the table by then.
    if (isVisible())
        QTimer::singleShot(0, this, [this] {
            if (m_needsReload)
                reloadData();
        });
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_delegate = delegate;
}

int TableView::numberOfRowsInSection(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return 0;
    // rowTops has one entry more than the section has rows; computeLayout adds the end of the last
    // row.
    return int(m_sections.at(section).rowTops.size()) - 1;
}

// Used when the delegate gives no height. A plain section without a title takes no room, while a
// grouped one keeps 10 pixels so that neighbouring groups stay apart.
qreal TableView::defaultHeaderHeight(const QString &title, int section) const
{
    if (m_style == Style::Plain)
        return title.isEmpty() ? 0 : 22;
    if (title.isEmpty())
        return 10;
    return section == 0 ? 46 : 38;
}

qreal TableView::defaultFooterHeight(const QString &title) const
{
    if (m_style == Style::Plain)
        return title.isEmpty() ? 0 : 22;
    if (title.isEmpty())
        return 10;
    const QFontMetricsF metrics(Font::systemFontOfSize(15));
    // The 40 pixels are the margins of 20 that TableSectionLabel leaves on both sides of a footer.
    // The two must agree, or the text would wrap differently when drawn and outgrow the measured
    // height.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width() - 40, 1000), Qt::TextWordWrap, title);
    return std::ceil(box.height()) + 16;
}

// Measures the whole table in content coordinates, where 0 is the top of the table header view and
// scrolling changes nothing. It asks for the height of each row, in sight or not, so the
// delegate's height methods should be cheap. A negative height from the delegate means the
// default.
void TableView::computeLayout()
{
    m_sections.clear();
    TableViewDataSource *source = dataSource();
    TableViewDelegate *handler = delegate();
    // Without a data source, or with a negative count, the table simply has no sections.
    const int count = source ? qMax(0, source->numberOfSectionsInTableView(this)) : 0;
    qreal y = m_tableHeaderView ? m_tableHeaderView->height() : 0;
    for (int s = 0; s < count; ++s) {
        Section section;
        section.top = y;
        section.headerTitle = source->titleForHeaderInSection(this, s);
        section.footerTitle = source->titleForFooterInSection(this, s);
        qreal header = handler ? handler->heightForHeaderInSection(this, s) : -1;
        section.headerHeight = header >= 0 ? header : defaultHeaderHeight(section.headerTitle, s);
        const int rows = qMax(0, source->numberOfRowsInSection(this, s));
        section.rowTops.reserve(rows + 1);
        qreal rowY = section.rowsTop();
        for (int r = 0; r < rows; ++r) {
            section.rowTops.append(rowY);
            const qreal h =
                handler ? handler->heightForRowAtIndexPath(this, IndexPath::indexPathForRow(r, s)) : -1;
            // Zero is a valid height, not a request for the default; layoutContent then gives the
            // row no cell.
            rowY += h >= 0 ? h : m_rowHeight;
        }
        // The extra entry closes the last row, so row r spans entries r to r + 1. Three rows of 44
        // starting at 22 give 22, 66, 110, 154.
        section.rowTops.append(rowY);
        const qreal footer = handler ? handler->heightForFooterInSection(this, s) : -1;
        section.footerHeight = footer >= 0 ? footer : defaultFooterHeight(section.footerTitle);
        y = section.bottom();
        m_sections.append(section);
    }
    m_contentHeight = y + (m_tableFooterView ? m_tableFooterView->height() : 0);
    m_indexTitles = source ? source->sectionIndexTitlesForTableView(this) : QStringList();
}

// Starts over with fresh cells: the selection and the pressed row are forgotten, and the visible
// rows are asked for again. Callers that want to keep the selection have to restore it afterwards.
void TableView::reloadData()
{
    m_needsReload = false;
    stopScrollAnimation();
    // Done while m_pressed still leads to its cell, which goes back to the pool below.
    if (m_pressed.isValid())
        if (TableViewCell *cell = cellForRowAtIndexPath(m_pressed))
            cell->setHighlighted(false, false);
    m_pressed = {};
    m_selected = {};
    dropAllViews();
    computeLayout();
    updateIndexStrip();
    // During a drag the offset may lie past an end, so it is left for the release to settle.
    // Otherwise fewer rows could leave the list scrolled beyond its content. The offset is set
    // directly, so no scroll notice goes out.
    if (!m_dragging) {
        const qreal top = qMax(minimumOffset(), qMin(m_offset, maximumOffset()));
        m_offset = top;
    }
    layoutContent();
    update();
}

// Measures again but keeps the visible cells and the selection, unlike reloadData. It suits
// changes of height, not changes of the rows themselves.
void TableView::relayout()
{
    // Before the first load there is nothing to move; the load measures everything.
    if (m_needsReload)
        return;
    computeLayout();
    if (!m_dragging)
        m_offset = qMax(minimumOffset(), qMin(m_offset, maximumOffset()));
    layoutContent();
    update();
}

void TableView::dropAllViews()
{
    // values() makes a copy, needed because recycleCell removes entries from m_visibleCells as the
    // loop runs.
    const QList<TableViewCell *> cells = m_visibleCells.values();
    for (TableViewCell *cell : cells)
        recycleCell(cell);
    for (QWidget *view : std::as_const(m_headers))
        discardSupplementary(view);
    for (QWidget *view : std::as_const(m_footers))
        discardSupplementary(view);
    m_headers.clear();
    m_footers.clear();
}

TableViewCell *TableView::dequeueReusableCellWithIdentifier(const QString &identifier)
{
    if (identifier.isEmpty())
        return nullptr;
    const auto found = m_reusePool.find(identifier);
    if (found == m_reusePool.end())
        return nullptr;
    TableViewCell *cell = found.value();
    // Leaving the pool keeps the cell from being handed out twice. It stays in m_ownedCells, by
    // which placeCell knows it again.
    m_reusePool.erase(found);
    cell->prepareForReuse();
    return cell;
}

void TableView::recycleCell(TableViewCell *cell)
{
    // m_cellPaths and m_visibleCells mirror each other, so an entry has to leave both.
    const IndexPath path = m_cellPaths.take(cell);
    m_visibleCells.remove(path);
    cell->hide();
    // A cell without an identifier could never be found in the pool again, so it is deleted.
    if (cell->reuseIdentifier().isEmpty()) {
        m_ownedCells.remove(cell);
        cell->deleteLater();
        return;
    }
    // The row it showed may have been selected or touched; the next row it shows was not.
    if (cell->isHighlighted())
        cell->setHighlighted(false, false);
    if (cell->isSelected())
        cell->setSelected(false, false);
    m_reusePool.insert(cell->reuseIdentifier(), cell);
}

// Standard labels are kept for reuse, but a view from the delegate is deleted once its section
// leaves the screen. The delegate therefore has to supply a live view each time it is asked, not
// one it keeps for good.
void TableView::discardSupplementary(QWidget *view)
{
    if (!view)
        return;
    view->hide();
    if (auto *label = dynamic_cast<TableSectionLabel *>(view)) {
        m_headerPool.append(label);
        return;
    }
    view->deleteLater();
}

// Prefers the delegate's own view, then a pooled standard label, then a new one. Without a title
// there is no widget, yet the section keeps the height that was measured for it.
QWidget *TableView::makeSupplementary(bool header, int section)
{
    TableViewDelegate *handler = delegate();
    QWidget *own = nullptr;
    if (handler)
        own = header ? handler->viewForHeaderInSection(this, section)
                     : handler->viewForFooterInSection(this, section);
    if (own) {
        own->setParent(this);
        return own;
    }
    const Section &info = m_sections.at(section);
    const QString title = header ? info.headerTitle : info.footerTitle;
    if (title.isEmpty())
        return nullptr;
    const bool grouped = m_style == Style::Grouped;
    TableSectionLabel *label = nullptr;
    for (int i = 0; i < m_headerPool.size(); ++i) {
        auto *candidate = static_cast<TableSectionLabel *>(m_headerPool.at(i));
        // Both properties are fixed when a label is made and decide its look, so a pooled label
        // must match in both.
        if (candidate->isGrouped() == grouped && candidate->isFooter() == !header) {
            label = candidate;
            m_headerPool.removeAt(i);
            break;
        }
    }
    if (!label)
        label = new TableSectionLabel(grouped, !header, this);
    label->setTitle(title);
    return label;
}

qreal TableView::minimumOffset() const
{
    // A top inset of 60 lets the list rest at -60, 60 pixels below its usual place.
    return -m_contentInset.top();
}

qreal TableView::maximumOffset() const
{
    // Content shorter than the view has a single resting place: 200 pixels in a height of 416
    // would give -216, which is raised to the minimum, 0 without insets. This also keeps the
    // bounds in order for qBound.
    return qMax(minimumOffset(), m_contentHeight + m_contentInset.bottom() - height());
}

void TableView::updateGroupPositions(TableViewCell *cell, const IndexPath &path)
{
    using Position = TableViewCell::GroupPosition;
    Position position = Position::Plain;
    if (m_style == Style::Grouped) {
        const int rows = numberOfRowsInSection(path.section());
        // A lone row is both first and last, so it has to be tested before either of them.
        if (rows == 1)
            position = Position::Single;
        else if (path.row() == 0)
            position = Position::First;
        else if (path.row() == rows - 1)
            position = Position::Last;
        else
            position = Position::Middle;
    }
    cell->setTableContext(position, separatorColour());
}

// Gets a cell from the data source for one row that has none and brings it into the table's books
// before showing it. The cell may be new, dequeued from the pool or, by mistake of the source,
// still in use for another row.
void TableView::placeCell(const IndexPath &path)
{
    TableViewDataSource *source = dataSource();
    if (!source)
        return;
    TableViewCell *cell = source->cellForRowAtIndexPath(this, path);
    if (!cell) {
        Log::write(
            QStringLiteral("[TableView] No cell for section %1 row %2").arg(path.section()).arg(path.row()));
        // A missing cell is logged and replaced by a default one, so the steps below have a cell
        // to work on.
        cell = new TableViewCell(TableViewCell::CellStyle::Default, QString());
    }
    if (m_cellPaths.contains(cell)) {
        // The data source handed out a cell that another row still shows: that row loses it.
        m_visibleCells.remove(m_cellPaths.take(cell));
    }
    // A cell seen for the first time is counted and watched. A reused one is already in the set,
    // and connecting again would run the handler twice.
    if (!m_ownedCells.contains(cell)) {
        m_ownedCells.insert(cell);
        ++m_createdCells;
        // Removes each trace of a cell that is destroyed, whoever does it, so that no map keeps a
        // dangling pointer. The pointer serves only as a key here, because the cell's own part is
        // already gone when destroyed() is emitted.
        connect(cell, &QObject::destroyed, this, [this, cell] {
            m_ownedCells.remove(cell);
            m_visibleCells.remove(m_cellPaths.take(cell));
            for (auto it = m_reusePool.begin(); it != m_reusePool.end();) {
                if (it.value() == cell)
                    it = m_reusePool.erase(it);
                else
                    ++it;
            }
        });
    }
    if (cell->parentWidget() != this)
        cell->setParent(this);
    m_visibleCells.insert(path, cell);
    m_cellPaths.insert(cell, path);
    updateGroupPositions(cell, path);
    const QRectF frame = rectForRowAtIndexPath(path);
    // Content position less offset gives the place in the widget: a row at 154 with the list
    // scrolled by 100 sits at y 54.
    cell->setGeometry(0, int(std::lround(frame.top() - m_offset)), width(), int(std::lround(frame.height())));
    // The selection is kept by path, not by cell, so a selected row that was scrolled away looks
    // selected again when it returns.
    const bool selected = path == m_selected;
    if (cell->isSelected() != selected)
        cell->setSelected(selected, false);
    // The delegate gets the cell with its size and selection already set and can still alter it
    // before it appears.
    if (TableViewDelegate *handler = delegate())
        handler->willDisplayCell(this, cell, path);
    cell->show();
}

// Brings the widgets into line with m_offset and the measured sections. It settles the cells
// first, then headers and footers, then the table's own header, footer and added subviews, and
// last the stacking order. It measures nothing, so computeLayout has to run first when heights or
// counts change.
void TableView::layoutContent()
{
    // Placing cells and headers calls out to the data source and delegate, whose calls into the
    // table can lead back here. The inner pass returns at once and the outer one carries on.
    if (m_inLayout)
        return;
    m_inLayout = true;
    const qreal top = m_offset;
    const qreal bottom = m_offset + height();

    // The rows in sight, section by section.
    QList<IndexPath> wanted;
    for (int s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections.at(s);
        // Only the rows count here; a section whose header alone is in sight gets that header
        // further down.
        if (section.rowsBottom() <= top || section.rowsTop() >= bottom)
            continue;
        // With entries 22, 66, 110, 154 and the top edge at 70, the search finds 110 at index 2,
        // and one less gives row 1, which spans 66 to 110. It starts at the second entry, so an
        // edge above the rows gives row 0.
        const QList<qreal> &tops = section.rowTops;
        const int rows = int(tops.size()) - 1;
        if (rows <= 0)
            continue;
        // First row whose bottom lies below the top edge.
        int first = int(std::upper_bound(tops.begin() + 1, tops.end(), top) - tops.begin()) - 1;
        first = qBound(0, first, rows - 1);
        for (int r = first; r < rows && tops.at(r) < bottom; ++r)
            if (tops.at(r + 1) > tops.at(r))
                wanted.append(IndexPath::indexPathForRow(r, s));
    }

    const QSet<IndexPath> wantedSet(wanted.begin(), wanted.end());
    // Cells that leave are recycled before new ones are placed, so a data source that dequeues can
    // use them in the same pass. The keys are copied because recycleCell changes the map.
    const QList<IndexPath> shown = m_visibleCells.keys();
    for (const IndexPath &path : shown)
        if (!wantedSet.contains(path))
            recycleCell(m_visibleCells.value(path));
    for (const IndexPath &path : std::as_const(wanted)) {
        // A row that stays in sight keeps its cell and is only moved; the data source is not asked
        // again.
        TableViewCell *cell = m_visibleCells.value(path);
        if (!cell) {
            placeCell(path);
            continue;
        }
        const QRectF frame = rectForRowAtIndexPath(path);
        cell->setGeometry(0, int(std::lround(frame.top() - m_offset)), width(),
                          int(std::lround(frame.height())));
    }

    // Headers (pinned in plain tables) and footers.
    QHash<int, QWidget *> headers;
    QHash<int, QWidget *> footers;
    QList<QWidget *> pinned;
    for (int s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections.at(s);
        if (section.headerHeight > 0) {
            qreal y = section.top;
            if (m_style == Style::Plain) {
                // A plain header stays at the top edge until the end of its section pushes it out.
                // For a section from 0 to 154 with a header of 22, an offset of 100 puts the
                // header at 100; at 140 it stops at 132 and shows 8 pixels above the edge.
                const qreal edge = m_offset + m_contentInset.top();
                if (edge > y)
                    y = qMin(edge, section.bottom() - section.headerHeight);
            }
            if (y + section.headerHeight > top && y < bottom) {
                // Taking the view out of the old map marks it as still in use.
                QWidget *view = m_headers.take(s);
                if (!view)
                    view = makeSupplementary(true, s);
                if (view) {
                    view->setGeometry(0, int(std::lround(y - m_offset)), width(),
                                      int(std::lround(section.headerHeight)));
                    view->show();
                    headers.insert(s, view);
                    pinned.append(view);
                }
            }
        }
        if (section.footerHeight > 0) {
            const qreal y = section.rowsBottom();
            if (y + section.footerHeight > top && y < bottom) {
                QWidget *view = m_footers.take(s);
                if (!view)
                    view = makeSupplementary(false, s);
                if (view) {
                    view->setGeometry(0, int(std::lround(y - m_offset)), width(),
                                      int(std::lround(section.footerHeight)));
                    view->show();
                    footers.insert(s, view);
                }
            }
        }
    }
    // What is still in the old maps was not taken above and so has left the screen.
    for (QWidget *view : std::as_const(m_headers))
        discardSupplementary(view);
    for (QWidget *view : std::as_const(m_footers))
        discardSupplementary(view);
    m_headers = headers;
    m_footers = footers;

    if (m_tableHeaderView) {
        m_tableHeaderView->move(0, int(std::lround(-m_offset)));
        m_tableHeaderView->resize(width(), m_tableHeaderView->height());
        m_tableHeaderView->show();
    }
    if (m_tableFooterView) {
        // The table footer follows the last section or, without sections, the table header.
        const qreal y = m_sections.isEmpty() ? (m_tableHeaderView ? m_tableHeaderView->height() : 0)
                                             : m_sections.last().bottom();
        m_tableFooterView->move(0, int(std::lround(y - m_offset)));
        m_tableFooterView->resize(width(), m_tableFooterView->height());
        m_tableFooterView->show();
    }
    for (auto it = m_subviews.begin(); it != m_subviews.end();) {
        // Entries whose view has become null are dropped here, before the loop below calls raise
        // on each of them.
        if (!it->view) {
            it = m_subviews.erase(it);
            continue;
        }
        it->view->move(int(std::lround(it->position.x())), int(std::lround(it->position.y() - m_offset)));
        ++it;
    }

    // The order of these calls is the stacking order: pinned headers cover the cells, added
    // subviews cover the headers, and the index strip and scroll bar stay on top.
    for (QWidget *view : std::as_const(pinned))
        view->raise();
    for (const Subview &subview : std::as_const(m_subviews))
        subview.view->raise();
    m_indexStrip->raise();
    m_indicator->raise();
    m_inLayout = false;
}

TableViewCell *TableView::cellForRowAtIndexPath(const IndexPath &indexPath) const
{
    // Null for a row out of sight, even if it exists, so callers have to check.
    return m_visibleCells.value(indexPath);
}

QList<TableViewCell *> TableView::visibleCells() const
{
    QList<TableViewCell *> cells;
    for (const IndexPath &path : indexPathsForVisibleRows())
        cells.append(m_visibleCells.value(path));
    return cells;
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    QList<IndexPath> paths = m_visibleCells.keys();
    // The hash yields its keys in no fixed order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

IndexPath TableView::indexPathForRowAtPoint(const QPointF &point) const
{
    // The point is in widget coordinates and the sections are in content coordinates.
    const qreal y = point.y() + m_offset;
    for (int s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections.at(s);
        if (y < section.rowsTop() || y >= section.rowsBottom())
            continue;
        const QList<qreal> &tops = section.rowTops;
        // With entries 22, 66, 110, 154, a y of 70 gives row 1, and so does exactly 66, as a row
        // owns its top edge and not its bottom one. A point on a header or footer matches no
        // section's rows and gives an invalid path.
        const int row = int(std::upper_bound(tops.begin(), tops.end(), y) - tops.begin()) - 1;
        if (row >= 0 && row < tops.size() - 1)
            return IndexPath::indexPathForRow(row, s);
    }
    return {};
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath &indexPath) const
{
    if (indexPath.section() < 0 || indexPath.section() >= m_sections.size())
        return {};
    const Section &section = m_sections.at(indexPath.section());
    // A null rectangle tells callers that there is no such row. A row of height 0 still has the
    // table's width and is not null.
    if (indexPath.row() < 0 || indexPath.row() >= section.rowTops.size() - 1)
        return {};
    const qreal y = section.rowTops.at(indexPath.row());
    return QRectF(0, y, width(), section.rowTops.at(indexPath.row() + 1) - y);
}

QRectF TableView::rectForSection(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return {};
    const Section &info = m_sections.at(section);
    return QRectF(0, info.top, width(), info.bottom() - info.top);
}

// Selecting from code calls none of the delegate's selection methods, unlike a tap.
void TableView::selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position)
{
    if (m_selected.isValid() && m_selected != indexPath)
        if (TableViewCell *old = cellForRowAtIndexPath(m_selected))
            old->setSelected(false, animated);
    // A path that names no row clears the selection.
    m_selected = rectForRowAtIndexPath(indexPath).isNull() ? IndexPath() : indexPath;
    if (!m_selected.isValid())
        return;
    // A row out of sight has no cell yet; placeCell marks it as selected when it comes into view.
    if (TableViewCell *cell = cellForRowAtIndexPath(m_selected))
        cell->setSelected(true, animated);
    if (position != ScrollPosition::None)
        scrollToRowAtIndexPath(m_selected, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath &indexPath, bool animated)
{
    if (m_selected == indexPath)
        m_selected = {};
    if (TableViewCell *cell = cellForRowAtIndexPath(indexPath))
        if (cell->isSelected() || cell->isHighlighted())
            cell->setSelected(false, animated);
}

void TableView::setRowHeight(qreal height)
{
    // Applies to rows for which the delegate gives no height of its own.
    m_rowHeight = qMax<qreal>(0, height);
    relayout();
}

void TableView::setTableHeaderView(QWidget *view)
{
    if (m_tableHeaderView == view)
        return;
    // The table owns this view, so replacing it deletes the old one, and passing null removes it.
    if (m_tableHeaderView)
        m_tableHeaderView->deleteLater();
    m_tableHeaderView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    if (m_needsReload)
        return;
    // reloadData may clamp the offset to the new content, so the former value is put back
    // afterwards. The reload also clears the selection.
    const qreal offset = m_offset;
    reloadData();
    m_offset = offset;
    layoutContent();
}

void TableView::setTableFooterView(QWidget *view)
{
    if (m_tableFooterView == view)
        return;
    if (m_tableFooterView)
        m_tableFooterView->deleteLater();
    m_tableFooterView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    // Only measures again, so the selection survives a new footer.
    relayout();
}

void TableView::addSubview(QWidget *view)
{
    if (!view)
        return;
    // Read before setParent, which moves a widget to the origin of its new parent. The position is
    // taken as content coordinates, so the view scrolls with the list: at y 100 with an offset of
    // 30 it appears at 70.
    const QPointF position = view->pos();
    view->setParent(this);
    m_subviews.append(Subview{view, position});
    view->move(int(position.x()), int(std::lround(position.y() - m_offset)));
    view->show();
    layoutContent();
}

void TableView::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    update();
}

void TableView::setOpaque(bool opaque)
{
    m_opaque = opaque;
    update();
}

// Does not bound the offset, so callers bound it first when it might lie past an end. A new call
// replaces an animation that is still running.
void TableView::setContentOffset(qreal offset, bool animated)
{
    stopScrollAnimation();
    if (!animated) {
        applyOffset(offset);
        return;
    }
    m_scrollAnimation->setStartValue(m_offset);
    m_scrollAnimation->setEndValue(offset);
    m_scrollAnimation->setDuration(300);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_scrollAnimation->start();
}

void TableView::setContentInset(const QMargins &inset)
{
    // Changes the limits but not the offset. After a drag, mouseReleaseEvent sees an offset
    // outside the new limits and springs back to them.
    m_contentInset = inset;
    layoutContent();
}

void TableView::applyOffset(qreal offset)
{
    // qFuzzyCompare is relative and does not work against zero, hence the 1 added to both sides.
    // An unchanged offset sends no notices.
    if (qFuzzyCompare(offset + 1, m_offset + 1))
        return;
    m_offset = offset;
    // Comes before the notices, so listeners find the cells where the new offset puts them.
    layoutContent();
    flash();
    emit didScroll();
    if (TableViewDelegate *handler = delegate())
        handler->scrollViewDidScroll(this);
}

void TableView::beginDragging()
{
    // Set before the notices, so a listener that asks isDragging gets true.
    m_dragging = true;
    emit willBeginDragging();
    if (TableViewDelegate *handler = delegate())
        handler->scrollViewWillBeginDragging(this);
}

void TableView::endDragging(bool willDecelerate)
{
    // Cleared before the notices, so a listener that reloads the table gets the offset clamped as
    // usual.
    m_dragging = false;
    emit didEndDragging(willDecelerate);
    if (TableViewDelegate *handler = delegate())
        handler->scrollViewDidEndDragging(this, willDecelerate);
}

void TableView::stopScrollAnimation()
{
    if (m_scrollAnimation->state() == QAbstractAnimation::Running)
        m_scrollAnimation->stop();
}

void TableView::springBack()
{
    // Released at -80 with a top inset of 60, the list returns to -60; without an inset it returns
    // to 0.
    const qreal target = qBound(minimumOffset(), m_offset, maximumOffset());
    if (!qFuzzyCompare(target + 1, m_offset + 1))
        setContentOffset(target, true);
}

void TableView::flash()
{
    // Content that fits the view needs no bar.
    if (m_contentHeight <= height() || height() <= 0) {
        m_indicator->hide();
        return;
    }
    const qreal visible = height();
    // The bar's share of the height is the visible share of the content: 416 of 1664 gives a
    // length of 104, and 36 is the least. At offset 624, half of the range of 1248, the bar starts
    // at half of the 312 left, 156.
    qreal length = qMax<qreal>(36, visible * visible / m_contentHeight);
    const qreal range = qMax<qreal>(1, m_contentHeight - visible);
    qreal position = (m_offset / range) * (visible - length);
    // Overscroll squeezes the bar at the edge it passes.
    if (position < 0) {
        length = qMax<qreal>(7, length + position);
        position = 0;
    } else if (position + length > visible) {
        length = qMax<qreal>(7, visible - position);
        position = visible - length;
    }
    m_indicator->setGeometry(width() - 7, 0, 7, height());
    static_cast<TableScrollIndicator *>(m_indicator)->setBar(QRectF(1, position + 2, 4, length - 4));
    m_indicator->show();
    m_indicator->raise();
    // Each scroll step restarts the timer, so the bar disappears 600 milliseconds after the last
    // movement.
    m_indicatorTimer->start();
}

void TableView::scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    const QRectF row = rectForRowAtIndexPath(indexPath);
    if (row.isNull())
        return;
    // A pinned header covers the top of its section's rows.
    const qreal pinned = m_style == Style::Plain ? m_sections.at(indexPath.section()).headerHeight : 0;
    const qreal viewTop = m_offset + m_contentInset.top() + pinned;
    const qreal viewBottom = m_offset + height() - m_contentInset.bottom();
    qreal target = m_offset;
    switch (position) {
    case ScrollPosition::Top:
        target = row.top() - pinned - m_contentInset.top();
        break;
    case ScrollPosition::Middle:
        target = row.center().y() - height() / 2.0;
        break;
    case ScrollPosition::Bottom:
        target = row.bottom() - height() + m_contentInset.bottom();
        break;
    // Here None means the least movement: a row in full view stays put, and in a height of 416
    // without insets a row from 440 to 484 moves the list from 0 to 68. In selectRowAtIndexPath
    // the same value means no scrolling.
    case ScrollPosition::None:
        if (row.top() < viewTop)
            target = row.top() - pinned - m_contentInset.top();
        else if (row.bottom() > viewBottom)
            target = row.bottom() - height() + m_contentInset.bottom();
        break;
    }
    // A row near the end cannot always reach the place asked for; the list then stops at its
    // limit.
    setContentOffset(qBound(minimumOffset(), target, maximumOffset()), animated);
}

void TableView::scrollToSectionIndex(int index)
{
    TableViewDataSource *source = dataSource();
    if (!source || index < 0 || index >= m_indexTitles.size())
        return;
    // The data source maps titles to sections, because an index may have fewer or more titles than
    // the table has sections.
    const int section = source->sectionForSectionIndexTitle(this, m_indexTitles.at(index), index);
    const QRectF rect = rectForSection(section);
    if (rect.isNull())
        return;
    stopScrollAnimation();
    // Jumps without animation, so the list keeps up with a finger sliding along the strip.
    applyOffset(qBound(minimumOffset(), rect.top(), maximumOffset()));
}

void TableView::updateIndexStrip()
{
    // The constructor puts a TableIndexStrip into this pointer, which is what the cast relies on.
    auto *strip = static_cast<TableIndexStrip *>(m_indexStrip);
    strip->setTitles(m_indexTitles);
    strip->setGeometry(width() - IndexStripWidth, 0, IndexStripWidth, height());
    strip->setVisible(!m_indexTitles.isEmpty());
}

void TableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A load still owed is made now, and reloadData lays out everything itself.
    if (m_needsReload && isVisible()) {
        reloadData();
        return;
    }
    // A taller view lowers the maximum, and a list at its end would show blank space. For 1000
    // pixels of content the maximum is 584 at a height of 416 but 400 at 600.
    if (!m_dragging && m_offset > maximumOffset())
        m_offset = maximumOffset();
    updateIndexStrip();
    layoutContent();
}

void TableView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_needsReload)
        reloadData();
}

void TableView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // When the table is not opaque, only a background colour with some alpha is painted, and
    // otherwise what lies behind shows through.
    if (m_opaque) {
        if (m_backgroundColor.isValid())
            painter.fillRect(rect(), m_backgroundColor);
        else if (m_style == Style::Grouped)
            painter.fillRect(rect(), pinstripes());
        else
            painter.fillRect(rect(), Qt::white);
    } else if (m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0) {
        painter.fillRect(rect(), m_backgroundColor);
    }
    // Plain tables rule the empty space below the last row as if more rows followed.
    if (m_style == Style::Plain && m_rowHeight > 0 && m_sections.size() <= 1 && !m_tableFooterView) {
        painter.setPen(separatorColour());
        // Starts one row below the content, since the last row's own edge is not drawn here:
        // content of 154 with rows of 44 gives lines at 198, 242 and so on. The check for a
        // positive row height above keeps this loop from running forever.
        for (qreal y = m_contentHeight + m_rowHeight - m_offset; y < height(); y += m_rowHeight) {
            if (y <= 0)
                continue;
            painter.drawLine(QPointF(0, y - 0.5), QPointF(width(), y - 0.5));
        }
    }
}

void TableView::wheelEvent(QWheelEvent *event)
{
    // Touchpads report pixels, which are used as they come. A wheel reports 120 for a usual notch,
    // which moves the list by 60.
    const qreal delta =
        !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 120.0 * 60;
    const qreal target = qBound(minimumOffset(), m_offset - delta, maximumOffset());
    // At an end the event is left to the parent, so an enclosing view can scroll on.
    if (qFuzzyCompare(target + 1, m_offset + 1)) {
        event->ignore();
        return;
    }
    stopScrollAnimation();
    // A wheel or touchpad turn is the user moving the list, as a drag is: the delegate hears it begin
    // and end. It stops at the ends, so it never pulls a pull-to-refresh header open.
    const bool turn = !m_mouseDown;
    // While a button is held, the press sends its own begin and end notices, and the wheel adds
    // none.
    if (turn)
        beginDragging();
    applyOffset(target);
    if (turn)
        endDragging(false);
    event->accept();
}

void TableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Has to be read before the animation is stopped.
    const bool wasScrolling = m_scrollAnimation->state() == QAbstractAnimation::Running;
    stopScrollAnimation();
    m_mouseDown = true;
    m_dragging = false;
    m_pressPosition = event->position();
    // Drags are measured from this offset and not from step to step, so the damping past an end
    // does not add up.
    m_pressOffset = m_offset;
    m_velocity = 0;
    m_lastMoveTime = QDateTime::currentMSecsSinceEpoch();
    m_lastMoveY = event->position().y();
    m_pressed = {};
    // A touch that stops a moving list only stops it.
    if (!wasScrolling) {
        m_pressed = indexPathForRowAtPoint(event->position());
        if (TableViewCell *cell = cellForRowAtIndexPath(m_pressed))
            cell->setHighlighted(true, false);
    }
    event->accept();
}

void TableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mouseDown)
        return;
    const qreal dy = event->position().y() - m_pressPosition.y();
    if (!m_dragging && std::abs(dy) > DragThreshold) {
        if (TableViewCell *cell = cellForRowAtIndexPath(m_pressed))
            cell->setHighlighted(false, false);
        // With the pressed row forgotten, the release cannot select it.
        m_pressed = {};
        beginDragging();
    }
    if (!m_dragging)
        return;
    // The content follows the pointer: 50 pixels up makes dy -50 and the offset 50 larger.
    qreal target = m_pressOffset - dy;
    const qreal low = minimumOffset();
    const qreal high = maximumOffset();
    // A pull of 130 from the top without an inset gives -65, so PullToRefreshHeader's trigger
    // distance takes twice that movement of the pointer.
    if (target < low)
        target = low - (low - target) * RubberBand;
    else if (target > high)
        target = high + (target - high) * RubberBand;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 elapsed = now - m_lastMoveTime;
    // Several moves can fall within one millisecond. They are skipped to avoid dividing by zero,
    // and their distance counts in the next measure, as the last position is not updated either.
    if (elapsed > 0) {
        const qreal speed = (event->position().y() - m_lastMoveY) * 1000.0 / elapsed;
        // Smooths out uneven events: speeds of 1000 and then 500 give 700 and then 560.
        m_velocity = 0.7 * speed + 0.3 * m_velocity;
        m_lastMoveTime = now;
        m_lastMoveY = event->position().y();
    }
    applyOffset(target);
}

void TableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_mouseDown)
        return;
    m_mouseDown = false;
    if (m_dragging) {
        const bool outside = m_offset < minimumOffset() || m_offset > maximumOffset();
        // Resting the pointer for 120 milliseconds before letting go means that no fling is
        // wanted, whatever the last speed was.
        const bool recent = QDateTime::currentMSecsSinceEpoch() - m_lastMoveTime < 120;
        const bool fling = !outside && recent && std::abs(m_velocity) > 300;
        endDragging(fling);
        // The handlers may have changed the inset (a pull-to-refresh header holding itself open).
        if (m_offset < minimumOffset() || m_offset > maximumOffset()) {
            springBack();
        } else if (fling) {
            // The speed is positive when the pointer moves down, so it is subtracted: -1000 pixels
            // a second carries the list 450 further. The bound makes a fling end at the limit and
            // not beyond it.
            const qreal target = qBound(minimumOffset(), m_offset - m_velocity * 0.45, maximumOffset());
            stopScrollAnimation();
            m_scrollAnimation->setStartValue(m_offset);
            m_scrollAnimation->setEndValue(target);
            m_scrollAnimation->setDuration(700);
            m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
            m_scrollAnimation->start();
        }
        return;
    }
    // Copied and cleared first, because the calls below can run other code that reads or changes
    // the pressed row.
    const IndexPath path = m_pressed;
    m_pressed = {};
    if (!path.isValid())
        return;
    TableViewCell *cell = cellForRowAtIndexPath(path);
    if (cell)
        cell->setHighlighted(false, false);
    // Letting go over another row, or over none, cancels the tap.
    if (indexPathForRowAtPoint(event->position()) != path)
        return;
    TableViewDelegate *handler = delegate();
    // The delegate may send the selection to another row, or refuse it by returning an invalid
    // path.
    const IndexPath target = handler ? handler->willSelectRowAtIndexPath(this, path) : path;
    if (!target.isValid() || rectForRowAtIndexPath(target).isNull())
        return;
    // A tap on the row already selected skips this part but is still reported as a selection
    // below.
    if (m_selected.isValid() && m_selected != target) {
        const IndexPath old = m_selected;
        // Cleared before the delegate hears of it, so its handler finds no row selected in
        // between.
        m_selected = {};
        if (TableViewCell *oldCell = cellForRowAtIndexPath(old))
            oldCell->setSelected(false, false);
        if (handler)
            handler->didDeselectRowAtIndexPath(this, old);
    }
    m_selected = target;
    if (TableViewCell *chosen = cellForRowAtIndexPath(target))
        chosen->setSelected(true, false);
    // The delegate is fetched again because the calls above may have replaced or removed it. The
    // notice comes last, when the table's own state is complete, so the handler is free to reload
    // the table.
    if (TableViewDelegate *current = delegate())
        current->didSelectRowAtIndexPath(this, target);
}
