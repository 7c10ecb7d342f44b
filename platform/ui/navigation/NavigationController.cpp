/*
 * Keeps the stack of screens, the bar's items and the views on show in step. A push or pop
 * finishes any running slide, changes m_stack, gives the bar its new items and then slides two
 * views. The callback at the end of the slide closes the appearance transitions, clears
 * m_transition and calls layoutStack, which does nothing while a slide is running. Screens are
 * held through guarded pointers, and those leaving the stack go through release.
 */
#include "platform/ui/navigation/NavigationController.h"

#include "platform/foundation/LivePointers.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QWidget>

NavigationController::NavigationController(ViewController *rootViewController, QObject *parent)
    : ViewController(parent), m_bar(new NavigationBar)
{
    connect(m_bar, &NavigationBar::backButtonClicked, this, [this] { popViewController(true); });
    // A prompt that appears or vanishes changes the bar's height, so the screens below must be
    // moved and resized.
    connect(m_bar, &NavigationBar::barHeightChanged, this, [this] { layoutStack(); });
    if (rootViewController) {
        adoptChild(rootViewController);
        m_stack.append(rootViewController);
    }
    m_bar->setItems(items());
}

NavigationController::~NavigationController()
{
    // The bar is the view's child once the view has loaded.
    if (m_bar && !m_bar->parent())
        delete m_bar;
}

NavigationBar *NavigationController::navigationBar() const
{
    return m_bar;
}

void NavigationController::loadView()
{
    auto *view = new QWidget;
    view->resize(Geometry::ScreenWidth, Geometry::ScreenHeight);
    view->installEventFilter(this);
    m_bar->setParent(view);
    m_bar->show();
    // Has to come before layoutStack, which returns at once until the view counts as loaded.
    setView(view);
    layoutStack();
}

bool NavigationController::eventFilter(QObject *watched, QEvent *event)
{
    // Giving the view its bar child in loadView already sends it events, before setView is called,
    // so the view is asked for only once it is loaded.
    if (watched == (isViewLoaded() ? view() : nullptr)) {
        switch (event->type()) {
        // Moves and parent changes count as well as resizes because layoutStack asks afresh for
        // the view's status bar overlap.
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::ParentChange:
        case QEvent::Show:
            layoutStack();
            break;
        default:
            break;
        }
    }
    return ViewController::eventFilter(watched, event);
}

QList<NavigationItem *> NavigationController::items() const
{
    QList<NavigationItem *> list;
    // Bottom to top, the order in which the bar takes the last item as the top one; destroyed
    // screens are skipped.
    for (const QPointer<ViewController> &controller : m_stack)
        if (controller)
            list.append(controller->navigationItem());
    return list;
}

QList<ViewController *> NavigationController::viewControllers() const
{
    return livePointers(m_stack);
}

ViewController *NavigationController::topViewController() const
{
    const QList<ViewController *> list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

QRect NavigationController::contentRect() const
{
    if (!isViewLoaded())
        return {};
    QWidget *container = const_cast<NavigationController *>(this)->view();
    // With an overlap of 20 and a 44-point bar, a view of 320 by 480 leaves the rectangle (0, 64,
    // 320, 416); with the bar hidden it is (0, 20, 320, 460).
    const int top = Window::statusBarOverlap(container) + (m_barHidden ? 0 : m_bar->barHeight());
    return QRect(0, top, container->width(), qMax(0, container->height() - top));
}

void NavigationController::layoutStack()
{
    // Placing the views during a slide would fight the animation, so changes in the meantime wait
    // for the layout its callback performs.
    if (!isViewLoaded() || m_transition)
        return;
    QWidget *container = view();
    m_bar->setGeometry(0, Window::statusBarOverlap(container), container->width(), m_bar->barHeight());
    m_bar->setVisible(!m_barHidden);
    showOnlyChild(viewControllers(), topViewController(), container, contentRect());
    m_bar->raise();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    if (m_barHidden == hidden)
        return;
    m_barHidden = hidden;
    layoutStack();
    // The bar slides up out of sight or back down; the screens take the room at once.
    if (animated && isViewLoaded() && !hidden) {
        // The bar's laid-out position is where the slide ends; it starts one bar height above.
        const QPoint shown = m_bar->pos();
        ViewAnimation::slide(m_bar, shown - QPoint(0, m_bar->height()), shown, true);
    }
}

void NavigationController::finishTransition()
{
    ViewAnimation::finish(m_transition);
}

void NavigationController::release(ViewController *controller)
{
    // Hidden at once because deleteLater leaves the screen alive until control returns to the
    // event loop. That delay also keeps the pointer popViewController returns valid for its
    // caller.
    if (controller->isViewLoaded())
        controller->view()->hide();
    controller->m_container = nullptr;
    controller->deleteLater();
}

void NavigationController::pushViewController(ViewController *controller, bool animated)
{
    // Null and a screen already in the stack are ignored, so a screen appears in the stack at most
    // once.
    if (!controller || viewControllers().contains(controller))
        return;
    finishTransition();
    ViewController *previous = topViewController();
    adoptChild(controller);
    m_stack.append(controller);
    // Must precede contentRect: the new item's prompt may take the bar from 44 to 74 points, which
    // moves the content down.
    m_bar->setItems(items(), animated);
    // Without a view there is nothing to slide; loadView lays out whatever the stack holds by
    // then.
    if (!isViewLoaded())
        return;

    QWidget *container = view();
    const QRect content = contentRect();
    QWidget *incoming = controller->view();
    incoming->setParent(container);
    incoming->setGeometry(content);
    incoming->show();
    m_bar->raise();

    // Read once and captured by the callback, so that each begun appearance transition is ended
    // even if the controller's own state changes during the slide.
    const bool onScreen = isAppeared();
    if (onScreen) {
        if (previous)
            previous->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    // Guarded pointers, as either screen may be destroyed before the slide ends.
    QPointer<ViewController> outgoing(previous);
    QPointer<ViewController> arriving(controller);
    // The outgoing screen moves only a third of the width, so it seems to lie deeper: at 320 wide
    // it ends at x = -106 while the new one travels all 320.
    if (previous && previous->isViewLoaded())
        ViewAnimation::slideScreen(previous->view(), content.topLeft(),
                                   QPoint(-content.width() / 3, content.y()), animated);
    m_transition =
        ViewAnimation::slideScreen(incoming, QPoint(content.width(), content.y()), content.topLeft(),
                                   animated, [this, outgoing, arriving, onScreen] {
                                       if (outgoing && outgoing->isViewLoaded())
                                           outgoing->view()->hide();
                                       if (onScreen) {
                                           if (outgoing)
                                               outgoing->endAppearanceTransition();
                                           if (arriving)
                                               arriving->endAppearanceTransition();
                                       }
                                       // Cleared first, since layoutStack returns while a
                                       // transition is set.
                                       m_transition = nullptr;
                                       layoutStack();
                                   });
}

ViewController *NavigationController::popViewController(bool animated)
{
    if (viewControllers().size() < 2)
        return nullptr;
    finishTransition();
    ViewController *popped = topViewController();
    m_stack.removeAll(QPointer<ViewController>(popped));
    ViewController *top = topViewController();
    m_bar->setItems(items(), animated);
    // With no view to slide, the screen is released and the stack laid out immediately.
    if (!isViewLoaded() || !popped->isViewLoaded()) {
        release(popped);
        layoutStack();
        return popped;
    }

    QWidget *container = view();
    const QRect content = contentRect();
    QWidget *returning = top->view();
    returning->setParent(container);
    returning->setGeometry(content);
    returning->show();
    // The order of the two raises puts the popped screen over the returning one and the bar over
    // both.
    popped->view()->raise();
    m_bar->raise();

    const bool onScreen = isAppeared();
    if (onScreen) {
        popped->beginAppearanceTransition(false, animated);
        top->beginAppearanceTransition(true, animated);
    }
    QPointer<ViewController> leaving(popped);
    QPointer<ViewController> arriving(top);
    ViewAnimation::slideScreen(returning, QPoint(-content.width() / 3, content.y()), content.topLeft(),
                               animated);
    m_transition =
        ViewAnimation::slideScreen(popped->view(), content.topLeft(), QPoint(content.width(), content.y()),
                                   animated, [this, leaving, arriving, onScreen] {
                                       if (onScreen) {
                                           if (leaving)
                                               leaving->endAppearanceTransition();
                                           if (arriving)
                                               arriving->endAppearanceTransition();
                                       }
                                       // Released only after its appearance transition has ended,
                                       // as release hides the view and schedules deletion.
                                       if (leaving)
                                           release(leaving);
                                       m_transition = nullptr;
                                       layoutStack();
                                   });
    return popped;
}

void NavigationController::popToRootViewController(bool animated)
{
    finishTransition();
    QList<ViewController *> list = viewControllers();
    // Takes out everything between root and top, so one pop is enough: of A, B, C, D, screens B
    // and C are released directly and D slides off to reveal A. The bar gets its new items from
    // that last pop.
    while (list.size() > 2) {
        ViewController *middle = list.takeAt(1);
        m_stack.removeAll(QPointer<ViewController>(middle));
        release(middle);
    }
    popViewController(animated);
}

void NavigationController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    layoutStack();
}
