/*
 * Runs a screen's life: it loads the view on demand, tracks appearance in four states, and slides
 * modal screens over the window. Two links lead upwards, m_container to the container holding the
 * screen and m_presenting to the screen that presented it. An appearance change is a begin call
 * and a later end call, both passed down to the child a container names. Presenting begins the
 * change on both screens, slides, and ends it in the slide's callback; dismissing does the reverse
 * and then deletes the modal screen.
 */
#include "platform/ui/kernel/ViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/navigation/TabBarItem.h"

#include <QAbstractAnimation>
#include <QWidget>

#include <utility>

namespace {
const char *const controllerProperty = "slbViewController";
}

ViewController::ViewController(QObject *parent) : QObject(parent) {}

ViewController::~ViewController()
{
    // The QPointer is null if a parent widget destroyed the view first, so it is not deleted
    // twice.
    delete m_view;
}

QWidget *ViewController::view()
{
    if (!m_view) {
        loadView();
        // An override that set no view gets the plain one; the class name in the call bypasses the
        // override.
        if (!m_view)
            ViewController::loadView();
        // m_view is set by now, so view() called inside viewDidLoad() returns it without loading
        // again.
        viewDidLoad();
    }
    return m_view;
}

void ViewController::loadView()
{
    auto *view = new QWidget;
    view->resize(Geometry::ScreenWidth, Geometry::ScreenHeight - Geometry::StatusBarHeight);
    setView(view);
}

void ViewController::viewDidLoad() {}

void ViewController::setView(QWidget *view)
{
    if (m_view == view)
        return;
    delete m_view;
    m_view = view;
    // Stored as a QObject pointer, the type controllerForView() reads back before casting.
    if (view)
        view->setProperty(controllerProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

ViewController *ViewController::controllerForView(const QWidget *view)
{
    return view ? qobject_cast<ViewController *>(view->property(controllerProperty).value<QObject *>())
                : nullptr;
}

void ViewController::setTitle(const QString &title)
{
    m_title = title;
    navigationItem()->setTitle(title);
}

NavigationItem *ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(m_title, this);
    return m_navigationItem;
}

TabBarItem *ViewController::tabBarItem()
{
    if (!m_tabBarItem) {
        m_tabBarItem = new TabBarItem(this);
        // Takes the title as it is now; setTitle() passes later titles to the navigation item
        // only.
        m_tabBarItem->setTitle(m_title);
    }
    return m_tabBarItem;
}

NavigationController *ViewController::navigationController() const
{
    // The search starts above this screen, so a navigation controller does not find itself, and it
    // ends at a modal screen because m_presenting is not followed.
    for (ViewController *c = m_container; c; c = c->m_container)
        if (auto *navigation = qobject_cast<NavigationController *>(c))
            return navigation;
    return nullptr;
}

TabBarController *ViewController::tabBarController() const
{
    for (ViewController *c = m_container; c; c = c->m_container)
        if (auto *tabs = qobject_cast<TabBarController *>(c))
            return tabs;
    return nullptr;
}

ViewController *ViewController::parentViewController() const
{
    return m_container ? m_container.data() : m_presenting.data();
}

bool ViewController::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const
{
    return orientation == InterfaceOrientation::Portrait;
}

void ViewController::viewWillAppear(bool) {}
void ViewController::viewDidAppear(bool) {}
void ViewController::viewWillDisappear(bool) {}
void ViewController::viewDidDisappear(bool) {}

// Asking for the state a screen is in or heading to does nothing. A change may be reversed
// halfway: a Disappearing screen told to appear becomes Appearing, gets viewWillAppear() and skips
// viewDidDisappear().
void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (m_appearance == Appearance::Appeared || m_appearance == Appearance::Appearing)
            return;
        // Loads the view first, so viewDidLoad() comes before viewWillAppear().
        view();
        m_appearance = Appearance::Appearing;
        m_appearanceAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappeared || m_appearance == Appearance::Disappearing)
            return;
        m_appearance = Appearance::Disappearing;
        m_appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    if (ViewController *child = childViewControllerForAppearance())
        child->beginAppearanceTransition(appearing, animated);
}

// Ends whichever change is under way, with the animated flag given at its start. A settled screen
// returns before reaching its child, so a surplus end call has no effect.
void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_appearanceAnimated);
    } else {
        return;
    }
    if (ViewController *child = childViewControllerForAppearance())
        child->endAppearanceTransition();
}

void ViewController::adoptChild(ViewController *child)
{
    // The QObject parent gives ownership; m_container is the link the upward searches follow.
    child->setParent(this);
    child->m_container = this;
}

// Climbs through containers and presenters to the first loaded view inside a Window, reading
// m_view directly so that the search loads no view.
Window *ViewController::hostWindow()
{
    for (ViewController *c = this; c; c = c->parentViewController())
        if (c->isViewLoaded())
            if (auto *window = qobject_cast<Window *>(c->m_view->window()))
                return window;
    return Window::keyWindow();
}

// Stops at a modal screen's outermost container, as m_presenting is not followed.
ViewController *ViewController::presentationRoot()
{
    ViewController *root = this;
    while (root->m_container)
        root = root->m_container;
    return root;
}

void ViewController::presentModalViewController(ViewController *controller, bool animated)
{
    // A screen holds one modal screen at a time; a second request is ignored.
    if (!controller || controller == this || m_modal)
        return;
    Window *window = hostWindow();
    if (!window) {
        Log::write(QStringLiteral("Can not present %1: there is no window")
                       .arg(controller->metaObject()->className()));
        return;
    }
    // Ownership passes only once a window is found; on the early returns above the caller still
    // has the controller.
    controller->setParent(this);
    controller->m_presenting = this;
    m_modal = controller;

    // The modal view covers the whole stack or tab set, so the outermost container hears the
    // change and passes it down.
    ViewController *covered = presentationRoot();
    QWidget *modalView = controller->view();
    modalView->setParent(window);
    modalView->setGeometry(window->applicationFrame());
    modalView->show();
    window->raiseTopLayers();

    // Read once and captured, so the end calls in the callback run exactly when the begin calls
    // did.
    const bool onScreen = window->isVisible();
    if (onScreen) {
        controller->beginAppearanceTransition(true, animated);
        covered->beginAppearanceTransition(false, animated);
    }
    const QPoint shown = window->applicationFrame().topLeft();
    QPointer<ViewController> self(this);
    QPointer<ViewController> guardCovered(covered);
    m_modalAnimation = ViewAnimation::slideScreen(modalView, QPoint(0, window->height()), shown, animated,
                                                  [self, controller, modalView, guardCovered, onScreen] {
                                                      // Views hidden after the modal screen was dismissed
                                                      // would miss the uncoverViews() call made there.
                                                      if (self && self->m_modal == controller)
                                                          self->coverViewsBelow(modalView);
                                                      if (!onScreen)
                                                          return;
                                                      controller->endAppearanceTransition();
                                                      if (guardCovered)
                                                          guardCovered->endAppearanceTransition();
                                                  });
}

void ViewController::dismissModalViewController(bool animated)
{
    // A screen inside a modal stack passes the call to its container, which passes it to the
    // presenter, the one with m_modal set. At a root without a modal screen it ends with no
    // effect.
    if (!m_modal) {
        if (ViewController *parent = parentViewController())
            parent->dismissModalViewController(animated);
        return;
    }
    // Completes a slide-in still running, so its end calls come before the new begin calls. This
    // must precede clearing m_modal, which that slide's callback compares.
    ViewAnimation::finish(m_modalAnimation);
    ViewController *modal = m_modal;
    m_modal = nullptr;
    // Nested modal screens go first and without animation; their uncoverViews() shows again what
    // they hid, so the isVisible() test below sees the restored state.
    if (modal->m_modal)
        modal->dismissModalViewController(false);
    uncoverViews();

    ViewController *covered = presentationRoot();
    QWidget *modalView = modal->m_view;
    const bool onScreen = modalView && modalView->isVisible();
    if (onScreen) {
        modal->beginAppearanceTransition(false, animated);
        covered->beginAppearanceTransition(true, animated);
    }
    QPointer<ViewController> guardModal(modal);
    QPointer<ViewController> guardCovered(covered);
    auto finished = [guardModal, guardCovered, onScreen] {
        if (onScreen) {
            if (guardModal)
                guardModal->endAppearanceTransition();
            if (guardCovered)
                guardCovered->endAppearanceTransition();
        }
        if (guardModal) {
            if (guardModal->m_view)
                guardModal->m_view->hide();
            // Deferred because this may run inside the signal of an animation that belongs to the
            // view, which the controller's destructor deletes.
            guardModal->deleteLater();
        }
    };
    // slideScreen() would not run the callback for a null view, so the cleanup is called directly.
    if (!modalView) {
        finished();
        return;
    }
    const int height =
        modalView->parentWidget() ? modalView->parentWidget()->height() : Geometry::ScreenHeight;
    ViewAnimation::slideScreen(modalView, modalView->pos(), QPoint(modalView->x(), height), animated,
                               finished);
}

void ViewController::coverViewsBelow(QWidget *modalView)
{
    auto *window = qobject_cast<Window *>(modalView->parentWidget());
    if (!window)
        return;
    for (QWidget *view : window->viewsBelow(modalView)) {
        // Skipping views that are already hidden keeps uncoverViews() from revealing them later.
        if (view->isHidden())
            continue;
        view->hide();
        m_coveredViews.append(view);
    }
}

void ViewController::uncoverViews()
{
    // The list is emptied before any view is shown, so code run by show() finds no stale entries;
    // views destroyed meanwhile are null and skipped.
    for (const QPointer<QWidget> &view : std::exchange(m_coveredViews, {}))
        if (view)
            view->show();
}

void ViewController::showOnlyChild(const QList<ViewController *> &children, ViewController *shown,
                                   QWidget *container, const QRect &frame)
{
    for (ViewController *controller : children) {
        if (controller != shown) {
            // A child that has no view yet is not made to load one just to hide it.
            if (controller->isViewLoaded())
                controller->view()->hide();
            continue;
        }
        QWidget *screen = controller->view();
        // setParent() hides a widget, so it has to come before show(); a view already in place
        // skips it.
        if (screen->parentWidget() != container)
            screen->setParent(container);
        screen->setGeometry(frame);
        screen->show();
    }
}
