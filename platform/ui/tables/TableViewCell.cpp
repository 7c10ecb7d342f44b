/*
 * Draws one table row and places its labels, picture and accessory, either across the full width
 * or as part of an inset, rounded group. Selection and highlight both end in showSelection, which
 * moves m_selectionLevel between 0 and 1; the highlight widget paints itself at that opacity. The
 * group position given by setTableContext shapes backgroundRect and backgroundPath, and layout,
 * row painting and the highlight all take their outline from these two, so they stay aligned.
 * Changes that can move a subview go through layoutSubviews; a change of colour only repaints.
 */
#include "platform/ui/tables/TableViewCell.h"

#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr qreal GroupInset = 10;
constexpr qreal GroupRadius = 8;
constexpr qreal AccessoryWidth = 20;

} // namespace

// The standard highlight of a selected row: a blue or grey sheen in the row's own shape.
class TableCellSelectionView final : public QWidget
{
public:
    explicit TableCellSelectionView(TableViewCell *cell) : QWidget(cell), m_cell(cell)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The level and the path are private to the cell, which befriends this class by its global
        // name. Moved into the unnamed namespace, it would no longer match that friend
        // declaration.
        painter.setOpacity(m_cell->m_selectionLevel);
        QLinearGradient shade(0, 0, 0, height());
        if (m_cell->selectionStyle() == TableViewCell::SelectionStyle::Gray) {
            shade.setColorAt(0, Color::fromRGB(188, 188, 188));
            shade.setColorAt(1, Color::fromRGB(143, 143, 143));
        } else {
            // Only Blue gets here with anything to show: under None, showSelection keeps the level
            // at 0 and this widget hidden.
            shade.setColorAt(0, Color::fromRGB(5, 140, 245));
            shade.setColorAt(1, Color::fromRGB(1, 93, 230));
        }
        painter.fillPath(m_cell->backgroundPath(), shade);
    }

private:
    TableViewCell *m_cell;
};

namespace {

// The accessory marks: a chevron for rows that lead on, a tick for checked rows.
class AccessoryMark final : public QWidget
{
public:
    AccessoryMark(TableViewCell *cell, TableViewCell::AccessoryType type)
        : QWidget(cell), m_cell(cell), m_type(type)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setType(TableViewCell::AccessoryType type)
    {
        m_type = type;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Read from the cell at paint time, not stored, so showSelection has to call update() on
        // the mark after the flags change.
        const bool lit = m_cell->isSelected() || m_cell->isHighlighted();
        const QPointF c = rect().center();
        if (m_type == TableViewCell::AccessoryType::DisclosureIndicator) {
            painter.setPen(QPen(lit ? QColor(Qt::white) : Color::fromRGB(128, 128, 128), 3, Qt::SolidLine,
                                Qt::SquareCap, Qt::MiterJoin));
            // In a mark 20 wide and 44 high the centre is (9, 21), so the chevron runs from (6,
            // 15) through its tip at (12, 21) to (6, 27).
            painter.drawPolyline(QList<QPointF>{c + QPointF(-3, -6), c + QPointF(3, 0), c + QPointF(-3, 6)});
        } else if (m_type == TableViewCell::AccessoryType::Checkmark) {
            painter.setPen(QPen(lit ? QColor(Qt::white) : Color::fromRGB(50, 79, 133), 3, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QList<QPointF>{c + QPointF(-6, 0), c + QPointF(-2, 5), c + QPointF(6, -6)});
        }
    }

private:
    TableViewCell *m_cell;
    TableViewCell::AccessoryType m_type;
};

} // namespace

TableViewCell::TableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent), m_reuseIdentifier(reuseIdentifier), m_cellStyle(style)
{
    // Siblings stack in the order they are made, so the highlight must come before the content
    // view, and the accessory last, or the sheen would cover the text.
    m_defaultSelectionView = new TableCellSelectionView(this);
    m_defaultSelectionView->hide();
    m_contentView = new QWidget(this);
    m_imageView = new ImageView(m_contentView);
    // A picture given after the last layout (a reused row) still needs its place.
    connect(m_imageView, &ImageView::imageChanged, this, [this] { layoutSubviews(); });
    m_textLabel = new Label(m_contentView);
    m_textLabel->setHighlightedTextColor(Qt::white);
    if (style != CellStyle::Default) {
        m_detailTextLabel = new Label(m_contentView);
        m_detailTextLabel->setHighlightedTextColor(Qt::white);
        // A subtitle given after the last layout (a reused row) still needs its line.
        connect(m_detailTextLabel, &Label::textChanged, this, [this] { layoutSubviews(); });
    }
    // The detail label exists only for the styles other than Default, so the Default case must not
    // touch it.
    switch (style) {
    case CellStyle::Default:
        m_textLabel->setFont(Font::boldSystemFontOfSize(20));
        break;
    case CellStyle::Subtitle:
        m_textLabel->setFont(Font::boldSystemFontOfSize(18));
        m_detailTextLabel->setFont(Font::systemFontOfSize(14));
        m_detailTextLabel->setTextColor(Color::gray());
        break;
    case CellStyle::Value1:
        m_textLabel->setFont(Font::boldSystemFontOfSize(17));
        m_detailTextLabel->setFont(Font::systemFontOfSize(17));
        m_detailTextLabel->setTextColor(Color::fromHex("385487"));
        m_detailTextLabel->setTextAlignment(Qt::AlignRight);
        break;
    case CellStyle::Value2:
        m_textLabel->setFont(Font::boldSystemFontOfSize(12));
        m_textLabel->setTextColor(Color::fromHex("526A90"));
        m_textLabel->setTextAlignment(Qt::AlignRight);
        m_detailTextLabel->setFont(Font::boldSystemFontOfSize(15));
        break;
    }
    m_accessory = new AccessoryMark(this, m_accessoryType);
    m_accessory->hide();
    resize(320, 44);
}

// The subviews and the fade are children of the cell or of its content view, so Qt deletes them
// along with it.
TableViewCell::~TableViewCell() = default;

// The old view is deleted later, from the event loop. Giving the current view again has to return
// early, since it would otherwise be deleted while still in use.
void TableViewCell::setBackgroundView(QWidget *view)
{
    if (m_backgroundView == view)
        return;
    if (m_backgroundView)
        m_backgroundView->deleteLater();
    m_backgroundView = view;
    if (view) {
        view->setParent(this);
        // A view added now would lie on top of the other children; lowering it puts it behind the
        // highlight and the content.
        view->lower();
        view->show();
    }
    layoutSubviews();
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    m_accessoryType = type;
    // The member is a plain QWidget pointer because the header can't name AccessoryMark. The cast
    // holds as long as the constructor puts nothing else there.
    static_cast<AccessoryMark *>(m_accessory)->setType(type);
    layoutSubviews();
}

void TableViewCell::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    update();
}

// The style may change while the row is lit. Applying it again without a fade repaints the sheen
// in the new colour, or removes it for None.
void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    showSelection(m_selected || m_highlighted, false);
}

// The row stays lit while either flag is set: a selected row whose highlight ends keeps its sheen.
// An override must call this one, or isSelected() goes stale.
void TableViewCell::setSelected(bool selected, bool animated)
{
    m_selected = selected;
    showSelection(m_selected || m_highlighted, animated);
}

void TableViewCell::setHighlighted(bool highlighted, bool animated)
{
    m_highlighted = highlighted;
    showSelection(m_selected || m_highlighted, animated);
}

void TableViewCell::showSelection(bool on, bool animated)
{
    // None suppresses only the look; isSelected() and isHighlighted() still report the real state.
    on = on && m_selectionStyle != SelectionStyle::None;
    m_textLabel->setHighlighted(on);
    if (m_detailTextLabel)
        m_detailTextLabel->setHighlighted(on);
    m_accessory->update();
    // A fade still running would go on writing its own levels over the one set below.
    if (m_selectionFade)
        m_selectionFade->stop();
    const qreal target = on ? 1.0 : 0.0;
    auto apply = [this](qreal level) {
        m_selectionLevel = level;
        m_defaultSelectionView->setVisible(level > 0);
        m_defaultSelectionView->update();
    };
    // Nothing to fade when the level is already there, but apply still repaints, which a change of
    // style needs.
    if (!animated || m_selectionLevel == target) {
        apply(target);
        return;
    }
    // Made at the first animated change and then kept, so valueChanged is connected only once.
    if (!m_selectionFade) {
        m_selectionFade = new QVariantAnimation(this);
        m_selectionFade->setDuration(300);
        connect(m_selectionFade, &QVariantAnimation::valueChanged, this,
                [apply](const QVariant &value) { apply(value.toReal()); });
    }
    // Starting from the level now shown avoids a jump: a fade in broken off at 0.4 fades out from
    // 0.4, not from 1.
    m_selectionFade->setStartValue(m_selectionLevel);
    m_selectionFade->setEndValue(target);
    m_selectionFade->start();
}

// Clears just the two lit states. Text, picture, accessory and colours stay from the previous row,
// so whoever fills the cell must set each of them again, even to empty.
void TableViewCell::prepareForReuse()
{
    // Through the overridable setters, so that a subclass's own lit look goes too.
    setHighlighted(false, false);
    setSelected(false, false);
}

// The position decides the side inset, so a new one needs a fresh layout; a new separator colour
// needs only the repaint.
void TableViewCell::setTableContext(GroupPosition position, const QColor &separatorColor)
{
    const bool moved = m_groupPosition != position;
    m_groupPosition = position;
    m_separator = true;
    m_separatorColor = separatorColor;
    if (moved)
        layoutSubviews();
    update();
}

QRectF TableViewCell::backgroundRect() const
{
    if (m_groupPosition == GroupPosition::Plain)
        return rect();
    // Inset on both sides: a cell 320 wide gives a box from x 10 to 310.
    return QRectF(GroupInset, 0, width() - 2 * GroupInset, height());
}

// Runs clockwise from the left edge, in cell coordinates. A Single row of 320 by 44 starts at (10,
// 8), curves to (18, 0), goes on to (302, 0) and (310, 8), down to (310, 36), and returns through
// (302, 44) and (18, 44) to (10, 36).
QPainterPath TableViewCell::backgroundPath() const
{
    const QRectF box = backgroundRect();
    QPainterPath path;
    const bool roundTop = m_groupPosition == GroupPosition::First || m_groupPosition == GroupPosition::Single;
    const bool roundBottom =
        m_groupPosition == GroupPosition::Last || m_groupPosition == GroupPosition::Single;
    if (!roundTop && !roundBottom) {
        path.addRect(box);
        return path;
    }
    const qreal r = GroupRadius;
    path.moveTo(box.left(), box.top() + (roundTop ? r : 0));
    if (roundTop) {
        // Qt counts angles anticlockwise from three o'clock, so 180 with a sweep of -90 goes from
        // the left edge up to the top.
        path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
        path.lineTo(box.right() - r, box.top());
        path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
    } else {
        path.lineTo(box.left(), box.top());
        path.lineTo(box.right(), box.top());
    }
    if (roundBottom) {
        path.lineTo(box.right(), box.bottom() - r);
        path.arcTo(QRectF(box.right() - 2 * r, box.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
        path.lineTo(box.left() + r, box.bottom());
        path.arcTo(QRectF(box.left(), box.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    } else {
        path.lineTo(box.right(), box.bottom());
        path.lineTo(box.left(), box.bottom());
    }
    path.closeSubpath();
    return path;
}

void TableViewCell::layoutSubviews()
{
    const QRectF box = backgroundRect();
    const bool hasAccessory = m_accessoryType != AccessoryType::None;
    // The mark takes 20 pixels plus a margin of 10. In a plain cell 320 wide the content view ends
    // at 290, exactly where the mark begins; without a mark it fills the box.
    const qreal accessoryLeft = box.right() - (hasAccessory ? AccessoryWidth + 10 : 0);
    if (m_backgroundView)
        m_backgroundView->setGeometry(box.toRect());
    // The whole cell, not the box, because backgroundPath already contains the inset; using the
    // box would shift the sheen by it twice.
    m_defaultSelectionView->setGeometry(rect());
    // The cell paints its separator itself, beneath its children, so the content view leaves the
    // bottom pixel free in plain tables.
    const int separator = m_groupPosition == GroupPosition::Plain && m_separator ? 1 : 0;
    m_contentView->setGeometry(int(box.left()), 0, int(std::lround(accessoryLeft - box.left())),
                               height() - separator);

    if (hasAccessory) {
        m_accessory->setGeometry(int(box.right() - 10 - AccessoryWidth), 0, int(AccessoryWidth), height());
        m_accessory->show();
        m_accessory->raise();
    } else {
        m_accessory->hide();
    }

    // The standard styles inside the content view.
    const int w = m_contentView->width();
    const int h = m_contentView->height();
    int left = 10;
    const QImage image = m_imageView->image();
    if (!image.isNull()) {
        // In logical pixels: an image of 60 by 60 at a device pixel ratio of 2 takes 30 by 30.
        // Height is capped to the row, width is not.
        const QSizeF size = image.deviceIndependentSize();
        const int iw = int(std::ceil(size.width()));
        const int ih = qMin(h, int(std::ceil(size.height())));
        m_imageView->setGeometry(m_groupPosition == GroupPosition::Plain ? 0 : 1, (h - ih) / 2, iw, ih);
        m_imageView->show();
        // QRect::right() is the last pixel inside, so 11 leaves a gap of 10: a picture at x 0 and
        // 30 wide ends at 29, and the text starts at 40.
        left = m_imageView->geometry().right() + 11;
    } else {
        m_imageView->hide();
    }
    const int right = w - 10;
    switch (m_cellStyle) {
    case CellStyle::Default:
        m_textLabel->setGeometry(left, 0, qMax(0, right - left), h);
        break;
    case CellStyle::Subtitle:
        // Without a subtitle the title stands in the middle, as in the default style.
        if (m_detailTextLabel->text().isEmpty()) {
            m_textLabel->setGeometry(left, 0, qMax(0, right - left), h);
            m_detailTextLabel->setGeometry(left, h, qMax(0, right - left), 0);
            break;
        }
        // For a content height of 43 the title takes y 2 to 23 and the subtitle 21 to 40.
        m_textLabel->setGeometry(left, 2, qMax(0, right - left), h / 2);
        m_detailTextLabel->setGeometry(left, h / 2, qMax(0, right - left), h / 2 - 2);
        break;
    case CellStyle::Value1:
        m_textLabel->setGeometry(left, 0, qMax(0, right - left), h);
        // Both labels share one rectangle; the detail is aligned right, so short texts sit at
        // opposite ends.
        m_detailTextLabel->setGeometry(left, 0, qMax(0, right - left), h);
        break;
    case CellStyle::Value2:
        // A fixed title column, aligned right, with a gap of 6 before the detail: from left 10 it
        // ends at 77 and the detail starts at 83.
        m_textLabel->setGeometry(left, 0, 67, h);
        m_detailTextLabel->setGeometry(left + 73, 0, qMax(0, right - left - 73), h);
        break;
    }
}

void TableViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void TableViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_groupPosition == GroupPosition::Plain) {
        if (m_backgroundColor.alpha() > 0)
            painter.fillRect(rect(), m_backgroundColor);
        if (m_separator) {
            painter.setPen(m_separatorColor);
            // Half a pixel up is the middle of the last pixel row, 43.5 in a cell 44 high.
            painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath shape = backgroundPath();
    painter.fillPath(shape, m_backgroundColor.alpha() > 0 ? m_backgroundColor : QColor(Qt::white));
    const QRectF box = backgroundRect();
    // The last row of a group has the outline as its lower edge and needs no separator.
    if (m_separator && m_groupPosition != GroupPosition::Last && m_groupPosition != GroupPosition::Single) {
        painter.setPen(m_separatorColor);
        painter.drawLine(QPointF(box.left(), height() - 0.5), QPointF(box.right(), height() - 0.5));
    }
    // Rows inside a group draw only their sides; the group's top and bottom come from its end rows.
    const bool first = m_groupPosition == GroupPosition::First || m_groupPosition == GroupPosition::Single;
    const bool last = m_groupPosition == GroupPosition::Last || m_groupPosition == GroupPosition::Single;
    // Cuts one pixel off each end that meets another row: a Middle row 44 high strokes only from y
    // 1 to 43. This has to follow the separator, which lies in the strip being cut.
    painter.setClipRect(QRectF(0, first ? 0 : 1, width(), height() - (first ? 0 : 1) - (last ? 0 : 1)));
    painter.strokePath(shape, QPen(Color::fromRGB(171, 171, 171), 1));
}
