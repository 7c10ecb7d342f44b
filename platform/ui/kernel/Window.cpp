/*
 * Builds the window as a stack of sibling children: added views lowest, then the status bar, the
 * overlays and a shield that swallows clicks. A new view or overlay lands on top, so both ways of
 * adding one end in raiseTopLayers(), which restores that order. Showing the window, or adding a
 * view while it is visible, runs the appearance calls of the view's controller. Running animations
 * are kept in a list, and their state changes decide whether the shield is shown.
 */
#include "platform/ui/kernel/Window.h"

#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/ViewController.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>

namespace {
QPointer<Window> s_mainWindow;
QPointer<Window> s_keyWindow;
QTime s_statusBarTime;

// The phone's status bar: signal, clock and battery on a dark strip.
class StatusBar final : public QWidget
{
public:
    explicit StatusBar(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The clock shows no seconds, so a repaint every 30 seconds keeps it at most about half a
        // minute behind.
        auto *clock = new QTimer(this);
        connect(clock, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        clock->start(30 * 1000);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(40, 36, 33));
        fill.setColorAt(1, QColor(8, 7, 6));
        painter.fillRect(rect(), fill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 230, 230));
        for (int i = 0; i < 5; ++i) {
            // The heights run 3, 5, 7, 9, 11 and each top is 14 less the height, so all five bars
            // stand on the same line at y = 14.
            const qreal h = 3 + i * 2;
            painter.drawRect(QRectF(6 + i * 4, 14 - h, 3, h));
        }
        painter.setPen(QColor(230, 230, 230));
        painter.setFont(Font::boldSystemFontOfSize(12));
        painter.drawText(QRect(30, 0, 100, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Lorebook"));
        const QTime time = s_statusBarTime.isValid() ? s_statusBarTime : QTime::currentTime();
        painter.drawText(rect(), Qt::AlignCenter, time.toString(QStringLiteral("HH:mm")));
        const QRectF battery(width() - 32, 5, 22, 10);
        painter.setPen(QPen(QColor(230, 230, 230), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(battery, 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 230, 230));
        painter.drawRect(QRectF(battery.right() + 1, 8, 2, 4));
        // The charge is a fixed picture: the insets leave a block 15 wide and 6 high inside the 22
        // by 10 outline.
        painter.drawRect(battery.adjusted(2, 2, -5, -2));
    }
};

// Clear, and swallows every click and tap that reaches it.
class InteractionShield final : public QWidget
{
public:
    // Hidden explicitly, so showing the window does not show it too; only
    // updateInteractionShield() does.
    explicit InteractionShield(QWidget *parent) : QWidget(parent) { hide(); }

protected:
    // An accepted mouse event stops here; an ignored one would travel on to the parent window.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
};
} // namespace

Window::Window(QWidget *parent) : QWidget(parent)
{
    // The size comes first because the bar and the shield below take their geometry from width()
    // and rect().
    setFixedSize(Geometry::ScreenWidth, Geometry::ScreenHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // A phone opens no keyboard until a field is tapped: the window holds the focus itself, so that
    // activation does not hand it to the first text field.
    setFocusPolicy(Qt::TabFocus);
    m_statusBar = new StatusBar(this);
    m_statusBar->setGeometry(0, 0, width(), Geometry::StatusBarHeight);
    m_interactionShield = new InteractionShield(this);
    m_interactionShield->setGeometry(rect());
    s_mainWindow = this;
}

Window::~Window()
{
    // Slides still running are destroyed with the views, after this body: they must not report back.
    for (const QPointer<QAbstractAnimation> &transition : std::as_const(m_transitions))
        if (transition)
            transition->disconnect(this);
}

Window *Window::keyWindow()
{
    return s_keyWindow ? s_keyWindow.data() : s_mainWindow.data();
}

int Window::statusBarOverlap(const QWidget *widget)
{
    if (!widget)
        return 0;
    // A widget inside some other top-level window has no status bar above it and yields 0, as does
    // the window itself.
    auto *window = qobject_cast<const Window *>(widget->window());
    if (!window || window == widget)
        return 0;
    const int top = widget->mapTo(window, QPoint(0, 0)).y();
    // With a bar of 20, a widget whose top is at 12 gives 8; one at 44 gives -24, raised to 0; one
    // at -10 gives 30, cut to 20.
    return qBound(0, Geometry::StatusBarHeight - top, Geometry::StatusBarHeight);
}

void Window::setStatusBarTime(const QTime &time)
{
    s_statusBarTime = time;
    // Reaches the bars of all windows. StatusBar has no Q_OBJECT macro, so qobject_cast cannot
    // tell it apart and dynamic_cast is used.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *bar = dynamic_cast<StatusBar *>(widget))
            bar->update();
}

QRect Window::applicationFrame() const
{
    return QRect(0, Geometry::StatusBarHeight, width(), height() - Geometry::StatusBarHeight);
}

void Window::addSubview(QWidget *view)
{
    if (!view)
        return;
    // setParent() hides a widget, so show() has to follow it. The view is then the topmost child
    // and would cover the status bar until the layers are raised.
    view->setParent(this);
    view->show();
    raiseTopLayers();
    // In a window not yet shown the view waits for showEvent(); reporting here as well would make
    // it appear twice.
    if (isVisible())
        appear(view);
}

void Window::appear(QWidget *view)
{
    if (ViewController *controller = ViewController::controllerForView(view)) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
}

void Window::makeKeyAndVisible()
{
    // Set before show(), because showEvent() runs inside it and controllers told there that they
    // appear may already ask for keyWindow().
    s_keyWindow = this;
    show();
    raise();
    activateWindow();
}

bool Window::isKeyWindow() const
{
    return s_keyWindow == this;
}

void Window::setBackgroundPattern(const QImage &tile)
{
    if (tile.isNull())
        return;
    PatternBackground::apply(this, tile);
}

void Window::addOverlay(QWidget *overlay)
{
    if (!overlay)
        return;
    overlay->setParent(this);
    overlay->setGeometry(rect());
    m_overlays.append(overlay);
    overlay->show();
    raiseTopLayers();
}

void Window::raiseTopLayers()
{
    m_statusBar->raise();
    // Overlays destroyed since the last call read as null here; dropping them first lets the loop
    // use each pointer unchecked. The loop keeps list order, so the overlay added last ends on
    // top.
    m_overlays.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget> &overlay : m_overlays)
        overlay->raise();
    m_interactionShield->raise();
}

QList<QWidget *> Window::viewsBelow(const QWidget *view) const
{
    QList<QWidget *> below;
    if (!view || view->parentWidget() != this)
        return below;
    // children() is in stacking order, bottom first, since raise() moves a widget to the end of
    // the list. Stopping at the view therefore leaves just what lies beneath it.
    for (QObject *child : children()) {
        if (child == view)
            break;
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != m_statusBar && widget != m_interactionShield && !widget->isWindow() &&
            !m_overlays.contains(widget))
            below.append(widget);
    }
    return below;
}

void Window::ignoreInteractionDuring(QAbstractAnimation *animation)
{
    // An animation that is not yet running is ignored, so call this after start().
    if (!animation || animation->state() != QAbstractAnimation::Running)
        return;
    m_transitions.append(animation);
    connect(animation, &QAbstractAnimation::stateChanged, this, &Window::updateInteractionShield);
    // By the time destroyed() is emitted the QPointer reads null, so the entry counts as finished.
    connect(animation, &QObject::destroyed, this, &Window::updateInteractionShield);
    updateInteractionShield();
}

void Window::updateInteractionShield()
{
    m_transitions.removeIf([this](const QPointer<QAbstractAnimation> &transition) {
        // Any state but Running ends the entry, a pause included. Its signals are disconnected
        // too, so an animation started again needs a new ignoreInteractionDuring() call.
        if (transition && transition->state() == QAbstractAnimation::Running)
            return false;
        if (transition)
            transition->disconnect(this);
        return true;
    });
    // With two overlapping slides the shield stays until the second one ends as well.
    m_interactionShield->setVisible(!m_transitions.isEmpty());
    m_interactionShield->raise();
}

// Qt passes the focus of a widget it hides along the focus chain as if Tab had been pressed, and a
// web view given the focus so marks its first link with a focus frame. A screen that slides away
// leaves the focus with the window; only the keyboard moves it on.
bool Window::focusNextPrevChild(bool next)
{
    // A focus widget that is no longer visible marks the hiding case; Tab pressed in a visible one
    // goes on to QWidget's own handling. Returning true tells Qt that the focus has been dealt
    // with.
    if (QWidget *focus = focusWidget(); focus && focus != this && !focus->isVisible()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Window::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A child that already claimed the focus keeps it.
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
    // Catches up on views added before the window was visible; those hidden on purpose are left
    // out.
    for (QObject *child : children())
        if (auto *view = qobject_cast<QWidget *>(child); view && !view->isHidden())
            appear(view);
}

void Window::resizeEvent(QResizeEvent *)
{
    m_statusBar->setGeometry(0, 0, width(), Geometry::StatusBarHeight);
    // Dead overlays are pruned only in raiseTopLayers(), so null entries can still turn up here.
    for (const QPointer<QWidget> &overlay : m_overlays)
        if (overlay)
            overlay->setGeometry(rect());
    m_interactionShield->setGeometry(rect());
}
