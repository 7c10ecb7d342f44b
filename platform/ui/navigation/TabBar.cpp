/*
 * Draws a row of equally wide tabs and reports taps by index. A tap only emits itemTapped; the
 * highlight moves when setSelectedIndex is called. Painting and hit testing both take their areas
 * from itemRect, so they agree on where a tab lies, and a change in an item simply repaints the
 * bar.
 */
#include "platform/ui/navigation/TabBar.h"

#include "platform/foundation/LivePointers.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Geometry.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Uses only the alpha of the shape: the glyph is filled with colour and then masked, so the
// image's own colours do not show.
QImage tinted(const QImage &shape, const QSize &size, bool selected)
{
    QImage glyph(size, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    if (selected) {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0, QColor(255, 226, 160));
        fill.setColorAt(0.5, QColor(236, 170, 74));
        fill.setColorAt(1, QColor(196, 120, 40));
        painter.fillRect(glyph.rect(), fill);
    } else {
        painter.fillRect(glyph.rect(), QColor(150, 146, 140));
    }
    // DestinationIn keeps the fill already painted in proportion to the alpha of what is drawn
    // next, so the colour has to be laid down first.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(glyph.rect(), shape.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return glyph;
}
} // namespace

TabBar::TabBar(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Geometry::ScreenWidth, Geometry::TabBarHeight);
}

TabBar::~TabBar() = default;

QList<TabBarItem *> TabBar::items() const
{
    return livePointers(m_items);
}

void TabBar::setItems(const QList<TabBarItem *> &items)
{
    m_items.clear();
    for (TabBarItem *item : items) {
        m_items.append(item);
        connect(item, &TabBarItem::changed, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    }
    // A selection past the end falls back to the first tab, or to -1 without items: with tab 2
    // selected, setting two items selects 0. An index still in range is kept even if another item
    // now stands there.
    if (m_selected >= int(m_items.size()))
        m_selected = m_items.isEmpty() ? -1 : 0;
    update();
}

void TabBar::setSelectedIndex(int index)
{
    if (index < 0 || index >= int(m_items.size()) || index == m_selected)
        return;
    m_selected = index;
    update();
}

QSize TabBar::sizeHint() const
{
    return {Geometry::ScreenWidth, Geometry::TabBarHeight};
}

QRect TabBar::itemRect(int index) const
{
    const int count = int(m_items.size());
    if (index < 0 || index >= count)
        return {};
    // Both edges are computed from the full width, so rounding leaves no gaps: three tabs over 320
    // have edges at 0, 106, 213 and 320. The check above also keeps count from being zero here.
    const int left = index * width() / count;
    const int right = (index + 1) * width() / count;
    return QRect(left, 0, right - left, height());
}

void TabBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press, so the point may lie outside the
    // bar; then nothing is emitted.
    for (int i = 0; i < int(m_items.size()); ++i)
        if (itemRect(i).contains(event->position().toPoint()) &&
            rect().contains(event->position().toPoint())) {
            emit itemTapped(i);
            return;
        }
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(64, 60, 56));
    fill.setColorAt(0.5, QColor(34, 31, 29));
    fill.setColorAt(0.5001, QColor(14, 13, 12));
    fill.setColorAt(1, QColor(6, 6, 6));
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    const QList<TabBarItem *> list = items();
    for (int i = 0; i < int(list.size()); ++i)
        drawItem(painter, i, list.at(i));
}

void TabBar::drawItem(QPainter &painter, int index, TabBarItem *item)
{
    const QRect box = itemRect(index);
    const bool selected = index == m_selected;
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 30));
        painter.drawRoundedRect(QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
    const QSize glyphSize(30, 30);
    const QPoint glyphOrigin(box.center().x() - glyphSize.width() / 2, box.top() + 3);
    if (!item->image().isNull())
        painter.drawImage(glyphOrigin, tinted(item->image(), glyphSize, selected));

    painter.setPen(selected ? QColor(255, 255, 255) : QColor(160, 156, 150));
    const QRect titleBox(box.left() + 1, box.bottom() - 14, box.width() - 2, 13);
    // A long title shrinks a little before it is cut short (five tabs leave 64 points each).
    for (qreal size = 10; size >= 8; size -= 0.5) {
        painter.setFont(Font::boldSystemFontOfSize(size));
        if (QFontMetrics(painter.font()).horizontalAdvance(item->title()) <= titleBox.width())
            break;
    }
    // If no size down to 8 fitted, the font is still at 8 here and the title is elided; a title
    // that fits passes through unchanged.
    painter.drawText(
        titleBox, Qt::AlignHCenter | Qt::AlignBottom,
        QFontMetrics(painter.font()).elidedText(item->title(), Qt::ElideRight, titleBox.width()));

    // The badge is drawn last because it overlaps the glyph.
    const QString badge = item->badgeValue();
    if (badge.isEmpty())
        return;
    painter.setFont(Font::boldSystemFontOfSize(13));
    const int textWidth = QFontMetrics(painter.font()).horizontalAdvance(badge);
    const qreal badgeHeight = 21;
    // Never narrower than tall, so short text gets a circle: text 7 wide gives 21, text 20 wide
    // gives 32.
    const qreal badgeWidth = qMax(badgeHeight, textWidth + 12.0);
    // Starts 8 points inside the glyph's right edge unless that would run past the tab. In a tab
    // 64 wide at x = 0 the glyph starts at 16, so a badge 21 wide sits at 38, while one 32 wide is
    // pulled back to 63 - 32 - 1 = 30.
    const QRectF oval(qMin(glyphOrigin.x() + glyphSize.width() - 8.0, box.right() - badgeWidth - 1), 0.5,
                      badgeWidth, badgeHeight);
    QLinearGradient red(oval.topLeft(), oval.bottomLeft());
    red.setColorAt(0, QColor(240, 96, 84));
    red.setColorAt(0.5, QColor(214, 34, 26));
    red.setColorAt(1, QColor(178, 16, 12));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(red);
    painter.drawRoundedRect(oval, badgeHeight / 2, badgeHeight / 2);
    painter.setPen(Qt::white);
    painter.drawText(oval, Qt::AlignCenter, badge);
}
