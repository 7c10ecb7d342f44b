/*
 * Drives a WebView against generated markup and a local HTTP server, and checks what it asks and
 * tells its delegate, what the page's scripts can see and what reaches the display. Most tests
 * show a page through showPage, act on it by script or by a tap, then read the lists of a
 * RecordingDelegate. Loads and taps are answered asynchronously, so results are awaited with the
 * QTRY macros before plain checks look at the rest. The page's own load is the first question
 * asked, which is why the first tap brings the count to 2. The environment and the server are
 * renewed around each test, while the shared Application lives on and has to be put back by hand.
 */
#include "platform/web/WebView.h"
#include "tests/support/DisplayGrab.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ViewController.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include <QtTest>

using WebTestSupport::closedPort;
using WebTestSupport::evaluate;

namespace {
// One question put to the delegate: where the view wants to go and what set it off.
struct Asked
{
    QUrl url;
    WebViewNavigationType type;
};

// Records what the web view reports; refuses the addresses it is told to.
class RecordingDelegate final : public WebViewDelegate
{
public:
    // The question is recorded before the answer is worked out, so refused addresses are listed
    // too. A refusal matches any part of the full address: "#Share" refuses that one link, while
    // "#" refuses every address with a fragment. With an empty refuse list everything is allowed.
    bool webViewShouldStartLoadWithRequest(WebView *, const QUrl &url, WebViewNavigationType type) override
    {
        asked.append({url, type});
        for (const QString &part : refuse)
            if (url.toString().contains(part))
                return false;
        return true;
    }
    void webViewDidStartLoad(WebView *) override
    {
        ++started;
        events.append("start");
    }
    void webViewDidFinishLoad(WebView *) override
    {
        ++finished;
        events.append("finish");
    }
    void webViewDidFailLoadWithError(WebView *, const QString &error) override
    {
        failures.append(error);
        events.append("fail");
    }

    QStringList askedTexts() const
    {
        QStringList texts;
        for (const Asked &a : asked)
            texts.append(a.url.toString());
        return texts;
    }

    // Every question in the order it came, allowed or not. After showPage, index 0 is the markup's
    // own load and index 1 the first link followed.
    QList<Asked> asked;
    // Must be filled before the load or tap it is meant for, and must not match the base address
    // handed to showPage, or the page itself would be turned away.
    QStringList refuse;
    int started = 0;
    int finished = 0;
    QStringList failures;
    // Start, finish and fail in one sequence. The separate counters cannot tell whether a failure
    // came between two loads; this list can.
    QStringList events;
};

// The %1 takes the server's address, so "away" leads to a page that really exists there. The other
// links cover a fragment, an anchor with a child element, a click the page cancels itself and a
// scheme the engine does not display. The tall block pushes the "section" heading far below the
// first screenful, so that jumping to it has to scroll.
const char *const LinkPage = R"(<html><head><title>Links</title></head><body>
<a id="item" href="#slb?file=i_4.dat&param=item">Stone</a>
<a id="share" href="#Share">Share</a>
<a id="wrapped" href="#section"><span id="inner">Section</span></a>
<a id="away" href="%1/second">Second page</a>
<a id="cancelled" href="#cancelled" onclick="return false">Cancelled</a>
<a id="mail" href="mailto:news@stoneholm.example?subject=Hello">Mail</a>
<div style="height:3000px"></div><h2 id="section">Section</h2>
</body></html>)";

} // namespace

class tst_WebView : public QObject
{
    Q_OBJECT

private:
    // Needs a delegate that has not seen a load yet, because it waits for the finish count to
    // become exactly 1. The delegate is set before the load starts, so the question about the base
    // address is recorded as well.
    void showPage(WebView &view, RecordingDelegate &delegate, const QString &html, const QUrl &base)
    {
        view.setDelegate(&delegate);
        view.resize(320, 480);
        view.show();
        view.loadHTMLString(html, base);
        QTRY_COMPARE(delegate.finished, 1);
        QVERIFY(!view.isLoading());
    }

    QString linkPage() const { return QString::fromUtf8(LinkPage).arg(m_services->baseUrl().toString()); }

    // Both are made in init and deleted in cleanup, so they are valid only while a test runs.
    TestEnvironment *m_env = nullptr;
    DemoServices *m_services = nullptr;

private slots:
    // Runs before every test and before every row of a data-driven one, so request records and
    // resource folders do not carry over.
    void init()
    {
        m_env = new TestEnvironment;
        m_services = new DemoServices;
        // Port 0 lets the system pick a free port, so tests take the address from baseUrl and
        // never write it out.
        QVERIFY(m_services->listen(0));
        m_services->route<>("/first", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html",
                                       "<html><head><title>First</title></head><body>1</body></html>");
        });
        m_services->route<>("/second", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html",
                                       "<html><head><title>Second</title></head><body>2</body></html>");
        });
    }
    // Also runs after a failed test, which is why the switch on the shared application is put back
    // here and not at the end of the test that sets it.
    void cleanup()
    {
        Application::sharedApplication().setDesktopFailsToOpen(false);
        delete m_services;
        delete m_env;
    }

    // Loading markup is asked about like any other navigation. The question carries the base
    // address, not some internal address of the markup, and its type is Other because no link was
    // followed.
    void markupLoadIsAskedWithItsBaseAddress()
    {
        WebView view;
        RecordingDelegate delegate;
        showPage(view, delegate, linkPage(), WebView::resourcesBaseURL());
        QCOMPARE(delegate.asked.size(), 1);
        QCOMPARE(delegate.asked.first().url, WebView::resourcesBaseURL());
        QCOMPARE(delegate.asked.first().type, WebViewNavigationType::Other);
        QCOMPARE(view.url(), WebView::resourcesBaseURL());
        QCOMPARE(delegate.started, 1);
        QVERIFY(delegate.failures.isEmpty());
    }

    void fragmentLinkReachesDelegate_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("item link") << "item"
                                   << "#slb?file=i_4.dat&param=item";
        QTest::newRow("share link") << "share"
                                    << "#Share";
        // The click lands on the span and bubbles up to the anchor around it, so the address must
        // come from the anchor's href.
        QTest::newRow("tap inside the anchor") << "inner"
                                               << "#section";
    }
    void fragmentLinkReachesDelegate()
    {
        QFETCH(QString, element);
        QFETCH(QString, fragment);
        WebView view;
        RecordingDelegate delegate;
        // Refusing every fragment keeps the page where it is, so the second tap starts from the
        // same state as the first. The base address has no "#" and still loads.
        delegate.refuse = {"#"};
        showPage(view, delegate, linkPage(), WebView::resourcesBaseURL());

        evaluate(view, QStringLiteral("document.getElementById('%1').click()").arg(element));
        QTRY_COMPARE(delegate.asked.size(), 2);
        // The fragment has to arrive character for character: the "?", "=" and "&" after the "#"
        // belong to it and are not turned into a query.
        QCOMPARE(delegate.asked.last().url.toString(), WebView::resourcesBaseURL().toString() + fragment);
        QCOMPARE(delegate.asked.last().type, WebViewNavigationType::LinkClicked);

        // The same tap again arrives again.
        evaluate(view, QStringLiteral("document.getElementById('%1').click()").arg(element));
        QTRY_COMPARE(delegate.asked.size(), 3);
        QCOMPARE(delegate.asked.last().url, delegate.asked.at(1).url);
    }

    // The link's onclick returns false, which cancels the click's default action in the page, so
    // there is no navigation to ask about.
    void linkCancelledByThePageIsNotAsked()
    {
        WebView view;
        RecordingDelegate delegate;
        showPage(view, delegate, linkPage(), WebView::resourcesBaseURL());
        evaluate(view, "document.getElementById('cancelled').click()");
        evaluate(view, "document.getElementById('share').click()");
        // Taps are asked about in order: a question about the cancelled one would come first.
        QTRY_COMPARE(delegate.asked.size(), 2);
        QVERIFY(delegate.asked.last().url.toString().endsWith("#Share"));
    }

    // Moving to a fragment is asked about like a link but is no new load: the questions rise to 2
    // while the start count stays at 1.
    void allowedFragmentLinkMovesWithinThePage()
    {
        WebView view;
        RecordingDelegate delegate;
        showPage(view, delegate, linkPage(), WebView::resourcesBaseURL());
        evaluate(view, "document.getElementById('wrapped').click()");
        QTRY_COMPARE(evaluate(view, "location.hash").toString(), QString("#section"));
        // The heading lies under a block 3000 pixels high in a view 480 high, so the offset can be
        // above 0 only if the page scrolled.
        QVERIFY(evaluate(view, "window.scrollY").toInt() > 0);
        QCOMPARE(delegate.asked.size(), 2);
        QCOMPARE(delegate.started, 1);
        QVERIFY(delegate.failures.isEmpty());
    }

    void refusedLinkNeverReportsFailure_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("fragment link") << "share";
        QTest::newRow("link to another page") << "away";
    }
    // A refusal is the delegate's own decision, so it must not come back to it as a failed load.
    void refusedLinkNeverReportsFailure()
    {
        QFETCH(QString, element);
        WebView view;
        RecordingDelegate delegate;
        delegate.refuse = {"#Share", "/second"};
        showPage(view, delegate, linkPage(), m_services->baseUrl());
        const QUrl shown = view.url();

        evaluate(view, QStringLiteral("document.getElementById('%1').click()").arg(element));
        QTRY_COMPARE(delegate.asked.size(), 2);
        QCOMPARE(delegate.asked.last().type, WebViewNavigationType::LinkClicked);

        // A later load reports normally, and nothing of the refused one shows up before it.
        view.loadRequest(m_services->baseUrl().resolved(QUrl("/first")));
        QTRY_COMPARE(delegate.finished, 2);
        // Two complete pairs, one for the markup and one for "/first". A late "fail" or an extra
        // "start" from the refused link would show up in the middle.
        QCOMPARE(delegate.events, QStringList({"start", "finish", "start", "finish"}));
        // The refusal has to take effect before anything is sent: the server must not have seen
        // the request at all.
        QCOMPARE(m_services->requestsTo("/second").size(), 0);
        QVERIFY(view.url() != shown);
    }

    void mailLinkGoesToTheSystemWhenAllowed_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("refused") << false;
    }
    void mailLinkGoesToTheSystemWhenAllowed()
    {
        QFETCH(bool, allowed);
        // Addresses are recorded on the shared application, which outlives a row. Without clearing
        // the list, the "refused" row would find the address left by the "allowed" one.
        Application::sharedApplication().setRecordsOpenedURLs(true);
        Application::sharedApplication().clearOpenedURLs();
        WebView view;
        RecordingDelegate delegate;
        if (!allowed)
            delegate.refuse = {"mailto"};
        showPage(view, delegate, linkPage(), m_services->baseUrl());
        QVERIFY(WebTestSupport::tapElement(view, "mail"));
        QTRY_COMPARE(delegate.asked.size(), 2);
        QCOMPARE(delegate.asked.last().url, QUrl("mailto:news@stoneholm.example?subject=Hello"));
        QCOMPARE(delegate.asked.last().type, WebViewNavigationType::LinkClicked);
        // A tap on a fragment link afterwards: everything of the mail link has been dealt with by then.
        evaluate(view, "document.getElementById('share').click()");
        QTRY_COMPARE(delegate.asked.size(), 3);
        // Index 1 is the mail link: index 0 was the page and index 2 is the fragment tap just
        // made. The list must hold that one address when allowed and nothing when refused.
        QCOMPARE(Application::sharedApplication().openedURLs(),
                 allowed ? QList<QUrl>{delegate.asked.at(1).url} : QList<QUrl>{});
        // Handing the link to the system is not a page load, so neither a start nor a failure may
        // follow the first pair, whichever way the delegate answered.
        QCOMPARE(delegate.events, QStringList({"start", "finish"}));
    }

    void aMailLinkTheDesktopCannotOpenIsToldInAnAlert()
    {
        Window window;
        window.makeKeyAndVisible();
        Application::sharedApplication().setDesktopFailsToOpen(true);
        WebView view;
        RecordingDelegate delegate;
        showPage(view, delegate, linkPage(), m_services->baseUrl());
        QVERIFY(WebTestSupport::tapElement(view, "mail"));
        QTRY_COMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), QString("Cannot Open E-Mail"));
        // The web view has no parent here and is a window of its own, yet the alert belongs over
        // the key window made visible above.
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &window);
    }

    // Nothing answers on the port, so the load starts and then fails. It must end in exactly one
    // failure with a text, no finish, and a view that no longer counts as loading.
    void failedLoadIsReported()
    {
        WebView view;
        RecordingDelegate delegate;
        view.setDelegate(&delegate);
        view.loadRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())));
        QTRY_COMPARE(delegate.failures.size(), 1);
        QVERIFY(!delegate.failures.first().isEmpty());
        QCOMPARE(delegate.started, 1);
        QCOMPARE(delegate.finished, 0);
        QVERIFY(!view.isLoading());
    }

    void historyFollowsLoads()
    {
        WebView view;
        RecordingDelegate delegate;
        view.setDelegate(&delegate);
        QVERIFY(!view.canGoBack());
        // Each load is awaited before the next one begins; a load replaced halfway would not leave
        // the history entry that going back relies on.
        view.loadRequest(m_services->baseUrl().resolved(QUrl("/first")));
        QTRY_COMPARE(delegate.finished, 1);
        view.loadRequest(m_services->baseUrl().resolved(QUrl("/second")));
        QTRY_COMPARE(delegate.finished, 2);
        QVERIFY(view.canGoBack());
        QVERIFY(!view.canGoForward());

        view.goBack();
        // Going back is a full load to the delegate, with its own question and finish, so the
        // count goes from 2 to 3 here and to 4 with the reload below.
        QTRY_COMPARE(delegate.finished, 3);
        QCOMPARE(delegate.asked.last().type, WebViewNavigationType::BackForward);
        QCOMPARE(view.url().path(), QString("/first"));
        QVERIFY(view.canGoForward());
        QCOMPARE(evaluate(view, "document.title").toString(), QString("First"));

        view.reload();
        QTRY_COMPARE(delegate.finished, 4);
        QCOMPARE(delegate.asked.last().type, WebViewNavigationType::Reload);
    }

    void largeMarkupKeepsItsBaseAddress()
    {
        const QString resources = m_env->useEmptyResources();
        QVERIFY(TestEnvironment::writeFile(resources + "/probe.js", "window.probe = 42;"));
        // 3 * 1024 * 1024 is 3145728 characters, more than the 2 MB that Qt WebEngine's own
        // setHtml can display. Smaller markup would not exercise this case.
        const QString filler(3 * 1024 * 1024, QChar('x'));
        const QString html = "<html><head><title>Large</title><script src=\"probe.js\"></script></head><body>"
                             "<a id=\"share\" href=\"#Share\">Share</a><p style=\"display:none\">" +
                             filler + "</p></body></html>";
        WebView view;
        RecordingDelegate delegate;
        delegate.refuse = {"#Share"};
        showPage(view, delegate, html, WebView::resourcesBaseURL());
        QCOMPARE(delegate.asked.first().url, WebView::resourcesBaseURL());
        QCOMPARE(view.url(), WebView::resourcesBaseURL());
        QCOMPARE(evaluate(view, "document.title").toString(), QString("Large"));
        // The script is named by a relative address, so it is found only if the base address still
        // points to the resources folder.
        QCOMPARE(evaluate(view, "window.probe").toInt(), 42);
        // textContent counts hidden text too: 3145728 characters of filler and the 5 of "Share"
        // make 3145733. A smaller number would mean the markup was cut off.
        QCOMPARE(evaluate(view, "document.body.textContent.length").toInt(), filler.size() + 5);

        evaluate(view, "document.getElementById('share').click()");
        QTRY_COMPARE(delegate.asked.size(), 2);
        QCOMPARE(delegate.asked.last().url.toString(), WebView::resourcesBaseURL().toString() + "#Share");
    }

    void onlyLocalPagesReadLocalFiles_data()
    {
        QTest::addColumn<bool>("localBase");
        QTest::newRow("generated page") << true;
        QTest::newRow("page from network text") << false;
    }
    // The same markup is loaded with two base addresses, so the base alone decides whether its
    // script may read a file: a local one gets the text, the server's address does not.
    void onlyLocalPagesReadLocalFiles()
    {
        QFETCH(bool, localBase);
        const QString resources = m_env->useEmptyResources();
        QVERIFY(TestEnvironment::writeFile(resources + "/secret.txt", "local"));
        // The result starts as "pending" and changes once. A forbidden read may throw from send or
        // arrive at onerror, and both end as "blocked"; a successful one stores the file's text,
        // "local".
        const QString html =
            QStringLiteral(
                "<html><body><script>window.result = 'pending';"
                "var x = new XMLHttpRequest(); x.open('GET', %1);"
                "x.onload = function () { window.result = x.responseText; };"
                "x.onerror = function () { window.result = 'blocked'; };"
                "try { x.send(); } catch (e) { window.result = 'blocked'; }</script></body></html>")
                .arg("'" + QUrl::fromLocalFile(resources + "/secret.txt").toString() + "'");
        WebView view;
        RecordingDelegate delegate;
        showPage(view, delegate, html, localBase ? WebView::resourcesBaseURL() : m_services->baseUrl());
        QTRY_VERIFY(evaluate(view, "window.result").toString() != "pending");
        QCOMPARE(evaluate(view, "window.result").toString(), QString(localBase ? "local" : "blocked"));
    }

    // The base address is the resources folder, as for generated pages, but this markup may read
    // that folder and nothing else on disk. Three ways out are tried: a relative path, an absolute
    // file address and a request from script.
    void untrustedMarkupReadsOnlyTheResourcesFolder()
    {
        const QString resources = m_env->useEmptyResources();
        const QString outside = m_env->root() + "/outside";
        QVERIFY(TestEnvironment::writeFile(resources + "/probe.js", "window.probe = 42;"));
        // The files outside must really exist, or a script that did not run would prove nothing.
        // The two scripts store different words, so a failure tells which way was open.
        QVERIFY(TestEnvironment::writeFile(outside + "/leak.js", "window.leak = 'relative';"));
        QVERIFY(TestEnvironment::writeFile(outside + "/file.js", "window.leak = 'file';"));
        QVERIFY(TestEnvironment::writeFile(outside + "/secret.txt", "local"));
        // With resources at /t/res and the other folder at /t/outside, this gives
        // "../outside/leak.js", which climbs out of the base folder.
        const QString relative = QDir(resources).relativeFilePath(outside + "/leak.js");
        const QString html =
            QStringLiteral(
                "<html><head><title>Outside</title><script src=\"probe.js\"></script>"
                "<script src=\"%1\"></script><script src=\"%2\"></script></head><body><script>"
                "window.result = 'pending';"
                "var x = new XMLHttpRequest(); x.open('GET', '%3');"
                "x.onload = function () { window.result = x.responseText; };"
                "x.onerror = function () { window.result = 'blocked'; };"
                "try { x.send(); } catch (e) { window.result = 'blocked'; }</script></body></html>")
                .arg(relative, QUrl::fromLocalFile(outside + "/file.js").toString(),
                     QUrl::fromLocalFile(outside + "/secret.txt").toString());
        WebView view;
        RecordingDelegate delegate;
        // The steps of showPage are repeated because that helper loads through loadHTMLString, and
        // here the untrusted entry point is under test.
        view.setDelegate(&delegate);
        view.resize(320, 480);
        view.show();
        view.loadUntrustedHTMLString(html);
        QTRY_COMPARE(delegate.finished, 1);
        QCOMPARE(delegate.asked.size(), 1);
        QCOMPARE(delegate.asked.first().url, WebView::resourcesBaseURL());
        QCOMPARE(view.url(), WebView::resourcesBaseURL());
        QCOMPARE(evaluate(view, "document.title").toString(), QString("Outside"));
        // Shows that the resources folder itself is readable, so the blocked reads below are not
        // just the result of all files being refused.
        QCOMPARE(evaluate(view, "window.probe").toInt(), 42);
        QTRY_VERIFY(evaluate(view, "window.result").toString() != "pending");
        QCOMPARE(evaluate(view, "window.result").toString(), QString("blocked"));
        // Script elements in the head run before the load finishes, so by now either outside
        // script would have set the variable.
        QCOMPARE(evaluate(view, "typeof window.leak").toString(), QString("undefined"));
    }

    // A web view's picture reaches the display past the widgets' painting: the modal screen over it
    // shows the window's background, not the page.
    void aModalScreenHidesTheWebViewItCovers()
    {
        // The window's background, the page and the modal's bar have clearly different colours, so
        // one pixel tells which layer is on the display. In the markup the page's colour becomes
        // "#dc1414".
        const QColor background(0, 150, 0);
        const QColor page(220, 20, 20);
        Window window;
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(background);
        window.setBackgroundPattern(tile);
        auto *screen = new ViewController(&window);
        screen->view()->setGeometry(window.applicationFrame());
        auto *view = new WebView(screen->view());
        view->setGeometry(screen->view()->rect());
        RecordingDelegate delegate;
        view->setDelegate(&delegate);
        window.addSubview(screen->view());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->loadHTMLString(
            QStringLiteral("<html><body style='background: %1'></body></html>").arg(page.name()),
            WebView::resourcesBaseURL());
        QTRY_COMPARE(delegate.finished, 1);
        // Well below the 44 pixel bar, at a spot the web view fills and the modal screen leaves
        // clear.
        const QPoint middle(160, 300);
        // A finished load does not mean the picture is on the display yet, so this waits. The page
        // must be seen here first, or its absence under the modal screen would prove nothing.
        QTRY_COMPARE(DisplayGrab::shown(&window).pixelColor(middle), page);

        // Clear all over: only the bar along its top is drawn.
        QPointer<ViewController> modal = new ViewController;
        auto *bar = new QWidget(modal->view());
        bar->setGeometry(0, 0, 320, 44);
        bar->setStyleSheet(QStringLiteral("background: rgb(30, 60, 210);"));
        bar->setAttribute(Qt::WA_StyledBackground);
        screen->presentModalViewController(modal, true);
        QTRY_VERIFY(modal->isAppeared());
        QTRY_COMPARE(DisplayGrab::shown(&window).pixelColor(middle), background);
        const QImage shown = DisplayGrab::shown(&window);
        // The middle is one point; this counts over the whole picture, so not even a strip of the
        // page may be left at an edge.
        QCOMPARE(DisplayGrab::pixelsLike(shown, page), 0);
        // The bar must be whole: 320 * 44 is 14080 pixels. This counts on one display pixel for
        // each widget pixel.
        QCOMPARE(DisplayGrab::pixelsLike(shown, QColor(30, 60, 210)), 320 * 44);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        // QImage::save does not create folders, so the folder has to be there first.
        QDir().mkpath(folder);
        QVERIFY(shown.save(folder + "/modal_over_web_view.png"));

        screen->dismissModalViewController(true);
        QTRY_VERIFY(modal.isNull());
        // The page must come back without another load; hiding it must not have cost the view its
        // picture.
        QTRY_COMPARE(DisplayGrab::shown(&window).pixelColor(middle), page);
    }

    void scriptResultArrives()
    {
        WebView view;
        RecordingDelegate delegate;
        showPage(view, delegate, "<html><head><title>Sum</title></head></html>", WebView::resourcesBaseURL());
        QCOMPARE(evaluate(view, "1 + 2").toInt(), 3);
        QCOMPARE(evaluate(view, "document.title").toString(), QString("Sum"));
    }

    // The engine answers scripts still out as its page goes; a screen tearing down must not hear it.
    void scriptStillOutIsDroppedWhenTheViewGoes()
    {
        // Made with new so that the test chooses the moment it goes, while the counter and the
        // delegate are still alive.
        auto *view = new WebView;
        RecordingDelegate delegate;
        showPage(*view, delegate, "<html><head><title>Gone</title></head></html>",
                 WebView::resourcesBaseURL());
        int calls = 0;
        // This promise never settles, and the second script has an ordinary answer. No events are
        // processed before the delete, so both are still out when the view goes.
        view->evaluateJavaScript("new Promise(() => {})", [&calls](const QVariant &) { ++calls; });
        view->evaluateJavaScript("document.title", [&calls](const QVariant &) { ++calls; });
        delete view;
        // Gives an answer already queued the chance to arrive; without this turn of the event loop
        // the count could be 0 merely because nothing had been delivered yet.
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }
};

// The test class is declared in this source file, so the moc output has to be included after it;
// without that the class has no meta-object and Qt Test cannot find its slots.
SLB_WEB_TEST_MAIN(tst_WebView)
#include "tst_WebView.moc"
