/*
 * Checks a navigation controller's stack: the order of lifecycle calls on push and pop, the bar
 * and its buttons, the room the bar leaves to the screens, and clicks that arrive while a screen
 * slides. Screens write what happens to them into a string list owned by the test, which the test
 * can then compare as a whole. That list is declared before the window or controller holding the
 * screens, because a screen's destructor may write to it too. Lengths follow from a 320 by 480
 * window with a 20 high status bar and a 44 high navigation bar.
 */
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "tests/support/DrawnText.h"
#include "tests/support/TestEnvironment.h"

#include <QPropertyAnimation>
#include <QtTest>

#include <functional>

namespace {
// Writes every lifecycle call into a shared journal.
class JournalScreen final : public ViewController
{
public:
    // The title set here is what the bar shows, and what the back button says once another screen
    // is pushed on top.
    JournalScreen(const QString &name, QStringList *journal) : m_name(name), m_journal(journal)
    {
        setTitle(name);
    }
    ~JournalScreen() override { m_journal->append(m_name + ":destroyed"); }

    void viewWillAppear(bool) override { m_journal->append(m_name + ":willAppear"); }
    void viewDidAppear(bool) override { m_journal->append(m_name + ":didAppear"); }
    void viewWillDisappear(bool) override { m_journal->append(m_name + ":willDisappear"); }
    void viewDidDisappear(bool) override { m_journal->append(m_name + ":didDisappear"); }

protected:
    void viewDidLoad() override { m_journal->append(m_name + ":didLoad"); }

private:
    QString m_name;
    QStringList *m_journal;
};

// A list of eight rows ("Name 0" to "Name 7"); a chosen row is written in the journal and runs the
// screen's action.
class ListScreen final : public ViewController, public TableViewDataSource, public TableViewDelegate
{
public:
    ListScreen(const QString &name, QStringList *journal) : m_name(name), m_journal(journal)
    {
        setTitle(name);
    }

    // Optional; left empty, choosing a row just writes to the journal.
    std::function<void()> onSelect;

protected:
    void loadView() override
    {
        auto *table = new TableView;
        // The screen serves as both data source and delegate of the table that becomes its view,
        // so rows and choices come back to the methods below.
        table->setDataSource(this);
        table->setDelegate(this);
        setView(table);
    }
    int numberOfRowsInSection(TableView *, int) override { return 8; }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override
    {
        TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier("Row");
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Default, "Row");
        // Set for reused cells as well, which still carry the text of the row they showed before.
        cell->textLabel()->setText(QString("%1 %2").arg(m_name).arg(indexPath.row()));
        return cell;
    }
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override
    {
        // The entry is written before the action runs, as the action may start a slide; so a
        // choice is on record whatever follows.
        m_journal->append(QString("%1 %2").arg(m_name).arg(indexPath.row()));
        tableView->deselectRowAtIndexPath(indexPath, false);
        if (onSelect)
            onSelect();
    }

private:
    QString m_name;
    QStringList *m_journal;
};

// A click where the point of the window is drawn, taken by whatever lies there.
bool clickAt(QWidget &window, QPoint point)
{
    // The deepest visible child at the point is sought first because QTest::mouseClick sends the
    // event straight to the widget it is given. This way a widget laid over a list takes the
    // click, as it would on the display. False means that no child lies there.
    QWidget *target = window.childAt(point);
    if (!target)
        return false;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    return true;
}

// The screen slides running in the window (each belongs to the view it moves).
QList<QPropertyAnimation *> runningSlides(QWidget &window)
{
    // Position animations are found as children of widgets in the window; finished ones and those
    // of other properties are left out.
    QList<QPropertyAnimation *> running;
    for (QPropertyAnimation *slide : window.findChildren<QPropertyAnimation *>())
        if (slide->state() == QAbstractAnimation::Running && slide->propertyName() == "pos")
            running.append(slide);
    return running;
}
} // namespace

class tst_NavigationController : public QObject
{
    Q_OBJECT

private slots:
    void pushAndPopDriveTheLifecycleAndDestroyThePoppedScreen_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("at once") << false;
        QTest::newRow("animated") << true;
    }

    void pushAndPopDriveTheLifecycleAndDestroyThePoppedScreen()
    {
        QFETCH(bool, animated);
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *navigation = new NavigationController(new JournalScreen("A", &journal), &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
        QCOMPARE(journal, (QStringList{"A:didLoad", "A:willAppear", "A:didAppear"}));

        journal.clear();
        QPointer<ViewController> b = new JournalScreen("B", &journal);
        navigation->pushViewController(b, animated);
        QCOMPARE(navigation->topViewController(), b.data());
        QCOMPARE(b->navigationController(), navigation);
        // The new screen loads first, then both are told what is about to happen, and both
        // did-calls follow at the end. An animated push delivers these later, hence the retry.
        QTRY_COMPARE(journal, (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear",
                                           "B:didAppear"}));
        // Below status bar and navigation bar: 20 + 44 = 64, which leaves 480 - 64 = 416.
        QCOMPARE(b->view()->geometry(), QRect(0, 64, 320, 416));

        journal.clear();
        // The popped screen is returned and leaves the stack at once, though it lives on until the
        // transition is over; the pointer must not be used beyond that.
        QCOMPARE(navigation->popViewController(animated), b.data());
        QCOMPARE(navigation->viewControllers().size(), 1);
        QTRY_VERIFY(b.isNull());
        // Destruction comes last, after both screens heard the end of the transition. The entry is
        // surely there: the screen's own destructor writes it before QObject's clears the guarded
        // pointer.
        QCOMPARE(journal, (QStringList{"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear",
                                       "B:destroyed"}));
        // The last screen is not popped: the call returns null.
        QVERIFY(!navigation->popViewController(false));
    }

    void backButtonShowsThePreviousTitleAndPops()
    {
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *navigation = new NavigationController(new JournalScreen("Recipes", &journal), &window);
        window.addSubview(navigation->view());
        navigation->view()->setGeometry(window.bounds());
        window.show();
        navigation->pushViewController(new JournalScreen("Stone", &journal), false);

        NavigationBar *bar = navigation->navigationBar();
        QCOMPARE(bar->displayedTitle(), QString("Stone"));
        QVERIFY(bar->backButton());
        QCOMPARE(bar->backButton()->text(), QString("Recipes"));
        QTest::mouseClick(bar->backButton(), Qt::LeftButton);
        QTRY_COMPARE(navigation->viewControllers().size(), 1);
        QTRY_VERIFY(!bar->backButton());
    }

    void leftButtonReplacesTheBackButton()
    {
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *navigation = new NavigationController(new JournalScreen("A", &journal), &window);
        window.addSubview(navigation->view());
        auto *b = new JournalScreen("B", &journal);
        navigation->pushViewController(b, false);
        auto *cancel = new BarButtonItem("Cancel", BarButtonItem::Style::Bordered);
        QSignalSpy triggered(cancel, &BarButtonItem::triggered);
        // Set after the push, so this also checks that the bar follows a change to the item it
        // already shows.
        b->navigationItem()->setLeftBarButtonItem(cancel, true);
        NavigationBar *bar = navigation->navigationBar();
        QVERIFY(!bar->backButton());
        QCOMPARE(bar->leftButton()->text(), QString("Cancel"));
        QTest::mouseClick(bar->leftButton(), Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
    }

    void customViewItemShowsItsViewAndKeepsIt()
    {
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *screen = new JournalScreen("A", &journal);
        auto *navigation = new NavigationController(screen, &window);
        window.addSubview(navigation->view());
        window.show();
        QPointer<QWidget> spinner = new QWidget;
        spinner->resize(20, 20);
        auto *item = new BarButtonItem(spinner.data());
        item->setWidth(100);
        screen->navigationItem()->setRightBarButtonItem(item, true);
        NavigationBar *bar = navigation->navigationBar();
        QTRY_VERIFY(spinner->isVisible());
        QVERIFY(bar->isAncestorOf(spinner));
        // The width set on the item applies to the button around the view, as the view itself is
        // only 20 wide.
        QVERIFY(bar->findChildren<BarButton *>().constLast()->width() >= 100);

        // A new item hides the view; the view lives as long as its item.
        screen->navigationItem()->setRightBarButtonItem(
            new BarButtonItem(BarButtonItem::SystemItem::Refresh));
        // Runs deletions put off with deleteLater(), so anything dropped with the old button is
        // really gone before the view is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(spinner);
        QVERIFY(!spinner->isVisible());
        // Replacing the item did not delete it, so the test still may; its view goes with it.
        delete item;
        QVERIFY(!spinner);
    }

    void promptGrowsTheBarAndShrinksTheScreen()
    {
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *screen = new JournalScreen("Servers", &journal);
        auto *navigation = new NavigationController(screen, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());

        QCOMPARE(navigation->navigationBar()->geometry(), QRect(0, Geometry::StatusBarHeight, 320, 44));
        QCOMPARE(screen->view()->geometry(), QRect(0, 64, 320, 416));
        screen->navigationItem()->setPrompt("Offline Mode");
        // The prompt adds 30: the bar grows from 44 to 74, the screen starts at 94 instead of 64
        // and shrinks from 416 to 386.
        QCOMPARE(navigation->navigationBar()->height(), 74);
        QCOMPARE(navigation->navigationBar()->displayedPrompt(), QString("Offline Mode"));
        QCOMPARE(screen->view()->geometry(), QRect(0, 94, 320, 386));
        screen->navigationItem()->setPrompt(QString());
        QCOMPARE(screen->view()->geometry(), QRect(0, 64, 320, 416));
    }

    void aHiddenBarGivesItsRoomToTheScreens_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("at once") << false;
        QTest::newRow("animated") << true;
    }

    void aHiddenBarGivesItsRoomToTheScreens()
    {
        QFETCH(bool, animated);
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *screen = new JournalScreen("Crafting", &journal);
        auto *navigation = new NavigationController(screen, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();

        navigation->setNavigationBarHidden(true, animated);
        QVERIFY(navigation->isNavigationBarHidden());
        // Even when animated, the bar counts as hidden and the screen has its new size right after
        // the call: 480 - 20 = 460.
        QVERIFY(!navigation->navigationBar()->isVisible());
        QCOMPARE(screen->view()->geometry(), QRect(0, 20, 320, 460));
        navigation->pushViewController(new JournalScreen("Recipe", &journal), false);
        QCOMPARE(navigation->topViewController()->view()->geometry(), QRect(0, 20, 320, 460));

        navigation->setNavigationBarHidden(false, animated);
        QVERIFY(navigation->navigationBar()->isVisible());
        // The bar is visible at once but may still be moving into place, so its position alone is
        // polled.
        QTRY_COMPARE(navigation->navigationBar()->geometry(), QRect(0, Geometry::StatusBarHeight, 320, 44));
        QCOMPARE(navigation->topViewController()->view()->geometry(), QRect(0, 64, 320, 416));
    }

    // A double click (the second click 100 ms after the first) while a screen slides in or out: the
    // second click lands on nothing, not on a row of the screen sliding by.
    void clicksWhileAScreenSlidesDoNothing_data()
    {
        // The chosen column holds the rows that the journal should name. On pop the first click
        // goes to the back button, not to a row, so it stays empty.
        QTest::addColumn<QString>("slide");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("front");
        QTest::newRow("push") << "push" << QStringList{"Root 3"} << "Second";
        QTest::newRow("pop") << "pop" << QStringList{} << "Root";
        QTest::newRow("present") << "present" << QStringList{"Root 3"} << "Second";
        QTest::newRow("dismiss") << "dismiss" << QStringList{"Second 4"} << "Root";
    }

    void clicksWhileAScreenSlidesDoNothing()
    {
        QFETCH(QString, slide);
        QFETCH(QStringList, chosen);
        QFETCH(QString, front);
        TestEnvironment env;
        QStringList journal;
        Window window;
        auto *root = new ListScreen("Root", &journal);
        auto *navigation = new NavigationController(root, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *second = new ListScreen("Second", &journal);
        NavigationBar *bar = navigation->navigationBar();
        // Row 3 of a list under the bar; row 4 of a modal list, which starts under the status bar.
        const QPoint row(160, 64 + 3 * 44 + 22);

        if (slide == "push") {
            root->onSelect = [=] { navigation->pushViewController(second, true); };
            QVERIFY(clickAt(window, row));
        } else if (slide == "pop") {
            // Pushed without animation, so that the back click below starts the only slide.
            navigation->pushViewController(second, false);
            QVERIFY(clickAt(window, bar->backButton()->mapTo(&window, bar->backButton()->rect().center())));
        } else if (slide == "present") {
            root->onSelect = [=] { root->presentModalViewController(second, true); };
            QVERIFY(clickAt(window, row));
        } else {
            root->presentModalViewController(second, false);
            second->onSelect = [=] { root->dismissModalViewController(true); };
            QVERIFY(clickAt(window, row));
        }
        // The second click comes 100 ms into the slide, whatever the machine's speed.
        const QList<QPropertyAnimation *> slides = runningSlides(window);
        // Without a running slide the second click would prove nothing, so its absence fails the
        // test.
        QVERIFY(!slides.isEmpty());
        for (QPropertyAnimation *running : slides)
            running->setCurrentTime(100);
        // Something must take this click, since clickAt() returns false over bare window; the
        // journal shows later that it was no row.
        QVERIFY(clickAt(window, row));
        QTRY_VERIFY(runningSlides(window).isEmpty());

        QCOMPARE(journal, chosen);
        const QString back = front == "Root" ? "Second" : "Root";
        QTRY_VERIFY(DrawnText::of(&window).contains(front + " 3"));
        QVERIFY(!DrawnText::of(&window).contains(back + " 3"));
        // A presented screen is not part of the stack, so the count is 2 for the push alone.
        QCOMPARE(navigation->viewControllers().size(), slide == "push" ? 2 : 1);
        QCOMPARE(root->modalViewController() != nullptr, slide == "present");
        // The steps below need a pushed screen to go back from.
        if (slide != "push")
            return;
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(folder + "/double_click_pushes_one_screen.png"));

        // One Back shows the root list again.
        QVERIFY(clickAt(window, bar->backButton()->mapTo(&window, bar->backButton()->rect().center())));
        QTRY_COMPARE(navigation->viewControllers(), QList<ViewController *>{root});
        QTRY_VERIFY(!DrawnText::of(&window).contains("Second 3"));
        QVERIFY(DrawnText::of(&window).contains("Root 3"));
        QCOMPARE(journal, chosen);
    }

    void popToRootDestroysEveryScreenAbove()
    {
        TestEnvironment env;
        QStringList journal;
        NavigationController navigation(new JournalScreen("A", &journal));
        // Loads the controller's view, as no window asks for it here.
        navigation.view();
        QPointer<ViewController> b = new JournalScreen("B", &journal);
        QPointer<ViewController> c = new JournalScreen("C", &journal);
        navigation.pushViewController(b, false);
        navigation.pushViewController(c, false);
        navigation.popToRootViewController(false);
        QCOMPARE(navigation.viewControllers().size(), 1);
        QTRY_VERIFY(b.isNull() && c.isNull());
    }
};

QTEST_MAIN(tst_NavigationController)
#include "tst_NavigationController.moc"
