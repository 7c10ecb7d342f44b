/*
 * Scrolls by moving a content widget behind the view's fixed frame. Wheel and drag input goes
 * through scrollBy, which clamps to the allowed range, while setContentOffset applies its offset
 * unclamped, at once or through an animation. Both end in applyOffset, the one place that changes
 * m_contentOffset, which then repositions the content, shows the indicator and emits didScroll. A
 * press is followed through m_pressed and m_dragging until its release, which is either the end of
 * a drag or a tap.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/ui/kernel/Geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace {
// Vertical pixels a press must move before it becomes a drag; anything less is still a tap.
constexpr int dragThreshold = 6;
constexpr int indicatorWidth = 5;

class ScrollIndicator final : public QWidget
{
public:
    explicit ScrollIndicator(QWidget *parent) : QWidget(parent)
    {
        // Presses over the indicator go to the view beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    }
};
} // namespace

ScrollView::ScrollView(QWidget *parent) : QWidget(parent)
{
    m_contentView = new QWidget(this);
    // A sibling of the content view rather than its child, so it does not scroll away. Both must
    // exist before layoutContent runs, as that positions the two of them.
    m_indicator = new ScrollIndicator(this);
    m_indicator->hide();
    m_indicatorTimer = new QTimer(this);
    m_indicatorTimer->setSingleShot(true);
    m_indicatorTimer->setInterval(600);
    connect(m_indicatorTimer, &QTimer::timeout, m_indicator, &QWidget::hide);
    layoutContent();
}

ScrollView::~ScrollView() = default;

void ScrollView::addSubview(QWidget *view)
{
    if (!view)
        return;
    // Read before setParent, which moves a widget to (0, 0) of its new parent and hides it; hence
    // also the show() below.
    const QRect frame = view->geometry();
    view->setParent(m_contentView);
    view->setGeometry(frame);
    view->show();
    m_indicator->raise();
}

void ScrollView::setContentSize(const QSize &size)
{
    m_contentSize = size;
    layoutContent();
}

void ScrollView::setContentInset(const QMargins &inset)
{
    m_contentInset = inset;
}

int ScrollView::minimumOffsetY() const
{
    return -m_contentInset.top();
}

int ScrollView::maximumOffsetY() const
{
    // Content 1000 high with a bottom inset of 20 in a view of 400 scrolls to 620. Content that
    // fits gives the minimum, so the range is never reversed, which std::clamp in scrollBy relies
    // on.
    return std::max(minimumOffsetY(), m_contentSize.height() + m_contentInset.bottom() - height());
}

void ScrollView::setContentOffset(const QPoint &offset, bool animated)
{
    // A running animation would go on overwriting the new offset. It deletes itself once stopped,
    // and the QPointer then turns null.
    if (m_animation)
        m_animation->stop();
    if (!animated || offset == m_contentOffset) {
        applyOffset(offset);
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(m_contentOffset);
    animation->setEndValue(offset);
    animation->setDuration(Geometry::TransitionDuration);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyOffset(value.toPoint()); });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScrollView::applyOffset(const QPoint &offset)
{
    // Keeps didScroll to real changes, for instance when a drag pushes on against the end of the
    // range.
    if (offset == m_contentOffset)
        return;
    m_contentOffset = offset;
    layoutContent();
    flashIndicator();
    emit didScroll();
}

void ScrollView::scrollBy(int dy)
{
    if (!m_scrollEnabled)
        return;
    if (m_animation)
        m_animation->stop();
    // An offset that code has set outside the range snaps back inside with the user's next scroll.
    const int y = std::clamp(m_contentOffset.y() + dy, minimumOffsetY(), maximumOffsetY());
    applyOffset(QPoint(m_contentOffset.x(), y));
}

void ScrollView::layoutContent()
{
    m_contentView->setGeometry(-m_contentOffset.x(), -m_contentOffset.y(),
                               std::max(width(), m_contentSize.width()),
                               std::max(height(), m_contentSize.height()));
    const int total = std::max(1, m_contentSize.height() + m_contentInset.top() + m_contentInset.bottom());
    // With a height of 400 and content of 1000 and no inset, the indicator is 160 long; at offset
    // 300 of 600 it sits at 240 * 300 / 600 = 120. The clamp below holds it inside the view for
    // offsets out of range.
    const int length = std::max(20, height() * height() / std::max(total, height()));
    const int range = std::max(1, maximumOffsetY() - minimumOffsetY());
    const int y = (height() - length) * (m_contentOffset.y() - minimumOffsetY()) / range;
    m_indicator->setGeometry(width() - indicatorWidth - 2, std::clamp(y, 0, height() - length),
                             indicatorWidth, length);
}

void ScrollView::flashIndicator()
{
    if (!m_showsIndicator || !isVisible() || maximumOffsetY() == minimumOffsetY())
        return;
    m_indicator->raise();
    m_indicator->show();
    // Starting a running timer restarts it, so the indicator hides 600 ms after the last movement.
    m_indicatorTimer->start();
}

void ScrollView::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch of 120 scrolls 40 pixels; turning away from the user gives a positive
    // delta and lowers the offset.
    scrollBy(-event->angleDelta().y() / 3);
    event->accept();
}

void ScrollView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->position().toPoint();
    m_pressOffset = m_contentOffset;
    event->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint moved = event->position().toPoint() - m_pressPoint;
    // The threshold counts only until the drag begins; after that, small movements and a return to
    // the press point scroll too.
    if (!m_dragging && std::abs(moved.y()) < dragThreshold)
        return;
    m_dragging = true;
    // The target is measured from the press, so steps do not add up errors. Pressed at offset 100,
    // moved up 30, now at 120: scrollBy gets 100 + 30 - 120 = 10 and ends at 130.
    scrollBy(m_pressOffset.y() - moved.y() - m_contentOffset.y());
}

void ScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragging)
        return;
    // childAt finds the innermost visible child, which is the content view itself where no subview
    // lies; outside any child the scroll view reports itself.
    QWidget *touched = childAt(event->position().toPoint());
    emit tapped(touched ? touched : this);
}
