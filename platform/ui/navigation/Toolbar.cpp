/*
 * Turns a list of items into a row of BarButton children and paints the glossy strip behind them.
 * setItems rebuilds the buttons, and layoutItems places them again after setItems, a resize or an
 * item's changed signal. Items and buttons are held in QPointers, so ones deleted elsewhere are
 * passed over.
 */
#include "platform/ui/navigation/Toolbar.h"

#include "platform/foundation/LivePointers.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/BarTint.h"

#include <QPainter>

namespace {
constexpr int margin = 6;
constexpr int spacing = 8;
} // namespace

Toolbar::Toolbar(QWidget *parent) : QWidget(parent)
{
    // Tells Qt not to clear the background first, which obliges paintEvent to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Geometry::ScreenWidth, Geometry::ToolbarHeight);
}

Toolbar::~Toolbar() = default;

void Toolbar::setTintColor(const QColor &tint)
{
    m_tint = tint;
    for (const QPointer<BarButton> &button : m_buttons)
        if (button)
            button->setTintColor(BarTint::resolved(m_tint));
    update();
}

QList<BarButtonItem *> Toolbar::items() const
{
    return livePointers(m_items);
}

void Toolbar::setItems(const QList<BarButtonItem *> &items, bool animated)
{
    // The old buttons are hidden at once but deleted later, since setItems may be running from a
    // click on one of them.
    for (const QPointer<BarButton> &button : m_buttons)
        if (button) {
            button->hide();
            button->deleteLater();
        }
    m_buttons.clear();
    m_items.clear();
    for (BarButtonItem *item : items) {
        if (!item)
            continue;
        if (!item->parent())
            item->setParent(this);
        m_items.append(item);
        auto *button = new BarButton(item, this);
        button->setTintColor(BarTint::resolved(m_tint));
        connect(item, &BarButtonItem::changed, this, &Toolbar::layoutItems);
        m_buttons.append(button);
    }
    // layoutItems shows the buttons, so it must run before the isVisible test that picks which
    // ones fade in; spaces stay hidden.
    layoutItems();
    if (animated)
        for (const QPointer<BarButton> &button : m_buttons)
            if (button && button->isVisible())
                ViewAnimation::fade(button, 0.0, 1.0, true);
}

BarButton *Toolbar::buttonForItem(const BarButtonItem *item) const
{
    for (const QPointer<BarButton> &button : m_buttons)
        if (button && button->item() == item)
            return button;
    return nullptr;
}

QSize Toolbar::sizeHint() const
{
    return {Geometry::ScreenWidth, Geometry::ToolbarHeight};
}

// Measures first, then places from left to right. In a bar 320 wide, buttons of 40 and 60 around
// one flexible space leave 320 - 12 - 100 = 208 for it, so they start at 6 and 254 and the second
// ends at the right margin. Both passes must skip the same entries, or the widths would not add
// up.
void Toolbar::layoutItems()
{
    int fixed = 0;
    int flexible = 0;
    int buttons = 0;
    for (const QPointer<BarButton> &button : m_buttons) {
        if (!button || !button->item())
            continue;
        const BarButtonItem *item = button->item();
        if (item->systemItem() == BarButtonItem::SystemItem::FlexibleSpace) {
            ++flexible;
        } else {
            fixed += button->sizeHint().width();
            if (!item->isSpace())
                ++buttons;
        }
    }
    const int gaps = qMax(0, buttons - 1) * spacing;
    const int leftover = qMax(0, width() - 2 * margin - fixed - (flexible ? 0 : gaps));
    const int share = flexible ? leftover / flexible : 0;
    int x = margin;
    const int y = (height() - BarButton::faceHeight) / 2;
    for (const QPointer<BarButton> &button : m_buttons) {
        if (!button || !button->item())
            continue;
        const BarButtonItem *item = button->item();
        if (item->systemItem() == BarButtonItem::SystemItem::FlexibleSpace) {
            x += share;
            continue;
        }
        const int w = button->sizeHint().width();
        if (!item->isSpace()) {
            button->setGeometry(x, y, w, BarButton::faceHeight);
            button->show();
        }
        // With a flexible space in the bar, neighbours touch unless a space item lies between
        // them; without one, 8 pixels follow each item placed.
        x += w + (flexible ? 0 : spacing);
    }
}

void Toolbar::resizeEvent(QResizeEvent *)
{
    layoutItems();
}

void Toolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor tint = BarTint::resolved(m_tint);
    painter.fillRect(rect(), BarTint::gloss(tint, height()));
    painter.setPen(tint.darker(250));
    painter.drawLine(0, 0, width(), 0);
}
