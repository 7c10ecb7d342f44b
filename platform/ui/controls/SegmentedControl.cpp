/*
 * Lays out, hit-tests and paints a row of segments held in one list, with the selection kept as an
 * index into it. Painting, hit testing and rectangle queries take their geometry from the same
 * width calculation, so a tap lands on the segment drawn under it. Setters change the stored state
 * and ask for a repaint; the widget is resized only by the constructors and sizeToFit().
 */
#include "platform/ui/controls/SegmentedControl.h"

#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/navigation/BarTint.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

SegmentedControl::SegmentedControl(QWidget *parent) : QWidget(parent)
{
    setFont(Font::boldSystemFontOfSize(13));
    resize(sizeHint());
}

SegmentedControl::SegmentedControl(const QStringList &items, QWidget *parent) : SegmentedControl(parent)
{
    for (const QString &item : items)
        m_segments.append(Segment{item});
    // The delegated constructor sized an empty row, 40 by 44; now that the titles are in, the size
    // is taken again.
    resize(sizeHint());
}

SegmentedControl::~SegmentedControl() = default;

QString SegmentedControl::titleForSegmentAtIndex(int index) const
{
    return index >= 0 && index < numberOfSegments() ? m_segments.at(index).title : QString();
}

void SegmentedControl::setTitle(const QString &title, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    // The widget keeps its size, so a longer title may be elided until sizeToFit() is called.
    m_segments[index].title = title;
    update();
}

void SegmentedControl::setWidth(qreal width, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    // A negative width becomes 0 and so makes the segment flexible.
    m_segments[index].width = qMax<qreal>(0, width);
    update();
}

bool SegmentedControl::isEnabledForSegmentAtIndex(int index) const
{
    return index >= 0 && index < numberOfSegments() && m_segments.at(index).enabled;
}

void SegmentedControl::setEnabled(bool enabled, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments[index].enabled = enabled;
    update();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    // Any index outside the row clears the selection. A disabled segment can be selected here,
    // though not by a tap.
    m_selected = index >= 0 && index < numberOfSegments() ? index : NoSegment;
    update();
}

void SegmentedControl::setSegmentedControlStyle(Style style)
{
    // The style also decides the height sizeHint() reports, 30 for the bar and 44 otherwise, but
    // the widget takes it on only through sizeToFit() or a resize from outside.
    m_style = style;
    update();
}

void SegmentedControl::setTintColor(const QColor &colour)
{
    m_tintColor = colour;
    update();
}

qreal SegmentedControl::naturalWidth(const Segment &segment) const
{
    return std::ceil(QFontMetricsF(font()).horizontalAdvance(segment.title)) + 22;
}

QList<qreal> SegmentedControl::segmentWidths() const
{
    QList<qreal> widths;
    qreal fixed = 0;
    int flexible = 0;
    for (const Segment &segment : m_segments) {
        widths.append(segment.width);
        if (segment.width > 0)
            fixed += segment.width;
        else
            ++flexible;
    }
    // In a control 200 wide with segment widths 60, 0 and 0, each flexible segment gets (200 - 60)
    // / 2 = 70. When the fixed ones already fill the control the share is 0, not negative, and
    // with no flexible segment the division is skipped.
    const qreal share = flexible ? qMax<qreal>(0, (width() - fixed) / flexible) : 0;
    for (qreal &w : widths)
        if (w <= 0)
            w = share;
    return widths;
}

QRectF SegmentedControl::rectForSegmentAtIndex(int index) const
{
    const QList<qreal> widths = segmentWidths();
    qreal x = 0;
    for (int i = 0; i < widths.size(); ++i) {
        if (i == index)
            return QRectF(x, 0, widths.at(i), height());
        x += widths.at(i);
    }
    return {};
}

int SegmentedControl::segmentAtPoint(const QPointF &point) const
{
    if (point.y() < 0 || point.y() > height())
        return NoSegment;
    const QList<qreal> widths = segmentWidths();
    qreal x = 0;
    for (int i = 0; i < widths.size(); ++i) {
        // The left edge belongs to the segment and the right edge to the next one: with widths 60,
        // 70 and 70, x = 60 hits segment 1 and x = 200 hits none. A segment of width 0 is never
        // hit.
        if (point.x() >= x && point.x() < x + widths.at(i))
            return i;
        x += widths.at(i);
    }
    return NoSegment;
}

QSize SegmentedControl::sizeHint() const
{
    // Flexible segments count with the width of their title here, whereas segmentWidths() gives
    // them equal shares of the real width.
    qreal total = 0;
    for (const Segment &segment : m_segments)
        total += segment.width > 0 ? segment.width : naturalWidth(segment);
    return QSize(int(std::ceil(qMax<qreal>(total, 40))), m_style == Style::Bar ? 30 : 44);
}

void SegmentedControl::sizeToFit()
{
    resize(sizeHint());
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    const int index = segmentAtPoint(event->position());
    if (index == NoSegment || !isEnabledForSegmentAtIndex(index) || !isEnabled()) {
        // An ignored press goes on to the parent widget, so taps beside the segments or on a
        // disabled one can still be handled there.
        event->ignore();
        return;
    }
    event->accept();
    // A tap on the selected segment is consumed without a signal. Otherwise the index is stored
    // before the signal, so a slot that asks for the selection gets the new one.
    if (index != m_selected) {
        m_selected = index;
        update();
        emit valueChanged(m_selected);
    }
}

// The press was ours, so the release must not reach the bar behind.
void SegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Half a pixel in on each side puts the one-pixel outline on pixel centres and keeps it wholly
    // inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool bar = m_style == Style::Bar;
    const qreal radius = bar ? 5 : 8;
    QPainterPath outline;
    outline.addRoundedRect(bounds, radius, radius);

    const QColor tint =
        m_tintColor.isValid() ? m_tintColor : (bar ? BarTint::defaultTint() : Color::fromRGB(255, 255, 255));
    // Mixing towards white and black keeps the two states apart even for a very dark tint.
    const auto mix = [](const QColor &a, const QColor &b, qreal t) {
        // t runs from 0 for a to 1 for b: a channel of 0.4 mixed towards white by 0.25 becomes 0.4
        // + 0.6 * 0.25 = 0.55. Alpha is not carried over, so the result is opaque.
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                                a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    };
    const QColor idleTint = bar ? mix(tint, Qt::white, 0.22) : tint;
    const QColor selectedTint = bar ? mix(tint, Qt::black, 0.35) : Color::fromRGB(64, 120, 220);

    painter.save();
    // The segments are filled as plain rectangles; the clip gives the outer ones their round
    // corners.
    painter.setClipPath(outline);
    const QList<qreal> widths = segmentWidths();
    qreal x = 0;
    for (int i = 0; i < widths.size(); ++i) {
        const QRectF box(x, 0, widths.at(i), height());
        const bool on = i == m_selected;
        const QColor base = on ? selectedTint : idleTint;
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0, on ? base : mix(base, Qt::white, 0.25));
        shade.setColorAt(0.5, base);
        shade.setColorAt(1, on ? mix(base, Qt::white, 0.08) : mix(base, Qt::black, 0.12));
        painter.fillRect(box, shade);
        // The divider is drawn on the left edge after the segment's own fill, so no later fill
        // covers half of it.
        if (i > 0) {
            painter.setPen(QPen(tint.darker(bar ? 180 : 140), 1));
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        }
        const Segment &segment = m_segments.at(i);
        QColor text = bar || on ? QColor(Qt::white) : Color::fromRGB(80, 80, 80);
        if (!segment.enabled)
            text.setAlphaF(0.4);
        painter.setFont(font());
        const QString shown =
            QFontMetricsF(font()).elidedText(segment.title, Qt::ElideRight, qMax<qreal>(0, box.width() - 6));
        // A dark copy one pixel higher makes white text look engraved; the grey text of idle
        // segments outside the bar style goes without.
        if (bar || on) {
            painter.setPen(QColor(0, 0, 0, 110));
            painter.drawText(box.translated(0, -1), Qt::AlignCenter, shown);
        }
        painter.setPen(text);
        painter.drawText(box, Qt::AlignCenter, shown);
        x += widths.at(i);
    }
    // The clip has to go before the outline is stroked, or it would cut off the outer half of the
    // line.
    painter.restore();
    painter.setPen(QPen(bar ? tint.darker(220) : Color::fromRGB(150, 150, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}
