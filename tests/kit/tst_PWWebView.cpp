/*
 * Drives a PWWebView through real page loads to check which links it follows, how remote pictures
 * get into the page and what a late reply may touch. For each test init() builds a fresh
 * DemoServices server and hooks a sink into the log, and cleanup() undoes both. The collected log
 * lines are the signal the tests wait for, because pages and pictures arrive asynchronously.
 * Request counts on the server tell a fetched picture from a cached one, and script run through
 * evaluate() reads the result back from the page.
 */
#include "kit/PWWebView.h"
#include "platform/foundation/Log.h"
#include "platform/net/NetworkQueue.h"
#include "platform/web/WebView.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"

#include <QtTest>

using WebTestSupport::evaluate;

namespace {
// Keeps the addresses in the order of the calls, so that comparing the whole list also shows a
// missing or repeated call.
class RecordingDelegate final : public PWWebViewDelegate
{
public:
    void externalUrlRequested(const QString &address) override { addresses.append(address); }
    QStringList addresses;
};

// Sums up one img element as the first 22 characters of its src, a colon and its natural width.
// "data:image/png;base64," is exactly 22 characters long, so a delivered picture 40 pixels wide
// reads "data:image/png;base64,:40" and one with an empty src reads ":0". The id has to exist in
// the page, as the script uses the element unchecked.
QString pictureState(WebView &view, const QString &id)
{
    return evaluate(view, QStringLiteral("(function () { var e = document.getElementById('%1');"
                                         " return e.getAttribute('src').substring(0, 22) + ':' +"
                                         " e.naturalWidth; })()")
                              .arg(id))
        .toString();
}
} // namespace

class tst_PWWebView : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *m_env = nullptr;
    DemoServices *m_services = nullptr;
    QStringList m_log;
    // The sink that was active before the test; cleanup() puts it back.
    Log::Sink m_previousSink;

    QString picture(const QString &name) const { return m_services->baseUrl().toString() + "/pic/" + name; }
    // Counts whole lines equal to the text since init() emptied the log, so the number grows over
    // several displays within one test.
    int queueFinishes() const { return int(m_log.count("IMAGE QUEUE FINISHED!")); }

private slots:
    void init()
    {
        m_env = new TestEnvironment;
        m_services = new DemoServices;
        // Port 0 lets the system pick a free port, which is why picture() builds its addresses
        // from baseUrl() once the server listens.
        QVERIFY(m_services->listen(0));
        // Two names give real pictures of 40 by 30. The name page.png succeeds as a request but
        // carries HTML, and every other name gets a 404, so the two kinds of failure can be told
        // apart.
        m_services->route<QString>("/pic/<arg>", [](const QString &name, const QHttpServerRequest &) {
            if (name == "red.png")
                return QHttpServerResponse("image/png", TestPictures::png(Qt::red, QSize(40, 30)));
            if (name == "blue.png")
                return QHttpServerResponse("image/png", TestPictures::png(Qt::blue, QSize(40, 30)));
            if (name == "page.png")
                return QHttpServerResponse("text/html", "<html><body>not a picture</body></html>");
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
        m_log.clear();
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
    }
    void cleanup()
    {
        // The sink goes first, since it captures this object and would go on filling m_log. The
        // link handler is static and still refers to a local list of routing(), so it must be
        // emptied before another test can trigger it.
        Log::setSink(m_previousSink);
        PWWebView::setItemLinkHandler({});
        delete m_services;
        delete m_env;
    }

    // An empty "external" means that the delegate must not be called. "itemLookup" tells whether
    // the static handler must receive the link.
    void routing_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("withDelegate");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("external");
        QTest::addColumn<bool>("itemLookup");

        // The page's own address is the resources folder of the test, known only once it runs.
        const QString page = "page:";
        QTest::newRow("http") << QUrl("http://wiki.example/Ore") << true << false << "http://wiki.example/Ore"
                              << false;
        // QUrl stores the scheme in lower case, so the delegate is expected to see "https".
        QTest::newRow("https, upper case")
            << QUrl("HTTPS://wiki.example/Ore") << true << false << "https://wiki.example/Ore" << false;
        // Without a delegate the address has nowhere to go, yet the load must still be refused.
        QTest::newRow("http without delegate")
            << QUrl("http://wiki.example/Ore") << false << false << QString() << false;
        QTest::newRow("the page itself") << QUrl(page) << true << true << QString() << true;
        QTest::newRow("item link") << QUrl(page + "#217&c=4") << true << true << QString() << true;
        QTest::newRow("creature link") << QUrl(page + "#mob_31&c=1") << true << true << QString() << true;
        // Here "http" appears in the fragment only, so the link still belongs to the page.
        QTest::newRow("http only in the text")
            << QUrl(page + "#http&c=2") << true << true << QString() << true;
        QTest::newRow("script") << QUrl("javascript:alert('http')") << true << false << QString() << false;
        QTest::newRow("data") << QUrl("data:text/html,http") << true << false << QString() << false;
        QTest::newRow("file elsewhere")
            << QUrl("file:///etc/hostname") << true << false << QString() << false;
        QTest::newRow("mail") << QUrl("mailto:news@stoneholm.example?subject=http") << true << false
                              << QString() << false;
        // This scheme merely begins with "http", so testing for that prefix would not be enough to
        // call a link external.
        QTest::newRow("custom scheme")
            << QUrl("httpx://wiki.example/") << true << false << QString() << false;
    }
    void routing()
    {
        QFETCH(QUrl, url);
        // Turns the placeholder into the real address: "page:#217&c=4" loses its first five
        // characters, and "#217&c=4" is appended to the resources address.
        if (url.scheme() == "page")
            url = QUrl(WebView::resourcesBaseURL().toString() + url.toString().mid(5));
        QFETCH(bool, withDelegate);
        QFETCH(bool, allowed);
        QFETCH(QString, external);
        QFETCH(bool, itemLookup);
        QList<QUrl> looked;
        PWWebView::setItemLinkHandler([&looked](const QUrl &link) { looked.append(link); });
        PWWebView view;
        RecordingDelegate delegate;
        if (withDelegate)
            view.setDelegate(&delegate);
        // The decision is asked for directly, so no page has to load and the returned value is the
        // whole answer.
        QCOMPARE(view.webViewShouldStartLoadWithRequest(nullptr, url, WebViewNavigationType::LinkClicked),
                 allowed);
        QCOMPARE(delegate.addresses, external.isEmpty() ? QStringList() : QStringList{external});
        QCOMPARE(looked, itemLookup ? QList<QUrl>{url} : QList<QUrl>());
    }

    // Shows a page with five remote pictures and one local one. Two remote pictures arrive, while
    // the other three fail in different ways: a 404, HTML in place of a picture, and a closed
    // port.
    void picturesArriveThroughTheCache()
    {
        const QString filler(3 * 1024 * 1024, QChar('x'));
        const QString html =
            "<h1>Pictures</h1><p>Brin's pick</p><img src=\"" + picture("red.png") +
            "\" width=\"40\"><img src='" + picture("blue.png") + "' width=\"40\"><img src=\"" +
            picture("missing.png") + "\"><img src=\"" + picture("page.png") + "\"><img src=\"" +
            QStringLiteral("http://127.0.0.1:%1/pic/dead.png").arg(RawHttpServer::closedPort()) +
            "\"><img src=\"Heart.png\"><p style=\"display:none\">" + filler + "</p>";
        QWidget screen;
        screen.resize(320, 480);
        auto *view = new PWWebView(QRect(0, 0, 320, 480), &screen);
        view->setHtmlString(html);
        screen.show();
        view->displayPage();
        QVERIFY(view->pageWebView());
        QTRY_VERIFY(view->hud());
        QCOMPARE(view->hud()->labelText(), QString("Loading"));
        // The local Heart.png gets no pairing, which leaves the five remote ones.
        QCOMPARE(view->imagePairings().size(), 5);
        // Nothing is fetched before the page has loaded.
        QCOMPARE(m_services->requestsTo("/pic/red.png").size(), 0);
        // The queue has to finish once even though three of its five requests fail.
        QTRY_COMPARE_WITH_TIMEOUT(queueFinishes(), 1, 20000);
        QVERIFY(m_log.contains("WEB VIEW FINISHED"));

        WebView &web = *view->pageWebView();
        QCOMPARE(evaluate(web, "document.body.innerText.indexOf(\"Brin's pick\") >= 0").toBool(), true);
        const QMap<QString, QString> pairings = view->imagePairings();
        // The map leads from element id to address, so key() searches backwards. That is
        // unambiguous here because each address occurs once in the page.
        const QString red = pairings.key(picture("red.png"));
        const QString blue = pairings.key(picture("blue.png"));
        QTRY_COMPARE(pictureState(web, red), QString("data:image/png;base64,:40"));
        QTRY_COMPARE(pictureState(web, blue), QString("data:image/png;base64,:40"));
        // A failed picture keeps the empty src it was given, hence no natural width.
        for (const QString &failed : {QString("missing.png"), QString("page.png")})
            QCOMPARE(pictureState(web, pairings.key(picture(failed))), QString(":0"));
        QCOMPARE(m_log.filter("IMAGE FAILED").size(), 3);
        QTRY_VERIFY(evaluate(web, "document.querySelector('img[src=\"Heart.png\"]').naturalWidth").toInt() >
                    0);

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QTest::qWait(400);
        QVERIFY(screen.grab().save(folder + "/PWWebView.png"));

        // A second display takes the pictures from the cache.
        view->displayPage();
        // The log is not emptied between the displays, so the second finish makes the count 2.
        QTRY_COMPARE_WITH_TIMEOUT(queueFinishes(), 2, 20000);
        const QString again = view->imagePairings().key(picture("red.png"));
        // Each display hands out new ids, so the id has to be looked up again before asking the
        // page.
        QVERIFY(again != red);
        QTRY_COMPARE(pictureState(web, again), QString("data:image/png;base64,:40"));
        QCOMPARE(m_services->requestsTo("/pic/red.png").size(), 1);
        QCOMPARE(m_services->requestsTo("/pic/blue.png").size(), 1);
        QVERIFY(m_log.contains("------======>>>>>> CACHE USED: YES\n"));
    }

    // With the flag set, the picture is neither paired nor queued, and the page keeps the address
    // as written.
    void preventGuidMatchingLeavesThePageAlone()
    {
        const QString html = "<img id=\"own\" src=\"" + picture("red.png") + "\">";
        PWWebView view(QRect(0, 0, 320, 480));
        view.setPreventGuidMatching(true);
        view.setHtmlString(html);
        view.show();
        view.displayPage();
        QTRY_VERIFY(m_log.contains("WEB VIEW FINISHED"));
        QVERIFY(view.imagePairings().isEmpty());
        QCOMPARE(view.imageQueue()->requestsCount(), 0);
        QCOMPARE(
            evaluate(*view.pageWebView(), "document.getElementById('own').getAttribute('src')").toString(),
            picture("red.png"));
    }

    // A web view is created even without markup, but no load may start in it.
    void emptyMarkupLoadsNothing()
    {
        PWWebView view(QRect(0, 0, 320, 480));
        view.show();
        view.displayPage();
        QVERIFY(view.pageWebView());
        QVERIFY(!view.pageWebView()->isLoading());
        QVERIFY(!m_log.contains("WEB VIEW STARTING"));
    }

    void lateReplyReachesNoNewPage_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("shown again") << false;
        QTest::newRow("view destroyed") << true;
    }
    // Holds back a picture's reply until its page has been replaced or its view deleted, then
    // releases it and checks that nothing takes it up.
    void lateReplyReachesNoNewPage()
    {
        QFETCH(bool, destroy);
        RawHttpServer held;
        QVERIFY(held.listen());
        held.setHolding(true);
        held.setCannedReply("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                            QByteArray::number(TestPictures::png(Qt::red).size()) + "\r\n\r\n" +
                            TestPictures::png(Qt::red));
        auto *view = new PWWebView(QRect(0, 0, 320, 480));
        view->setHtmlString("<img src=\"" + held.url("/slow.png").toString() + "\">");
        view->show();
        view->displayPage();
        // Waits until the request has reached the server; before that there would be no reply to
        // hold back.
        QTRY_COMPARE_WITH_TIMEOUT(held.heldCount(), 1, 20000);
        const QString first = view->imagePairings().firstKey();
        if (destroy) {
            delete view;
            view = nullptr;
        } else {
            // The second page deliberately reuses the first page's id, so a late picture delivered
            // by id alone would show up in this element's src.
            view->setHtmlString("<p>Second</p><img id=\"" + first + "\" src=\"\">");
            view->displayPage();
            QTRY_COMPARE(m_log.count("WEB VIEW FINISHED"), 2);
        }
        held.releaseAll();
        QTRY_COMPARE(held.heldCount(), 0);
        // Gives events that are already waiting a chance to run, as the checks below look for
        // something that must not happen.
        QCoreApplication::processEvents();
        QVERIFY(m_log.filter("CACHE USED").isEmpty());
        if (view)
            QCOMPARE(evaluate(*view->pageWebView(),
                              QString("document.getElementById('%1').getAttribute('src')").arg(first))
                         .toString(),
                     QString());
        // In the destroyed case the pointer is null by now, and deleting null does nothing.
        delete view;
    }
};

SLB_WEB_TEST_MAIN(tst_PWWebView)
#include "tst_PWWebView.moc"
