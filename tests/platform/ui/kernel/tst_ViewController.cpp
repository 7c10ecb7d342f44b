/*
 * Checks when view controllers load their views, when they appear and what becomes of the views
 * they cover. Screens are put into a window directly, under tabs or in navigation stacks; taps and
 * calls then drive them, and the tests read load and appearance counts, widget visibility or the
 * pixels on the display. Modal screens hide what lies beneath and are destroyed when closed, which
 * guarded pointers turning null reveal.
 */
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/navigation/TabBarItem.h"
#include "tests/support/DisplayGrab.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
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

// Without a parent the widget belongs to the caller; loadView() below hands it to setView(). A
// plain widget paints its palette colour only with autoFillBackground set.
QWidget *filled(const QColor &colour, QWidget *parent = nullptr)
{
    auto *widget = new QWidget(parent);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

// A screen of one colour all over.
class ColourScreen final : public ViewController
{
public:
    ColourScreen(const QColor &colour, QObject *parent) : ViewController(parent), m_colour(colour) {}

protected:
    void loadView() override { setView(filled(m_colour)); }

private:
    QColor m_colour;
};

// A modal screen that is clear but for a bar along its top.
class ClearScreen final : public ViewController
{
public:
    static inline const QColor barColour{30, 60, 210};

protected:
    // The view already exists when this runs, so asking for it does not load it again. The bar
    // covers 320 * 44 = 14080 pixels, a number the display test counts.
    void viewDidLoad() override { filled(barColour, view())->setGeometry(0, 0, 320, 44); }
};
} // namespace

class tst_ViewController : public QObject
{
    Q_OBJECT

private slots:
    void viewLoadsOnceOnFirstUse()
    {
        CountingScreen screen;
        // Asked before view(), since that call is what loads the view.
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
        // The status, navigation and tab bars take their share of the window's height: 480 - 20 -
        // 44 - 49 = 367.
        QCOMPARE(first->view()->geometry().height(), 480 - 20 - 44 - 49);

        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->itemRect(1).center());
        QCOMPARE(tabs->selectedIndex(), 1);
        QCOMPARE(second->loads, 1);
        QCOMPARE(second->appearances, 1);
        QVERIFY(!first->view()->isVisible());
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
        stack->pushViewController(new CountingScreen, false);
        stack->pushViewController(new CountingScreen, false);
        const auto tap = [tabs](int index) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->itemRect(index).center());
        };

        // Another tab first: the stack stays where the user left it.
        tap(1);
        // The tab is not the shown one at this moment, so this tap merely selects it; the root and
        // two pushed screens make 3. The next tap finds it shown and pops.
        tap(0);
        QCOMPARE(stack->viewControllers().size(), 3);
        tap(0);
        QCOMPARE(tabs->selectedIndex(), 0);
        QCOMPARE(stack->viewControllers(), QList<ViewController *>{root});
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

        QPointer<CountingScreen> modal = new CountingScreen;
        // In the bare case both pointers name one object; when wrapped, presented is the stack and
        // modal its root. Guarded pointers turn null on destruction, which the checks after
        // closing rely on.
        QPointer<ViewController> presented = modal.data();
        if (wrapped)
            presented = new NavigationController(modal);
        presenter->presentModalViewController(presented, false);
        QCOMPARE(presenter->modalViewController(), presented.data());
        QCOMPARE(presented->parentViewController(), presenter);
        // The modal view lies directly in the window, not inside the presenter's view, so hiding
        // the presenter's view does not hide it.
        QCOMPARE(presented->view()->parentWidget(), &window);
        QCOMPARE(presented->view()->geometry(), window.applicationFrame());
        QCOMPARE(modal->appearances, 1);
        QCOMPARE(modal->navigationController() != nullptr, wrapped);

        // Asked of the modal screen itself, the call reaches the presenter.
        modal->dismissModalViewController(true);
        // The presenter forgets the screen at once, but its destruction may come after the
        // animation, hence the retry.
        QVERIFY(!presenter->modalViewController());
        QTRY_VERIFY(presented.isNull());
        QVERIFY(modal.isNull());
        // Once when the window was shown and once when the modal screen uncovered it.
        QCOMPARE(presenter->appearances, 2);
    }

    // What the display shows, with the covered screen drawn first.
    void aModalScreenShowsTheWindowBackgroundNotTheScreenItCovers()
    {
        const QColor background(0, 150, 0);
        const QColor covered(220, 20, 20);
        TestEnvironment env;
        Window window;
        // The tile is one flat colour, so wherever the window's pattern shows, the pixel is known
        // exactly.
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(background);
        window.setBackgroundPattern(tile);
        auto *screen = new ColourScreen(covered, &window);
        screen->view()->setGeometry(window.applicationFrame());
        window.addSubview(screen->view());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Far below the modal screen's bar, so this point shows what lies behind the clear part.
        const QPoint middle(160, 300);
        QTRY_COMPARE(DisplayGrab::shown(&window).pixelColor(middle), covered);

        QPointer<ClearScreen> modal = new ClearScreen;
        screen->presentModalViewController(modal, true);
        QTRY_VERIFY(modal->isAppeared());
        QTRY_COMPARE(DisplayGrab::shown(&window).pixelColor(middle), background);
        const QImage shown = DisplayGrab::shown(&window);
        // A single point could miss remains of the covered screen, so the whole grab is searched;
        // the count after it shows that the bar is drawn whole.
        QCOMPARE(DisplayGrab::pixelsLike(shown, covered), 0);
        QCOMPARE(DisplayGrab::pixelsLike(shown, ClearScreen::barColour), 320 * 44);

        screen->dismissModalViewController(true);
        QTRY_VERIFY(modal.isNull());
        QTRY_COMPARE(DisplayGrab::shown(&window).pixelColor(middle), covered);
    }

    // Nested modal screens, the tabs' own hidden views and a view its owner keeps hidden.
    void coveredViewsComeBackAsTheyWere()
    {
        TestEnvironment env;
        Window window;
        auto *tabs = new TabBarController(&window);
        auto *first = new CountingScreen;
        auto *second = new CountingScreen;
        tabs->setViewControllers({new NavigationController(first), second});
        tabs->view()->setGeometry(window.bounds());
        window.addSubview(tabs->view());
        auto *idle = new QWidget;
        window.addSubview(idle);
        idle->hide();
        window.show();
        // Going to the second tab and back loads its view and leaves it hidden by the tabs, not by
        // a modal screen.
        tabs->setSelectedIndex(1);
        tabs->setSelectedIndex(0);
        QVERIFY(second->view()->isHidden());

        // The covered screen's field loses the focus; it does not pass to the modal screen's field.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *field = new QLineEdit(first->view());
        // A child added to a widget that is already visible stays hidden until shown, and a hidden
        // field cannot take the focus.
        field->show();
        field->setFocus();
        QVERIFY(field->hasFocus());
        auto *outer = new CountingScreen;
        auto *modalField = new QLineEdit(outer->view());
        first->presentModalViewController(outer, true);
        QTRY_VERIFY(outer->isAppeared());
        // The tabs' whole view is hidden, though the presenter is a screen deep inside it.
        QVERIFY(tabs->view()->isHidden());
        QVERIFY(!modalField->hasFocus());
        auto *inner = new CountingScreen;
        outer->presentModalViewController(inner, false);
        QVERIFY(outer->view()->isHidden());
        QVERIFY(inner->view()->isVisible());

        inner->dismissModalViewController(false);
        QVERIFY(outer->view()->isVisible());
        // Closing the inner screen uncovers one level only: the tabs are still covered by the
        // outer one.
        QVERIFY(tabs->view()->isHidden());

        // Closing the outer one closes the one it presented too.
        outer->presentModalViewController(new CountingScreen, false);
        first->dismissModalViewController(true);
        QVERIFY(tabs->view()->isVisible());
        QVERIFY(first->view()->isVisible());
        // isHidden() tells of the widget's own state, which differs from merely lying in a hidden
        // parent. Showing everything again would bring back this view and the idle one.
        QVERIFY(second->view()->isHidden());
        QVERIFY(idle->isHidden());
        QTRY_COMPARE(first->appearances, 2);
    }

    void badgeShowsOnTheTabItem()
    {
        TestEnvironment env;
        TabBarController tabs;
        auto *news = new CountingScreen;
        tabs.setViewControllers({new CountingScreen, news});
        // The spy must be connected before the badge is set, or the one signal would be missed.
        QSignalSpy changed(news->tabBarItem(), &TabBarItem::changed);
        news->tabBarItem()->setBadgeValue("3");
        QCOMPARE(tabs.tabBar()->items().at(1)->badgeValue(), QString("3"));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(tst_ViewController)
#include "tst_ViewController.moc"
