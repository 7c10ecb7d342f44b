#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {
// Writes every lifecycle call into a shared journal.
class JournalScreen final : public ViewController
{
public:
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
        QTRY_COMPARE(journal, (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear",
                                           "B:didAppear"}));
        QCOMPARE(b->view()->geometry(), QRect(0, 64, 320, 416));

        journal.clear();
        QCOMPARE(navigation->popViewController(animated), b.data());
        QCOMPARE(navigation->viewControllers().size(), 1);
        QTRY_VERIFY(b.isNull());
        QCOMPARE(journal, (QStringList{"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear",
                                       "B:destroyed"}));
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
        QVERIFY(bar->findChildren<BarButton *>().constLast()->width() >= 100);

        // A new item hides the view; the view lives as long as its item.
        screen->navigationItem()->setRightBarButtonItem(
            new BarButtonItem(BarButtonItem::SystemItem::Refresh));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(spinner);
        QVERIFY(!spinner->isVisible());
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
        QVERIFY(!navigation->navigationBar()->isVisible());
        QCOMPARE(screen->view()->geometry(), QRect(0, 20, 320, 460));
        navigation->pushViewController(new JournalScreen("Recipe", &journal), false);
        QCOMPARE(navigation->topViewController()->view()->geometry(), QRect(0, 20, 320, 460));

        navigation->setNavigationBarHidden(false, animated);
        QVERIFY(navigation->navigationBar()->isVisible());
        QTRY_COMPARE(navigation->navigationBar()->geometry(), QRect(0, Geometry::StatusBarHeight, 320, 44));
        QCOMPARE(navigation->topViewController()->view()->geometry(), QRect(0, 64, 320, 416));
    }

    void popToRootDestroysEveryScreenAbove()
    {
        TestEnvironment env;
        QStringList journal;
        NavigationController navigation(new JournalScreen("A", &journal));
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
