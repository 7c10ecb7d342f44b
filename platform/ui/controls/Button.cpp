/*
 * Keeps titles, colours and pictures in tables keyed by state and paints the entries for the
 * current one. Setters change a table or a flag and request a repaint; painting works out the
 * state once and reads the tables through a shared lookup that falls back to the normal state.
 * Pictures are composed in an off-screen layer, while the background colour and title go straight
 * to the widget.
 */
#include "platform/ui/controls/Button.h"

#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"

#include <QPainter>
#include <QPainterPath>

Button::Button(QWidget *parent) : Button(Type::Custom, parent) {}

Button::Button(Type type, QWidget *parent) : QAbstractButton(parent), m_type(type)
{
    m_titleFont = Font::boldSystemFontOfSize(15);
    setFocusPolicy(Qt::NoFocus);
    if (m_type == Type::RoundedRect) {
        m_titleColours.insert(Normal, Color::fromRGB(50, 79, 133));
        m_titleColours.insert(Highlighted, Qt::white);
    } else {
        m_titleColours.insert(Normal, Qt::white);
    }
}

Button::~Button() = default;

// An entry for the exact state wins, then the one for Normal. With neither, the result is a
// default-constructed value: an empty string, an invalid colour or a null picture.
template <typename T> T Button::lookup(const QHash<int, T> &table, State state) const
{
    const auto found = table.constFind(state);
    if (found != table.constEnd())
        return *found;
    return table.value(Normal);
}

void Button::setTitle(const QString &title, State state)
{
    // An empty title is stored like any other, so it gives this state no title instead of falling
    // back to Normal's.
    m_titles.insert(state, title);
    update();
}

QString Button::titleForState(State state) const
{
    return lookup(m_titles, state);
}

void Button::setTitleColor(const QColor &colour, State state)
{
    m_titleColours.insert(state, colour);
    update();
}

QColor Button::titleColorForState(State state) const
{
    return lookup(m_titleColours, state);
}

void Button::setTitleShadowColor(const QColor &colour, State state)
{
    m_titleShadowColours.insert(state, colour);
    update();
}

QColor Button::titleShadowColorForState(State state) const
{
    return lookup(m_titleShadowColours, state);
}

void Button::setTitleShadowOffset(const QPointF &offset)
{
    m_titleShadowOffset = offset;
    update();
}

void Button::setTitleFont(const QFont &font)
{
    m_titleFont = font;
    update();
}

void Button::setBackgroundImage(const StretchableImage &image, State state)
{
    // A null picture removes the entry, because a stored one would be found by lookup() and block
    // the fallback to Normal.
    if (image.isNull())
        m_backgrounds.remove(state);
    else
        m_backgrounds.insert(state, image);
    update();
}

StretchableImage Button::backgroundImageForState(State state) const
{
    return lookup(m_backgrounds, state);
}

void Button::setImage(const QImage &image, State state)
{
    if (image.isNull())
        m_images.remove(state);
    else
        m_images.insert(state, image);
    update();
}

QImage Button::imageForState(State state) const
{
    return lookup(m_images, state);
}

void Button::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    update();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts)
{
    m_adjustsWhenHighlighted = adjusts;
    update();
}

void Button::setAdjustsImageWhenDisabled(bool adjusts)
{
    m_adjustsWhenDisabled = adjusts;
    update();
}

void Button::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

// The order of the tests sets the priority: a selected button that is held down counts as
// Highlighted, and a disabled one is Disabled whatever else holds.
Button::State Button::currentState() const
{
    if (!isEnabled())
        return Disabled;
    if (isDown())
        return Highlighted;
    if (m_selected)
        return Selected;
    return Normal;
}

void Button::paintEvent(QPaintEvent *)
{
    const State state = currentState();
    const QRectF bounds = rect();
    if (bounds.isEmpty())
        return;

    // Pictures go through a layer first so that a pressed or disabled button can tint only them.
    QImage layer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    // The layer is allocated in device pixels, and the ratio lets the drawing below use widget
    // coordinates: a 100 by 40 button at ratio 2 gets 200 by 80 pixels.
    layer.setDevicePixelRatio(devicePixelRatioF());
    // A new QImage holds uninitialised pixels, and the tint below relies on untouched areas having
    // zero alpha.
    layer.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before the layer is drawn onto the widget.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (m_type == Type::RoundedRect) {
            QPainterPath path;
            // The half-unit inset keeps the one-unit outline inside the bounds; centred on the
            // bounds themselves, its outer half would be cut off.
            path.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
            p.fillPath(path, state == Highlighted ? Color::fromRGB(40, 110, 230) : QColor(Qt::white));
            p.setPen(QPen(Color::fromRGB(160, 160, 170), 1));
            p.drawPath(path);
        }
        const StretchableImage background = backgroundImageForState(state);
        background.draw(p, bounds);
        const QImage image = imageForState(state);
        if (!image.isNull()) {
            // The picture keeps its natural size: one 60 wide in a button 40 wide starts at -10
            // and is clipped on both sides.
            const QSizeF imageSize = image.deviceIndependentSize();
            const QRectF box(
                QPointF((bounds.width() - imageSize.width()) / 2, (bounds.height() - imageSize.height()) / 2),
                imageSize);
            p.drawImage(box, image);
        }
        // A picture set for Highlighted already shows the press, so it turns the automatic
        // darkening off.
        const bool ownHighlight = m_backgrounds.contains(Highlighted) || m_images.contains(Highlighted);
        if (state == Highlighted && m_adjustsWhenHighlighted && !ownHighlight) {
            // SourceAtop keeps the layer's alpha, so the black darkens what was drawn and leaves
            // transparent areas clear. At alpha 90, opaque white goes from 255 to 165.
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            p.fillRect(bounds, QColor(0, 0, 0, 90));
        }
    }

    QPainter painter(this);
    if (m_backgroundColor.alpha() > 0)
        painter.fillRect(bounds, m_backgroundColor);
    // Set after the background fill and reset before the title, so the half opacity affects the
    // layer alone.
    if (state == Disabled && m_adjustsWhenDisabled)
        painter.setOpacity(0.5);
    painter.drawImage(QPointF(0, 0), layer);
    painter.setOpacity(1.0);

    const QString title = titleForState(state);
    if (title.isEmpty())
        return;
    painter.setFont(m_titleFont);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // The 4 units held back leave about 2 on each side of the centred text.
    const QString shown = QFontMetricsF(m_titleFont).elidedText(title, Qt::ElideMiddle, bounds.width() - 4);
    const QColor shadow = titleShadowColorForState(state);
    // The shadow goes first so that the title covers it; with a zero offset it would lie directly
    // beneath the title.
    if (shadow.isValid() && shadow.alpha() > 0 && !m_titleShadowOffset.isNull()) {
        painter.setPen(shadow);
        painter.drawText(bounds.translated(m_titleShadowOffset), flags, shown);
    }
    QColor colour = titleColorForState(state);
    if (!colour.isValid())
        colour = Qt::white;
    painter.setPen(colour);
    painter.drawText(bounds, flags, shown);
}
