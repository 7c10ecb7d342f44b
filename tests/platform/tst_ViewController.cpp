/*
 * Checks when view controllers load and show their views: alone, in tabs, in navigation stacks and
 * as modal screens. CountingScreen counts its load and appearance callbacks, which lets a test see
 * that a view was loaded once, late or not at all. The tests with a window add a controller's view
 * to it and show it, then switch tabs by clicking the tab bar or present and dismiss a screen, and
 * compare the counts and the visible views.
 */
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {
class CountingScreen final : public ViewController
{
public:
    using ViewController::ViewController;
    int loads = 0;
    int appearances = 0;
    void viewDidAppear(bool) override { ++appearances; }

protected:
    void viewDidLoad() override { ++loads; }
};
} // namespace

class tst_ViewController : public QObject
{
    Q_OBJECT

private slots:
    void viewLoadsOnceOnFirstUse()
    {
        CountingScreen screen;
        // Asking whether the view is loaded must not load it. The first view() does that, and the
        // second returns the same widget, so loads stays at 1.
        QVERIFY(!screen.isViewLoaded());
        QWidget *view = screen.view();
        QVERIFY(screen.isViewLoaded());
        QCOMPARE(screen.view(), view);
        QCOMPARE(screen.loads, 1);
        QCOMPARE(ViewController::controllerForView(view), &screen);
    }

    void tabViewsLoadOnlyWhenTheirTabIsShown()
    {
        TestEnvironment env;
        Window window;
        auto *tabs = new TabBarController(&window);
        auto *first = new CountingScreen;
        auto *second = new CountingScreen;
        tabs->setViewControllers({new NavigationController(first), new NavigationController(second)});
        tabs->view()->setGeometry(window.bounds());
        window.addSubview(tabs->view());
        window.show();
        QCOMPARE(first->loads, 1);
        QCOMPARE(first->appearances, 1);
        QVERIFY(!second->isViewLoaded());
        // The screen gets 367 pixels of height, less than the window, because it sits inside both
        // a navigation controller and a tab bar controller.
        QCOMPARE(first->view()->geometry().height(), 480 - 20 - 44 - 49);

        // The click lands in the middle of the second tab, so the selection passes through the tab
        // bar's own mouse handling. Only now is the second screen's view loaded.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->itemRect(1).center());
        QCOMPARE(tabs->selectedIndex(), 1);
        QCOMPARE(second->loads, 1);
        QCOMPARE(second->appearances, 1);
        QVERIFY(!first->view()->isVisible());
        // The lookup has to climb past the navigation controller that stands between the screen
        // and the tabs.
        QCOMPARE(first->tabBarController(), tabs);
    }

    void tappingTheShownTabPopsItsStackToTheRoot()
    {
        TestEnvironment env;
        Window window;
        auto *tabs = new TabBarController(&window);
        auto *root = new CountingScreen;
        auto *stack = new NavigationController(root);
        auto *bare = new CountingScreen;
        tabs->setViewControllers({stack, bare});
        tabs->view()->setGeometry(window.bounds());
        window.addSubview(tabs->view());
        window.show();
        // Two pushes on top of the root make a stack of three, the size expected after switching
        // away and back.
        stack->pushViewController(new CountingScreen, false);
        stack->pushViewController(new CountingScreen, false);
        const auto tap = [tabs](int index) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->itemRect(index).center());
        };

        // Another tab first: the stack stays where the user left it.
        tap(1);
        tap(0);
        QCOMPARE(stack->viewControllers().size(), 3);
        // Tab 0 is already selected, so this tap drops the two pushed screens instead of
        // switching.
        tap(0);
        QCOMPARE(tabs->selectedIndex(), 0);
        QCOMPARE(stack->viewControllers(), QList<ViewController *>{root});
        // The list of controllers is compared at once, while visibility is polled since the root
        // view may be shown a little later.
        QTRY_COMPARE(root->view()->isVisible(), true);

        // A tab without a stack: tapping it again changes nothing.
        tap(1);
        tap(1);
        QCOMPARE(tabs->selectedIndex(), 1);
        QVERIFY(bare->view()->isVisible());
    }

    void modalScreenCoversTheWindowAndClosesItself_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("bare") << false;
        QTest::newRow("in a navigation stack") << true;
    }

    void modalScreenCoversTheWindowAndClosesItself()
    {
        QFETCH(bool, wrapped);
        TestEnvironment env;
        Window window;
        auto *presenter = new CountingScreen(&window);
        window.addSubview(presenter->view());
        window.show();

        // A QPointer turns null when its object is destroyed, which is how the end of the test
        // sees that dismissing deleted the screens.
        QPointer<CountingScreen> modal = new CountingScreen;
        QPointer<ViewController> presented = modal.data();
        if (wrapped)
            presented = new NavigationController(modal);
        // The presenter is handed either the screen itself or the navigation controller around it,
        // so the parent, geometry and lifetime checks use presented and the appearance count uses
        // modal.
        presenter->presentModalViewController(presented, false);
        QCOMPARE(presenter->modalViewController(), presented.data());
        QCOMPARE(presented->parentViewController(), presenter);
        QCOMPARE(presented->view()->parentWidget(), &window);
        QCOMPARE(presented->view()->geometry(), window.applicationFrame());
        QCOMPARE(modal->appearances, 1);
        QCOMPARE(modal->navigationController() != nullptr, wrapped);

        // Asked of the modal screen itself, the call reaches the presenter.
        modal->dismissModalViewController(true);
        // The presenter lets go at once but the deletion may come later, so it is polled for. When
        // the outer controller is gone, the screen inside it must be gone as well.
        QVERIFY(!presenter->modalViewController());
        QTRY_VERIFY(presented.isNull());
        QVERIFY(modal.isNull());
        // One appearance when the window was shown and a second when the modal screen uncovered
        // the presenter.
        QCOMPARE(presenter->appearances, 2);
    }

    void badgeShowsOnTheTabItem()
    {
        TestEnvironment env;
        TabBarController tabs;
        auto *news = new CountingScreen;
        tabs.setViewControllers({new CountingScreen, news});
        QSignalSpy changed(news->tabBarItem(), &TabBarItem::changed);
        news->tabBarItem()->setBadgeValue("3");
        // Set through the screen's item and read through the tab bar, so both have to lead to the
        // same badge value.
        QCOMPARE(tabs.tabBar()->items().at(1)->badgeValue(), QString("3"));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(tst_ViewController)
#include "tst_ViewController.moc"
