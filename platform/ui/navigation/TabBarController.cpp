/*
 * Keeps a list of child controllers and a selected index in step with the tab bar, and lays out
 * the selected screen in the space above the bar. A tap arrives as itemTapped, goes to
 * tabBarItemTapped and, for another tab, on to setSelectedIndex, which swaps the screens inside an
 * appearance transition. layoutTabs does the placing and returns early until loadView has set the
 * view, so controllers and selection can be set up before that.
 */
#include "platform/ui/navigation/TabBarController.h"

#include "platform/foundation/LivePointers.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBar.h"

#include <QEvent>
#include <QWidget>

TabBarController::TabBarController(QObject *parent) : ViewController(parent), m_tabBar(new TabBar)
{
    connect(m_tabBar, &TabBar::itemTapped, this, &TabBarController::tabBarItemTapped);
}

TabBarController::~TabBarController()
{
    // The bar starts without a parent and gets one in loadView; from then on the view deletes it.
    if (m_tabBar && !m_tabBar->parent())
        delete m_tabBar;
}

TabBar *TabBarController::tabBar() const
{
    return m_tabBar;
}

void TabBarController::setViewControllers(const QList<ViewController *> &controllers)
{
    for (const QPointer<ViewController> &old : m_controllers)
        if (old && !controllers.contains(old.data()))
            old->deleteLater();
    m_controllers.clear();
    QList<TabBarItem *> items;
    for (ViewController *controller : controllers) {
        adoptChild(controller);
        m_controllers.append(controller);
        items.append(controller->tabBarItem());
    }
    m_tabBar->setItems(items);
    // Going back to -1 lets setSelectedIndex(0) past its same-index test; with an empty list the
    // selection stays at -1.
    m_selected = -1;
    setSelectedIndex(0);
}

QList<ViewController *> TabBarController::viewControllers() const
{
    return livePointers(m_controllers);
}

ViewController *TabBarController::selectedViewController() const
{
    return m_selected >= 0 && m_selected < int(m_controllers.size()) ? m_controllers.at(m_selected).data()
                                                                     : nullptr;
}

void TabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= int(m_controllers.size()) || index == m_selected)
        return;
    ViewController *previous = selectedViewController();
    m_selected = index;
    m_tabBar->setSelectedIndex(index);
    ViewController *next = selectedViewController();
    const bool onScreen = isAppeared();
    // The begin calls come before layoutTabs and the end calls after it, so that the swap of views
    // falls inside the transition. Off screen, no transition is sent.
    if (onScreen) {
        if (previous)
            previous->beginAppearanceTransition(false, false);
        next->beginAppearanceTransition(true, false);
    }
    layoutTabs();
    if (onScreen) {
        if (previous)
            previous->endAppearanceTransition();
        next->endAppearanceTransition();
    }
    emit selectedIndexChanged(index);
}

void TabBarController::tabBarItemTapped(int index)
{
    // As on the phone: tapping the shown tab again takes its stack back to the root.
    if (index == m_selected) {
        if (auto *navigation = qobject_cast<NavigationController *>(selectedViewController()))
            navigation->popToRootViewController(true);
        return;
    }
    setSelectedIndex(index);
}

void TabBarController::loadView()
{
    auto *view = new QWidget;
    view->resize(Geometry::ScreenWidth, Geometry::ScreenHeight);
    view->installEventFilter(this);
    m_tabBar->setParent(view);
    // setParent hides a widget, so the bar has to be shown again.
    m_tabBar->show();
    setView(view);
    layoutTabs();
}

bool TabBarController::eventFilter(QObject *watched, QEvent *event)
{
    if (isViewLoaded() && watched == view()) {
        // The status bar overlap is measured from the container, so a move or a new parent needs a
        // fresh layout as much as a resize does.
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::ParentChange:
        case QEvent::Show:
            layoutTabs();
            break;
        default:
            break;
        }
    }
    return ViewController::eventFilter(watched, event);
}

void TabBarController::layoutTabs()
{
    if (!isViewLoaded())
        return;
    QWidget *container = view();
    const int top = Window::statusBarOverlap(container);
    // A container 480 high with an overlap of 20 puts the bar at 431 and leaves the screen 411;
    // qMax gives 0 when the container is too short for both.
    const int barTop = container->height() - Geometry::TabBarHeight;
    m_tabBar->setGeometry(0, barTop, container->width(), Geometry::TabBarHeight);
    showOnlyChild(viewControllers(), selectedViewController(), container,
                  QRect(0, top, container->width(), qMax(0, barTop - top)));
    m_tabBar->raise();
}

void TabBarController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    layoutTabs();
}
