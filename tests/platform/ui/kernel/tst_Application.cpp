/*
 * Checks how the application object opens addresses and how it reports launch, activation and
 * resignation to its delegate. The address tests need no window, while the activation tests move
 * the focus, minimise or hide a real one and then read the counts a delegate kept. The tests share
 * the object from Application::sharedApplication(), so a delegate, handler or recording flag left
 * on it would carry over into the next test. Moving the focus takes a second connection to the X
 * server, so that test needs an X display.
 */
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <xcb/xcb.h>

namespace {
class CountingDelegate final : public QObject, public ApplicationDelegate
{
public:
    int launches = 0;
    int activations = 0;
    int resignations = 0;
    bool didFinishLaunchingWithOptions(Application *, const QVariantMap &) override
    {
        ++launches;
        return true;
    }
    void applicationDidBecomeActive(Application *) override { ++activations; }
    void applicationWillResignActive(Application *) override { ++resignations; }
};

// Another program on the display, with a window of its own, that moves the keyboard focus as a
// window manager does when the user clicks from window to window.
class OtherProgram final
{
public:
    // A null name makes xcb take the display from the environment. A connection of its own makes
    // the server, and Qt, see this window as another client's.
    OtherProgram() : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 500, 100, 200, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // Both requests are only queued here. The reply that focus() waits for sends them out, and
        // the server handles a client's requests in order, so mapping is asked for before the
        // focus is.
        xcb_map_window(m_connection, m_window);
    }
    ~OtherProgram() { xcb_disconnect(m_connection); }
    Q_DISABLE_COPY_MOVE(OtherProgram)

    bool focusOwnWindow() { return focus(m_window); }
    bool focus(WId window)
    {
        const xcb_void_cookie_t cookie = xcb_set_input_focus_checked(
            m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window), XCB_CURRENT_TIME);
        // Waits for the server's verdict: null means the request was accepted. A window that is
        // not viewable gives an error, so focus() returns false.
        xcb_generic_error_t *error = xcb_request_check(m_connection, cookie);
        free(error);
        return !error;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_window = 0;
};

// Members are built in this order and destroyed in reverse, after the destructor body has taken
// the delegate away, so the application holds no pointer to a delegate that is gone.
struct LaunchedWindow
{
    TestEnvironment env;
    Window window;
    CountingDelegate delegate;

    LaunchedWindow()
    {
        Application::sharedApplication().setDelegate(&delegate);
        Application::sharedApplication().launch();
    }
    ~LaunchedWindow() { Application::sharedApplication().setDelegate(nullptr); }
    Q_DISABLE_COPY_MOVE(LaunchedWindow)
};
} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void canOpenWebAndMailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://example.org/a" << true;
        QTest::newRow("https") << "https://example.org/" << true;
        QTest::newRow("mail") << "mailto:someone@example.org" << true;
        QTest::newRow("upper-case scheme") << "HTTP://example.org" << true;
        QTest::newRow("unknown scheme") << "itms-apps://store/app" << false;
        QTest::newRow("no scheme") << "example.org" << false;
        QTest::newRow("empty") << "" << false;
    }

    void canOpenWebAndMailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        Application &application = Application::sharedApplication();
        QCOMPARE(application.canOpenURL(QUrl(address)), opens);
        application.setRecordsOpenedURLs(true);
        // Rows share the record, so it is emptied first: an http address must then leave exactly
        // one entry, "example.org" without a scheme none.
        application.clearOpenedURLs();
        QCOMPARE(application.openURL(QUrl(address)), opens);
        QCOMPARE(application.openedURLs().size(), opens ? 1 : 0);
        application.setRecordsOpenedURLs(false);
    }

    void aHandlerMakesItsSchemeOpenable()
    {
        Application &application = Application::sharedApplication();
        QList<QUrl> handled;
        application.setURLHandler("lorebook", [&handled](const QUrl &url) { handled.append(url); });
        QVERIFY(application.canOpenURL(QUrl("lorebook://item/4")));
        QVERIFY(application.openURL(QUrl("lorebook://item/4")));
        QCOMPARE(handled, QList<QUrl>{QUrl("lorebook://item/4")});
        // The handler refers to the local list, so it is removed before the function returns; a
        // null handler makes the scheme unopenable again.
        application.setURLHandler("lorebook", nullptr);
        QVERIFY(!application.canOpenURL(QUrl("lorebook://item/4")));
    }

    void launchShowsTheWindowAndActivationReachesTheDelegate()
    {
        TestEnvironment env;
        Window window;
        CountingDelegate delegate;
        Application &application = Application::sharedApplication();
        application.setDelegate(&delegate);
        QVERIFY(application.launch());
        QCOMPARE(delegate.launches, 1);
        QVERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(delegate.activations, 1);
        QVERIFY(application.isActive());
        application.setDelegate(nullptr);
    }

    // Clicking another program's window and then back into the app leaves the app in the foreground:
    // no run is counted, nothing reloads.
    void focusMovingToAnotherWindowAndBackIsNoActivation()
    {
        LaunchedWindow app;
        QVERIFY(QTest::qWaitForWindowActive(&app.window));
        QTRY_COMPARE(app.delegate.activations, 1);

        OtherProgram other;
        QVERIFY(other.focusOwnWindow());
        // Qt itself reports the app as inactive here, which proves the focus really left; the
        // delegate must not hear of it.
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        QVERIFY(other.focus(app.window.winId()));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QVERIFY(app.window.isActiveWindow());
        QCoreApplication::processEvents();
        QCOMPARE(app.delegate.resignations, 0);
        QCOMPARE(app.delegate.activations, 1);
        QVERIFY(Application::sharedApplication().isActive());
    }

    void returningFromMinimisedOrHiddenIsOneActivation_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised and restored") << true;
        QTest::newRow("hidden and shown") << false;
    }

    void returningFromMinimisedOrHiddenIsOneActivation()
    {
        QFETCH(bool, minimise);
        LaunchedWindow app;
        QVERIFY(QTest::qWaitForWindowExposed(&app.window));
        QTRY_COMPARE(app.delegate.activations, 1);

        if (minimise)
            app.window.showMinimized();
        else
            app.window.hide();
        // Unlike a lost focus, a window that is minimised or hidden does count as leaving the
        // foreground.
        QTRY_COMPARE(app.delegate.resignations, 1);
        QVERIFY(!Application::sharedApplication().isActive());
        QCOMPARE(app.delegate.activations, 1);

        if (minimise)
            app.window.showNormal();
        else
            app.window.show();
        QTRY_COMPARE(app.delegate.activations, 2);
        // The retry above stops as soon as the count is 2; running the events once more would
        // reveal a second activation for the same return.
        QCoreApplication::processEvents();
        QCOMPARE(app.delegate.activations, 2);
        QCOMPARE(app.delegate.resignations, 1);
    }
};

QTEST_MAIN(tst_Application)
#include "tst_Application.moc"
