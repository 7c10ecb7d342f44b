/*
 * Runs the news screen against a local demo service and checks which page it loads, where its
 * links lead and what it tells the user on failure. init() builds a new environment, service and
 * window for a test run, and cleanup() takes them down. Most tests put the screen into a tab with
 * showNewsTab(), let the first page settle with waitForNewsPage(), act on a link and then look at
 * the outcome. Opened addresses, visible sheets and log lines are the evidence; the first two live
 * in shared application state, so leftovers would leak into the next test.
 */
#include "core/AboutViewController.h"
#include "kit/PWLingusticsManager.h"
#include "kit/WebPageViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ShareSheet.h"
#include "platform/web/WebView.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"

#include <QtTest>

namespace {
// The ways a link can end: handed to the desktop, shown in a modal browser page, answered with the
// share sheet, or loaded by the web view itself.
enum class Route { System, InAppBrowser, ShareSheet, InPlace };

} // namespace

// Lets the data tables hold the enum as a column. The macro specialises a Qt template and so must
// stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Route)

class tst_AboutViewController : public QObject
{
    Q_OBJECT

private:
    // The News screen in a navigation stack, as the first of two tabs, in a shown window.
    void showNewsTab()
    {
        m_about = new AboutViewController;
        m_tabs = new TabBarController(m_window);
        // The plain second controller is there to be switched to, so that a test can make the news
        // screen disappear and appear again.
        m_tabs->setViewControllers({new NavigationController(m_about), new ViewController});
        m_window->addSubview(m_tabs->view());
        m_window->makeKeyAndVisible();
    }

    QList<DemoServices::ReceivedRequest> pageRequests() const
    {
        // Matches the English page's path; the query is recorded apart from it, which is why tests
        // compare "pro=1" separately.
        return m_services->requestsTo("/blog/tagged/en/");
    }

    void waitForNewsPage()
    {
        // Both conditions are needed: before the first load the view may be idle without showing
        // the page. After a reload the path matches from the start, so callers first wait until
        // the service has counted the new request.
        QTRY_VERIFY(m_about->aboutWebView()->url().path() == "/blog/tagged/en/" &&
                    !m_about->aboutWebView()->isLoading());
        QVERIFY(!m_about->activityIndicator()->isAnimating());
    }

    // What the tap led to, once the screen has acted on it.
    void verifyRoute(Route route, const QString &text)
    {
        // Works in two steps: it waits for the expected outcome, then makes sure that none of the
        // other outcomes happened as well. The text is the address as the page or the table gave
        // it.
        Application &application = Application::sharedApplication();
        switch (route) {
        case Route::System:
            QTRY_COMPARE(application.openedURLs().size(), 1);
            // Compared in fully encoded form, so that no character is decoded for display and then
            // differs from the link's text.
            QCOMPARE(application.openedURLs().first().toString(QUrl::FullyEncoded), text);
            break;
        case Route::InAppBrowser: {
            QTRY_VERIFY(m_about->modalViewController());
            auto *browser = qobject_cast<WebPageViewController *>(m_about->modalViewController());
            QVERIFY(browser);
            QCOMPARE(browser->navigateURL(), text);
            // The components are 2e, 21 and 1d in hexadecimal.
            QCOMPARE(browser->tintColor(), QColor(46, 33, 29));
            break;
        }
        case Route::ShareSheet: {
            QTRY_COMPARE(ActionSheet::visibleSheets().size(), 1);
            ActionSheet *sheet = ActionSheet::visibleSheets().first();
            // The constant is wrapped because QCOMPARE wants both sides to be of the same type.
            QCOMPARE(sheet->title(), QString(AboutViewController::ShareTitle));
            QCOMPARE(sheet->buttonTitles(),
                     QStringList({"Copy Link", "Mail Link", "Open in Browser", "Microblog", "Cancel"}));
            auto *share = m_about->findChild<ShareSheet *>();
            QVERIFY(share);
            // What is shared is the store page from the settings, not the address of the tapped
            // link.
            QCOMPARE(share->link(), QUrl(BundleInfo::setting("StorePageURL")));
            // Cancelling closes the sheet without choosing a way to share, and the wait proves
            // that it really goes away.
            QVERIFY(sheet->pressButton(sheet->cancelButtonIndex()));
            QTRY_VERIFY(ActionSheet::visibleSheets().isEmpty());
            break;
        }
        // Nothing to wait for here: the checks below show that no other route was taken, and the
        // calling test verifies the load itself.
        case Route::InPlace:
            break;
        }
        // Gives queued events one turn, so that an unwanted browser page, sheet or opened address
        // has a chance to show up before its absence is checked.
        QCoreApplication::processEvents();
        if (route != Route::System)
            QVERIFY(application.openedURLs().isEmpty());
        if (route != Route::InAppBrowser)
            QVERIFY(!m_about->modalViewController());
        if (route != Route::ShareSheet)
            QVERIFY(ActionSheet::visibleSheets().isEmpty());
    }

    TestEnvironment *m_env = nullptr;
    DemoServices *m_services = nullptr;
    Window *m_window = nullptr;
    TabBarController *m_tabs = nullptr;
    AboutViewController *m_about = nullptr;
    QStringList m_log;

private slots:
    // Qt Test runs this before each test function and again for each row of its data table, so
    // rows do not share a service, a window or a log.
    void init()
    {
        m_env = new TestEnvironment;
        m_services = new DemoServices;
        // Port 0 lets the system choose a free port. The settings can be read only after that,
        // since they carry the service's address, and they must be in force before a screen is
        // created.
        QVERIFY(m_services->listen(0));
        TestEnvironment::overrideSettings(m_services->settings());
        PWLingusticsManager::sharedPWLingusticsManager().reset();
        m_window = new Window;
        Application::sharedApplication().setRecordsOpenedURLs(true);
        // The application object is shared, so addresses recorded by an earlier test would still
        // count in verifyRoute().
        Application::sharedApplication().clearOpenedURLs();
        m_log.clear();
        Log::setSink([this](const QString &line) { m_log.append(line); });
    }
    // Runs after a failed test as well, so it undoes switches and closes alerts and sheets that
    // the test may have left behind.
    void cleanup()
    {
        Application::sharedApplication().setDesktopFailsToOpen(false);
        // The sink captures this object and fills m_log; it is removed before the window goes, so
        // lines logged during teardown are not collected.
        Log::setSink({});
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        for (ActionSheet *sheet : ActionSheet::visibleSheets())
            sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
        // Reverse order of init(): the window with its web view goes before the service it loads
        // from, and the environment, created first, goes last.
        delete m_window;
        delete m_services;
        PWLingusticsManager::sharedPWLingusticsManager().reset();
        delete m_env;
    }

    // The two rows differ in the bundle identifier alone: the one ending in ".de" must select the
    // German section of the blog.
    void pageAddressFollowsTheEdition_data()
    {
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::addColumn<QString>("path");
        QTest::newRow("English") << "com.pellworks.lorebook"
                                 << "/blog/tagged/en/?pro=1";
        QTest::newRow("German") << "com.pellworks.lorebook.de"
                                << "/blog/tagged/de/?pro=1";
    }
    void pageAddressFollowsTheEdition()
    {
        QFETCH(QString, bundleIdentifier);
        QFETCH(QString, path);
        // The address is computed by a static function from the settings, so this test needs no
        // window and no page load.
        BundleInfo::setOverride("CFBundleIdentifier", bundleIdentifier);
        QCOMPARE(AboutViewController::pageAddress(), m_services->baseUrl().toString() + path);
    }

    // The expected count of page requests grows by one at a time: 1 for the first appearance, 2
    // after the refresh button, 3 after leaving the tab and coming back.
    void pageLoadsOnEveryAppearanceAndOnRefresh()
    {
        showNewsTab();
        QCOMPARE(m_about->navigationItem()->title(), QString("Feedback"));
        waitForNewsPage();
        QCOMPARE(pageRequests().size(), 1);
        QCOMPARE(pageRequests().first().method, QString("GET"));
        QCOMPARE(pageRequests().first().query, QString("pro=1"));

        m_about->navigationItem()->rightBarButtonItem()->trigger();
        // The wait for the count has to come first. The old page still satisfies
        // waitForNewsPage(), which could otherwise return before the reload has begun.
        QTRY_COMPARE(pageRequests().size(), 2);
        waitForNewsPage();

        m_tabs->setSelectedIndex(1);
        m_tabs->setSelectedIndex(0);
        QTRY_COMPARE(pageRequests().size(), 3);
        waitForNewsPage();
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    // The path column has two meanings. For an in-place route it is the path the web view must
    // arrive at; for the others it is a path the service must not be asked for, and an empty one
    // skips that check.
    void tappedLinksOfTheNewsPage_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("path");
        QTest::newRow("share") << "share" << Route::ShareSheet << "";
        QTest::newRow("store") << "store" << Route::System << "/store/app/stoneholm-lorebook";
        QTest::newRow("mail") << "mail" << Route::System << "";
        // The in-app browser loads the page itself, so only the route is checked.
        QTest::newRow("outside web link") << "outside" << Route::InAppBrowser << "";
        QTest::newRow("post of the blog") << "post" << Route::InPlace << "/blog/post/2/";
        QTest::newRow("development site") << "dev" << Route::InPlace << "/dev/notes";
    }
    void tappedLinksOfTheNewsPage()
    {
        QFETCH(QString, element);
        QFETCH(Route, route);
        QFETCH(QString, path);
        showNewsTab();
        waitForNewsPage();
        QVariant href;
        // The href property gives the resolved absolute address even if the page wrote a relative
        // one, and that is the form the log line and the route checks need. The answer arrives
        // through a callback that writes to the local variable, so the test must wait for it
        // before going on.
        m_about->aboutWebView()->evaluateJavaScript(
            QStringLiteral("document.getElementById('%1').href").arg(element),
            [&](const QVariant &value) { href = value; });
        QTRY_VERIFY(href.isValid());
        QVERIFY(WebTestSupport::tapElement(*m_about->aboutWebView(), element));

        // The log line shows that the tap reached the screen's link handling; without it, a tap
        // that missed could pass for a link that did nothing.
        QTRY_VERIFY(m_log.contains("REQUEST: " + href.toString()));
        verifyRoute(route, href.toString());
        if (route == Route::InPlace) {
            QTRY_COMPARE(m_about->aboutWebView()->url().path(), path);
            QTRY_VERIFY(!m_about->aboutWebView()->isLoading());
        } else {
            // A link that was routed elsewhere must leave the news page where it was.
            QCOMPARE(m_about->aboutWebView()->url().path(), QString("/blog/tagged/en/"));
            if (!path.isEmpty())
                QVERIFY(m_services->requestsTo(path).isEmpty());
        }
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    // The mail link appears in two languages to show that both the title and the button are
    // translated; the store link has a title of its own.
    void aLinkTheDesktopCannotOpenIsToldInAnAlert_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::newRow("Rate it") << "store"
                                 << "en"
                                 << "Cannot Open Web Page"
                                 << "Dismiss";
        QTest::newRow("Write to us") << "mail"
                                     << "en"
                                     << "Cannot Open E-Mail"
                                     << "Dismiss";
        QTest::newRow("Write to us, German") << "mail"
                                             << "de"
                                             << "E-Mail kann nicht geöffnet werden"
                                             << "Schließen";
    }
    void aLinkTheDesktopCannotOpenIsToldInAnAlert()
    {
        QFETCH(QString, element);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, button);
        // English needs no switch, because init() resets the language manager before the row
        // starts.
        if (language != "en")
            QVERIFY(PWLingusticsManager::sharedPWLingusticsManager().setLanguage(language));
        // Set before the tap, so that the attempt to open the link fails; cleanup() switches it
        // off again, since the flag sits on the shared application.
        Application::sharedApplication().setDesktopFailsToOpen(true);
        showNewsTab();
        waitForNewsPage();
        QVERIFY(WebTestSupport::tapElement(*m_about->aboutWebView(), element));
        QTRY_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::topAlert();
        QCOMPARE(alert->title(), title);
        QCOMPARE(alert->buttonTitles(), QStringList{button});
        // The alert has to lie over the whole window and not inside the tab's view.
        QCOMPARE(alert->overlay()->parentWidget(), m_window);
        QCOMPARE(m_about->aboutWebView()->url().path(), QString("/blog/tagged/en/"));
    }

    // The rows fix the precedence of the rules as well as the rules. Several addresses fit more
    // than one of them, and the expected route tells which one wins.
    void linkRouting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Route>("route");
        // BASE and PORT stand for the demo services' address and port.
        const QString base = "BASE";
        // An outside web address that would go to the in-app browser, were it not for the "Share"
        // at its end.
        QTest::newRow("share wins over everything")
            << "http://elsewhere.example/a#Share" << Route::ShareSheet;
        QTest::newRow("store page") << base + "/store/app/other" << Route::System;
        QTest::newRow("outside web link") << "http://elsewhere.example/page" << Route::InAppBrowser;
        QTest::newRow("blog host") << base + "/blog/post/9/" << Route::InPlace;
        QTest::newRow("development site") << "http://localhost:PORT/dev/x" << Route::InPlace;
        // The same outside host as in the row above that opens the browser, but with the secure
        // scheme, which stays in the web view.
        QTest::newRow("secure outside link") << "https://elsewhere.example/page" << Route::InPlace;
        QTest::newRow("mail link") << "mailto:news@stoneholm.example" << Route::System;
        // The text "mailto" in the query is enough to send a web address to the desktop, ahead of
        // the rule for outside links.
        QTest::newRow("web link holding mailto") << "http://elsewhere.example/?to=mailto" << Route::System;
    }
    void linkRouting()
    {
        QFETCH(QString, text);
        QFETCH(Route, route);
        // The placeholders are filled in here because Qt Test calls the data function before
        // init(), when no service exists and its port is not yet known.
        text.replace("BASE", m_services->baseUrl().toString())
            .replace("PORT", QString::number(m_services->port()));
        showNewsTab();
        waitForNewsPage();
        // Asks the screen directly instead of tapping, so addresses can be tried that the demo
        // page does not contain. True means that the web view loads the link itself; false means
        // that the screen has taken it over.
        const bool loads = m_about->webViewShouldStartLoadWithRequest(m_about->aboutWebView(), QUrl(text),
                                                                      WebViewNavigationType::LinkClicked);
        QCOMPARE(loads, route == Route::InPlace);
        QCOMPARE(m_log.last(), "REQUEST: " + text);
        verifyRoute(route, text);
    }

    // Any text starts with an empty prefix, so a bare prefix comparison would send this link to
    // the desktop. With both settings blank it must still count as an ordinary outside link.
    void emptyAddressSettingsMatchNothing()
    {
        BundleInfo::setOverride("StoreWebPrefix", "");
        BundleInfo::setOverride("NewsBlogHost", "");
        showNewsTab();
        const QString outside = "http://elsewhere.example/page";
        QVERIFY(!m_about->webViewShouldStartLoadWithRequest(m_about->aboutWebView(), QUrl(outside),
                                                            WebViewNavigationType::LinkClicked));
        verifyRoute(Route::InAppBrowser, outside);
    }

    void failedLoadShowsTheErrorAlert_data()
    {
        QTest::addColumn<bool>("german");
        // The texts stand in the order title, message, button, and the checks below pick them by
        // index.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << false << QStringList({"Error", "No internet connection", "Dismiss"});
        QTest::newRow("German") << true << QStringList({"Fehler", "Keine Internetverbindung", "Schließen"});
    }
    void failedLoadShowsTheErrorAlert()
    {
        QFETCH(bool, german);
        QFETCH(QStringList, texts);
        if (german) {
            PWLingusticsManager &language = PWLingusticsManager::sharedPWLingusticsManager();
            // The German row supplies its own small dictionary, so the expected texts and the
            // translations come from the same list and cannot drift apart.
            language.setDefinitions(QVariantMap{{"Error", texts.at(0)},
                                                {"No internet connection", texts.at(1)},
                                                {"Dismiss", texts.at(2)},
                                                {"Feedback", "Rückmeldung"}});
            language.setActiveLanguageCode("de");
        }
        // Points the blog at a local port on which nothing listens, so the connection fails
        // without any outside network. It must follow init(), which sets the service's address,
        // and precede the screen's first load.
        BundleInfo::setOverride("NewsBlogBaseURL",
                                QStringLiteral("http://127.0.0.1:%1/blog").arg(WebTestSupport::closedPort()));
        showNewsTab();
        QTRY_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::topAlert();
        QCOMPARE(alert->title(), texts.at(0));
        QCOMPARE(alert->message(), texts.at(1));
        QCOMPARE(alert->buttonTitles(), QStringList{texts.at(2)});
        // Without a delegate, dismissing the alert calls nothing back: the message only informs.
        QVERIFY(!alert->delegate());
        QVERIFY(!m_about->activityIndicator()->isAnimating());
        // One failed load gives exactly one error line, and the pattern asks for at least one
        // character after the prefix.
        QCOMPARE(m_log.filter(QRegularExpression("^ERROR: .+")).size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code is
// included after it; Qt Test finds the private slots through that code.
SLB_WEB_TEST_MAIN(tst_AboutViewController)
#include "tst_AboutViewController.moc"
