/*
 * Checks how a window measures the status bar over a view, tells screens they have appeared and
 * hands out keyboard focus. Views are added with addSubview() before or after the window is shown,
 * and the tests compare what the screens counted or which widget holds the focus.
 */
#include "platform/ui/kernel/ViewController.h"
#include "platform/ui/kernel/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QtTest>

namespace {
class AppearingScreen final : public ViewController
{
public:
    int appearances = 0;
    void viewDidAppear(bool) override { ++appearances; }
};
} // namespace

class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void statusBarOverlapDependsOnTheTopInTheWindow_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("overlap");
        QTest::newRow("at the top") << 0 << 20;
        QTest::newRow("half under") << 12 << 8;
        QTest::newRow("below the bar") << 20 << 0;
        QTest::newRow("further down") << 100 << 0;
    }

    void statusBarOverlapDependsOnTheTopInTheWindow()
    {
        QFETCH(int, top);
        QFETCH(int, overlap);
        Window window;
        auto *view = new QWidget;
        window.addSubview(view);
        view->setGeometry(0, top, 320, 100);
        QCOMPARE(Window::statusBarOverlap(view), overlap);
        // A new child sits at its parent's origin, so its top in the window is the same. The
        // overlap is 20 minus that top and not below 0: a top of 12 gives 8, a top of 100 gives 0.
        QCOMPARE(Window::statusBarOverlap(new QWidget(view)), qMax(0, overlap));
    }

    void screenAddedBeforeShowingAppearsOnceShown()
    {
        TestEnvironment env;
        Window window;
        AppearingScreen screen;
        window.addSubview(screen.view());
        QCOMPARE(screen.appearances, 0);
        window.makeKeyAndVisible();
        QCOMPARE(screen.appearances, 1);
        QVERIFY(window.isKeyWindow());
        QCOMPARE(Window::keyWindow(), &window);
        AppearingScreen later;
        window.addSubview(later.view());
        // The window is already visible, so adding the view is enough for it to appear.
        QCOMPARE(later.appearances, 1);
    }

    void activationOpensNoTextField()
    {
        Window window;
        auto *field = new QLineEdit;
        window.addSubview(field);
        field->setGeometry(10, 30, 300, 30);
        window.makeKeyAndVisible();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // An active window could pass the focus to its first field; here the field waits for a
        // click.
        QVERIFY(!field->hasFocus());
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
    }

    // A screen sliding away hands its focus to no other screen (a page so focused marks a link);
    // the keyboard still moves it on.
    void aHiddenScreenLeavesTheFocusWithTheWindow()
    {
        Window window;
        auto *leaving = new QWidget;
        auto *tapped = new QLineEdit(leaving);
        auto *staying = new QLineEdit;
        window.addSubview(leaving);
        window.addSubview(staying);
        staying->setGeometry(10, 80, 300, 30);
        window.makeKeyAndVisible();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(tapped, Qt::LeftButton);
        QVERIFY(tapped->hasFocus());
        leaving->hide();
        // Qt would by itself pass the focus on to the next widget when a focused one is hidden,
        // here the staying field.
        QCOMPARE(QApplication::focusWidget(), &window);
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(staying->hasFocus());
    }
};

QTEST_MAIN(tst_Window)
#include "tst_Window.moc"
