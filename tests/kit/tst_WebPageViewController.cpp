/*
 * Drives a modal web browser screen against a local HTTP server and checks its history buttons,
 * action sheet, failure state, tint and closing. For each test, init builds the environment, the
 * server with two titled pages and a shown window, and cleanup takes them down again. A test
 * presents a browser, waits until the title of the expected page shows, then triggers bar buttons
 * or presses sheet buttons as a user would. URLs handed to the system are recorded by the shared
 * application and log lines are gathered in m_log, so both can be compared.
 */
#include "kit/WebPageViewController.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/Toolbar.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/web/WebView.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"

#include <QGraphicsOpacityEffect>
#include <QtTest>

namespace {
// The title is the only mark by which the tests tell pages apart, so each route needs its own.
QHttpServerResponse page(const QString &title)
{
    return QHttpServerResponse(
        "text/html",
        QStringLiteral("<html><head><title>%1</title></head><body>%1</body></html>").arg(title).toUtf8());
}

} // namespace

class tst_WebPageViewController : public QObject
{
    Q_OBJECT

private:
    // Needs a listening server, so it works only after init has called listen.
    QString address(const QString &path) const { return m_services->baseUrl().toString() + path; }

    // Presents a browser for the address over a plain screen in a shown window.
    WebPageViewController *present(const QString &navigateURL, const QColor &tint = QColor())
    {
        auto *browser = new WebPageViewController;
        browser->setNavigateURL(navigateURL);
        browser->setTintColor(tint);
        // Without animation, so a test can look at the browser's bars and alerts as soon as this
        // returns.
        m_presenter->presentModalViewController(browser, false);
        return browser;
    }

    // Polls the title, since loading runs through the event loop. The activity indicator is then
    // read once, without polling: it must have stopped by the time the title appears.
    static void waitForLoad(WebPageViewController *browser, const QString &title)
    {
        QTRY_COMPARE(browser->title(), title);
        QVERIFY(!browser->activityIndicator()->isAnimating());
    }

    // Gives what the user sees as one number: 0 for a hidden widget whatever its effect says, 1
    // for a shown widget without an opacity effect, otherwise the effect's own value.
    static qreal opacity(QWidget *widget)
    {
        if (widget->isHidden())
            return 0;
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }

    TestEnvironment *m_env = nullptr;
    DemoServices *m_services = nullptr;
    Window *m_window = nullptr;
    ViewController *m_presenter = nullptr;
    QStringList m_log;

private slots:
    void init()
    {
        m_env = new TestEnvironment;
        m_services = new DemoServices;
        // Port 0 lets the system pick a free port, so runs side by side do not collide. Addresses
        // are therefore built from baseUrl() and never written out.
        QVERIFY(m_services->listen(0));
        m_services->route<>("/first", [](const QHttpServerRequest &) { return page("First"); });
        m_services->route<>("/second", [](const QHttpServerRequest &) { return page("Second"); });
        m_window = new Window;
        m_presenter = new ViewController(m_window);
        m_window->addSubview(m_presenter->view());
        m_window->makeKeyAndVisible();
        // The application object is shared between tests, so the record is emptied as well as
        // switched on.
        Application::sharedApplication().setRecordsOpenedURLs(true);
        Application::sharedApplication().clearOpenedURLs();
        m_log.clear();
        Log::setSink([this](const QString &line) { m_log.append(line); });
    }
    void cleanup()
    {
        // Set by one test on the shared application; left on, it would make opening fail in the
        // tests after it.
        Application::sharedApplication().setDesktopFailsToOpen(false);
        // The sink captures this object and appends to m_log, so it is taken out before the
        // teardown below.
        Log::setSink({});
        // Alerts are listed globally, and one test counts them exactly, so none may stay behind
        // from an earlier test.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        // Reverse order of creation: the window with its web views goes before the server they
        // load from, and the environment goes last.
        delete m_window;
        delete m_services;
        delete m_env;
    }

    void historyButtonsFollowTheWebView()
    {
        WebPageViewController *browser = present(address("/first"));
        waitForLoad(browser, "First");
        QVERIFY(!browser->backButton()->isEnabled());
        QVERIFY(!browser->nextButton()->isEnabled());
        QVERIFY(browser->actionsButton()->isEnabled());

        // Loads through the web view itself, as a followed link would, which leaves one page
        // behind and none ahead.
        browser->defaultWebView()->loadRequest(QUrl(address("/second")));
        waitForLoad(browser, "Second");
        QVERIFY(browser->backButton()->isEnabled());
        QVERIFY(!browser->nextButton()->isEnabled());

        // Going back turns the two buttons round: nothing is behind the first page, and the second
        // is now ahead of it.
        browser->backButton()->trigger();
        waitForLoad(browser, "First");
        QVERIFY(!browser->backButton()->isEnabled());
        QVERIFY(browser->nextButton()->isEnabled());

        browser->nextButton()->trigger();
        waitForLoad(browser, "Second");
        QVERIFY(browser->backButton()->isEnabled());
        QVERIFY(!browser->nextButton()->isEnabled());
    }

    void actionsSheetOffersTheHomepageAwayFromIt()
    {
        WebPageViewController *browser = present(address("/first"));
        waitForLoad(browser, "First");
        browser->actionsButton()->trigger();
        QVERIFY(browser->actionSheet());
        QCOMPARE(browser->actionSheet()->buttonTitles(), QStringList({"Open in Safari", "Cancel"}));
        QCOMPARE(browser->actionSheet()->tag(), int(WebPageViewController::SheetOnStartPage));
        // Button indexes depend on the sheet. On the start page 1 is Cancel; away from it 1 is
        // Open Homepage and Cancel moves to 2. The tag tells the two sheets apart.
        QVERIFY(browser->actionSheet()->pressButton(1));
        // The next part asks for a new sheet, so the old one has to be gone first.
        QTRY_VERIFY(!browser->actionSheet());

        browser->defaultWebView()->loadRequest(QUrl(address("/second")));
        waitForLoad(browser, "Second");
        browser->actionsButton()->trigger();
        QCOMPARE(browser->actionSheet()->buttonTitles(),
                 QStringList({"Open in Safari", "Open Homepage", "Cancel"}));
        QCOMPARE(browser->actionSheet()->tag(), int(WebPageViewController::SheetWithHomepage));
        QVERIFY(browser->actionSheet()->pressButton(1));
        waitForLoad(browser, "First");
        QCOMPARE(browser->defaultWebView()->url().toString(), address("/first"));
        // The homepage opens inside the browser, so nothing may have been passed to the system.
        QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
    }

    void openInSafariHandsThePageToTheSystem()
    {
        WebPageViewController *browser = present(address("/first"));
        waitForLoad(browser, "First");
        browser->defaultWebView()->loadRequest(QUrl(address("/second")));
        waitForLoad(browser, "Second");
        browser->actionsButton()->trigger();
        QVERIFY(browser->actionSheet()->pressButton(0));
        // The expected address is the page now shown, not the start address the browser was given.
        QTRY_COMPARE(Application::sharedApplication().openedURLs(), QList<QUrl>{QUrl(address("/second"))});
    }

    // A desktop without a browser: the browser's own alert, and only that one.
    void openInSafariTheDesktopCannotDo()
    {
        WebPageViewController *browser = present(address("/first"));
        waitForLoad(browser, "First");
        Application::sharedApplication().setDesktopFailsToOpen(true);
        browser->actionsButton()->trigger();
        QVERIFY(browser->actionSheet()->pressButton(0));
        QTRY_VERIFY(AlertView::topAlert());
        // Gives a second alert that may still be queued the chance to appear before the count.
        QCoreApplication::processEvents();
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), QString("Can not open"));
        QCOMPARE(AlertView::topAlert()->message(), QString("This URL can not be opened in Safari."));
        // A failed attempt is not recorded as an opened URL.
        QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
    }

    void failedLoadShowsTheFailedState()
    {
        WebPageViewController *browser =
            present(QStringLiteral("http://127.0.0.1:%1/").arg(WebTestSupport::closedPort()));
        // The connection is refused on the local machine, so the failure needs no outside network.
        // The title changes from the loading text to this one.
        QTRY_COMPARE(browser->title(), QString("Failed"));
        QVERIFY(!browser->activityIndicator()->isAnimating());
        QVERIFY(!browser->actionsButton()->isEnabled());
        QVERIFY(!browser->errorLabel()->isHidden());
        // Polled because the label may still be fading in when the title has already changed.
        QTRY_COMPARE(opacity(browser->errorLabel()), 1.0);
        // Exactly one line must start with "Error: " and carry some text after it, so a failure
        // logged twice fails here too.
        QVERIFY(m_log.filter(QRegularExpression("^Error: .+")).size() == 1);

        // Refresh tries the start address again.
        browser->setNavigateURL(address("/first"));
        // The new address is set first because refresh reads it: after a failed load there is no
        // page to reload.
        browser->refreshWebPage();
        waitForLoad(browser, "First");
        // The label may end up hidden or merely transparent; opacity() gives 0 for both.
        QTRY_COMPARE(opacity(browser->errorLabel()), 0.0);
        QVERIFY(browser->actionsButton()->isEnabled());
    }

    void startAddressTheSystemCannotOpen_data()
    {
        QTest::addColumn<QString>("navigateURL");
        QTest::newRow("no address") << "";
        QTest::newRow("unknown scheme") << "gopher://stoneholm.example/";
    }
    void startAddressTheSystemCannotOpen()
    {
        QFETCH(QString, navigateURL);
        WebPageViewController *browser = present(navigateURL);
        // Not polled: the alert must be up by the time present() returns, since the address is
        // turned down before any load begins.
        QVERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QString("Can not open"));
        QCOMPARE(AlertView::topAlert()->message(), QString("This URL can not be opened in Safari."));
        QCOMPARE(AlertView::topAlert()->buttonTitles(), QStringList{"Dismiss"});
        QCOMPARE(opacity(browser->errorLabel()), 1.0);
        QVERIFY(browser->defaultWebView()->url().isEmpty());
        // No load started, so the web view has no URL and the title keeps its initial text instead
        // of turning to "Failed".
        QCOMPARE(browser->title(), QString("Loading..."));

        // With nothing loaded, refresh goes back to the start address.
        browser->setNavigateURL(address("/first"));
        browser->refreshWebPage();
        // The log line shows that refresh took the branch for an empty web view, which loads the
        // start address instead of reloading.
        QVERIFY(m_log.contains("Document is nil, attempt to reload navigateURL."));
        waitForLoad(browser, "First");
    }

    void barsTakeTheTint_data()
    {
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("shown");
        // A default QColor is invalid and stands for no tint; both bars then fall back to black.
        QTest::newRow("no tint") << QColor() << QColor(Qt::black);
        QTest::newRow("news tint") << QColor(46, 33, 29) << QColor(46, 33, 29);
    }
    void barsTakeTheTint()
    {
        QFETCH(QColor, tint);
        QFETCH(QColor, shown);
        WebPageViewController *browser = present(address("/first"), tint);
        QCOMPARE(browser->navigationBar()->tintColor(), shown);
        QCOMPARE(browser->toolbar()->tintColor(), shown);
        QCOMPARE(browser->navigationItem()->rightBarButtonItem()->title(), QString("Done"));
        QCOMPARE(browser->navigationItem()->leftBarButtonItem()->systemItem(),
                 BarButtonItem::SystemItem::Refresh);
        // Lets the running load end before cleanup removes the window and the server.
        waitForLoad(browser, "First");
    }

    void doneClosesTheBrowser()
    {
        // QPointer turns null when the object is destroyed, which is how the test sees the
        // deletion without deleting the browser itself.
        QPointer<WebPageViewController> browser = present(address("/first"));
        waitForLoad(browser, "First");
        browser->navigationItem()->rightBarButtonItem()->trigger();
        // The presenter lets go of the browser at once, while the destruction may come later from
        // the event loop and is polled.
        QVERIFY(!m_presenter->modalViewController());
        QTRY_VERIFY(browser.isNull());
    }
};

SLB_WEB_TEST_MAIN(tst_WebPageViewController)
#include "tst_WebPageViewController.moc"
