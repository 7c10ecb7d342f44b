/*
 * Sends requests from a screen through the shared request stack to servers on this machine and
 * checks what the screen hears, what is stored and what is left in the stack. init() gives each
 * test a fresh environment, empty records and its own log sink, and cleanup() lets outstanding
 * work end before taking these down. Tests build a request, hand it to startRequest and compare
 * the hook calls noted in a string list. Requests travel asynchronously, so outcomes are awaited
 * unless stored text answers inside the call.
 */
#include "kit/PWBaseViewController.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QFile>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
// A network screen that writes what it hears into a list that outlives it.
class NetworkScreen final : public PWBaseViewController
{
    Q_OBJECT

public:
    explicit NetworkScreen(QStringList *heard) : m_heard(heard) {}
    // May be set only for a screen created with new, because the hook then deletes the object.
    bool destroyItselfWhenAnswered = false;

    void requestStarted(HttpRequest *request) override { *m_heard << "started " + type(request); }
    void requestFinished(HttpRequest *request) override
    {
        *m_heard << "finished " + type(request) + ": " + request->responseString();
        // Has to stay the last step of the hook: once the object is deleted, no member may be
        // touched. The line above has already written to the list, which lives outside the screen.
        if (destroyItselfWhenAnswered)
            delete this;
    }
    void requestFailed(HttpRequest *request) override { *m_heard << "failed " + type(request); }

private:
    // The type in the user info names the request in the list, giving entries such as "started
    // list".
    static QString type(HttpRequest *request) { return request->userInfo().value("type").toString(); }
    QStringList *m_heard;
};
} // namespace

class tst_PWBaseViewControllerRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Built once and shared by all tests, so init() clears its record of received requests
        // each time.
        m_services = std::make_unique<DemoServices>();
        m_services->route<>(
            "/list", [](const QHttpServerRequest &) { return QHttpServerResponse("text/plain", "fresh"); });
        // The answer's status is taken from the path: "/status/404" returns status 404 with the
        // body "page 404".
        m_services->route<int>("/status/<arg>", [](int code, const QHttpServerRequest &) {
            return QHttpServerResponse("text/plain", "page " + QByteArray::number(code),
                                       QHttpServerResponse::StatusCode(code));
        });
        // Port 0 lets the system choose a free port, so addresses must be derived from the
        // server's base URL after this call.
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_services->clearRequests();
        m_log.clear();
        m_heard.clear();
        // The old sink is kept so that cleanup() can restore it; the new one writes into a member
        // of this object.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        // Points the probe at the local server. A test that needs requests to stay waiting
        // overrides this with a closed port.
        BundleInfo::setOverride("ProbePageURL", address("/probe").toString());
        RequestStackTestSupport::quieten();
    }
    void cleanup()
    {
        // The order matters: requests and probes must come to an end while this test's sink and
        // environment still stand. Otherwise their late log lines and callbacks would reach into
        // the next test.
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        Log::setSink(m_previousSink);
        m_env.reset();
    }

    void fieldsArriveInOrderWithTheLanguageFieldLast_data()
    {
        QTest::addColumn<bool>("ownField");
        QTest::addColumn<bool>("prevent");
        QTest::addColumn<QStringList>("keys");
        // "_l" closes the list here and is also present when the other diagnostics are prevented,
        // so it does not depend on that flag.
        const QStringList diagnostics{"_bundle", "_name", "_udid", "_system", "_model", "_l"};
        QTest::newRow("own field and diagnostics") << true << false << QStringList{"q"} + diagnostics;
        QTest::newRow("own field, diagnostics prevented") << true << true << QStringList{"q", "_l"};
        // The language field alone is enough to give the request a body, so it still goes out as a
        // POST.
        QTest::newRow("no own field still posts") << false << true << QStringList{"_l"};
    }
    void fieldsArriveInOrderWithTheLanguageFieldLast()
    {
        QFETCH(bool, ownField);
        QFETCH(bool, prevent);
        QFETCH(QStringList, keys);
        NetworkScreen screen(&m_heard);
        screen.view();
        auto *request = road("/list", "list");
        // The value contains an ampersand on purpose. Sent unescaped it would end the field early,
        // giving "a+b" and a stray field "c".
        if (ownField)
            request->addPostValue("a+b&c", "q");
        request->setPreventDiagnosticInfo(prevent);
        screen.startRequest(request);
        // Stamped and filled before it waits in the stack.
        QCOMPARE(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests(), QList<PWHTTPRequest *>{request});
        QCOMPARE(request->senderUniqueID(), screen.uniqueID());
        // The fields are already filled in when startRequest returns: 1 + 6 = 7 in the first row,
        // 2 in the second and 1 in the third.
        QCOMPARE(request->postData().size(), keys.size());
        QTRY_COMPARE(m_heard, QStringList({"started list", "finished list: fresh"}));

        const DemoServices::ReceivedRequest sent = m_services->requestsTo("/list").at(0);
        QCOMPARE(sent.method, QString("POST"));
        const auto items = QUrlQuery(QString::fromUtf8(sent.body)).queryItems(QUrl::FullyDecoded);
        // The keys go into a list of their own because QMap sorts its entries and would lose the
        // order in which they were sent.
        QStringList sentKeys;
        QMap<QString, QString> values;
        for (const auto &item : items) {
            sentKeys << item.first;
            values.insert(item.first, item.second);
        }
        QCOMPARE(sentKeys, keys);
        QCOMPARE(values.value("_l"), QString("TG9yZWJvb2s="));
        if (ownField)
            QCOMPARE(values.value("q"), QString("a+b&c"));
        if (!prevent) {
            QCOMPARE(values.value("_bundle"), QString("100"));
            QCOMPARE(values.value("_name"), QString("Lorebook"));
            QCOMPARE(values.value("_udid"), Device::identifier());
            QCOMPARE(values.value("_system"), Device::systemVersion());
            QCOMPARE(values.value("_model"), Device::model());
        }
    }

    void everyAnswerIsFinishedAndStored_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("titled");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("404") << 404 << true;
        QTest::newRow("500") << 500 << true;
        // The outcome hides the screen's overlay also when the request showed none of its own.
        QTest::newRow("200, no title") << 200 << false;
    }
    void everyAnswerIsFinishedAndStored()
    {
        QFETCH(int, code);
        QFETCH(bool, titled);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QString path = QString("/status/%1").arg(code);
        // An older text is stored first, so the check at the end proves that the new answer
        // overwrote it.
        stack.cacheResponseString("older answer", address(path));
        NetworkScreen screen(&m_heard);
        screen.view();
        auto *request = road(path, "status");
        // With a title startRequest shows the overlay itself; without one the test shows it by
        // hand, so both paths begin with "Loading" on screen.
        if (titled) {
            screen.startRequest(request, "Loading");
        } else {
            screen.showHud("Loading");
            screen.startRequest(request);
        }
        QCOMPARE(request->hideHUD(), titled);
        QVERIFY(screen.hud() && screen.hud()->isShowing());
        QCOMPARE(screen.hud()->labelText(), QString("Loading"));

        QTRY_COMPARE(m_heard.size(), 2);
        // A 404 or 500 counts as finished, because the server did answer. The failure hook is for
        // requests that get no HTTP answer, as with the closed port further down.
        QCOMPARE(m_heard, QStringList({"started status", QString("finished status: page %1").arg(code)}));
        QVERIFY(!screen.hud()->isShowing());
        // The body is stored whatever the status was, so an error page replaces the older text
        // too.
        QCOMPARE(stack.loadResponseCacheForURL(address(path)), QString("page %1").arg(code));
        // The request may still be listed when the hook is heard, so its removal from the stack is
        // awaited.
        QTRY_VERIFY(stack.requests().isEmpty());
    }

    void failureMayFallBackToStoredText_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("fallBack");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<bool>("titled");
        QTest::newRow("stored text stands in") << true << true << "finished list: stored" << true;
        QTest::newRow("nothing stored") << false << true << "failed list" << true;
        QTest::newRow("fallback not asked for") << true << false << "failed list" << true;
        // The failure hides the screen's overlay also when the request showed none of its own.
        QTest::newRow("nothing stored, no title") << false << true << "failed list" << false;
    }
    void failureMayFallBackToStoredText()
    {
        QFETCH(bool, stored);
        QFETCH(bool, fallBack);
        QFETCH(QString, heard);
        QFETCH(bool, titled);
        // Nothing listens on this port, so the connection fails and no HTTP status comes back.
        const QUrl unreachable(QString("http://127.0.0.1:%1/list").arg(RawHttpServer::closedPort()));
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        // Stored text is looked up by address, so it must be saved under the same unreachable URL
        // that is requested.
        if (stored)
            stack.cacheResponseString("stored", unreachable);
        NetworkScreen screen(&m_heard);
        screen.view();
        auto *request = new PWHTTPRequest(unreachable);
        request->setUserInfo({{"type", "list"}});
        if (titled) {
            screen.startRequest(request, "Loading", fallBack);
        } else {
            screen.showHud("Loading");
            screen.startRequest(request, fallBack);
        }
        QCOMPARE(request->hideHUD(), titled);
        QVERIFY(screen.hud()->isShowing());
        QTRY_COMPARE(m_heard.size(), 2);
        // The start is heard in every row, even when stored text stands in, because the request
        // was really tried first. In the first row the screen then hears a normal finish and
        // cannot tell from the hook that the text is old.
        QCOMPARE(m_heard, QStringList({"started list", heard}));
        QVERIFY(!screen.hud()->isShowing());
        // The log line goes with the failure hook: it must be missing when stored text replaced
        // the failure.
        QCOMPARE(m_log.contains("Failed 0"), heard.startsWith("failed"));
    }

    void storedTextAnswers_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<float>("duration");
        QTest::addColumn<bool>("fromStore");
        // An unreadable fresh file is deleted before the request goes out.
        QTest::newRow("fresh enough") << QByteArray("stored") << 60.0f << true;
        // With -1 the stored file is not used at all, although it was written a moment ago.
        QTest::newRow("never asked (-1)") << QByteArray("stored") << -1.0f << false;
        // A limit of 0 s makes even a file written just now too old.
        QTest::newRow("stale for 0 s") << QByteArray("stored") << 0.0f << false;
        QTest::newRow("unreadable, sent anyway") << QByteArray("\xff\xfe") << 60.0f << false;
    }
    void storedTextAnswers()
    {
        QFETCH(QByteArray, stored);
        QFETCH(float, duration);
        QFETCH(bool, fromStore);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        const QString file = stack.getCachePathforURL(address("/list"));
        // Written straight to the cache path, because the unreadable row needs raw bytes that
        // could not be passed as a string.
        QVERIFY(TestEnvironment::writeFile(file, stored));
        NetworkScreen screen(&m_heard);
        screen.view();
        auto *request = road("/list", "list");
        screen.startRequest(request, duration);
        const bool unreadable = QByteArray(QTest::currentDataTag()).startsWith("unreadable");
        // Checked before the event loop runs, so an unreadable file must be deleted inside the
        // call. In the rows with -1 and 0 the file is left in place until the new answer
        // overwrites it.
        QCOMPARE(QFile::exists(file), !unreadable);
        if (fromStore) {
            // Answered inside the call, without a start and without the network.
            QCOMPARE(m_heard, QStringList({"finished list: stored"}));
            QCOMPARE(stack.requests().size(), 0);
            QVERIFY(m_log.contains("[PWHTTPRequestStack] Removing 0 objects."));
            QCOMPARE(m_services->requestsTo("/list").size(), 0);
            QCOMPARE(stack.loadResponseCacheForURL(address("/list")), QString("stored"));
        } else {
            // Nothing may be heard yet: a request that goes to the network reports its start only
            // after the call has returned.
            QVERIFY(m_heard.isEmpty());
            QTRY_COMPARE(m_heard, QStringList({"started list", "finished list: fresh"}));
            QCOMPARE(stack.loadResponseCacheForURL(address("/list")), QString("fresh"));
        }
    }

    void anotherRequestTypeIsRefused()
    {
        NetworkScreen screen(&m_heard);
        screen.view();
        // A plain request on the stack: the screen must neither start it nor take it over, and its
        // state stays Ready.
        HttpRequest plain(address("/list"));
        screen.startRequest(&plain);
        QVERIFY(m_log.contains(
            "(!) Error - can not call startRequest on HttpRequest object, use PWHTTPRequest instead."));
        QVERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCOMPARE(plain.state(), HttpRequest::State::Ready);
        QVERIFY(m_heard.isEmpty());
    }

    void screenGoneHearsNothing_data()
    {
        // Three moments in a request's life at which its screen may disappear.
        QTest::addColumn<QString>("when");
        QTest::newRow("while the request waits") << "waiting";
        QTest::newRow("while it is in flight") << "in flight";
        QTest::newRow("before its view ever loaded") << "unloaded";
    }
    void screenGoneHearsNothing()
    {
        QFETCH(QString, when);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        // Accepts the request and leaves it unanswered, which keeps it in flight for as long as
        // the test needs.
        RawHttpServer slow;
        QVERIFY(slow.listen());
        if (when == "waiting")
            BundleInfo::setOverride("ProbePageURL",
                                    QString("http://127.0.0.1:%1/").arg(RawHttpServer::closedPort()));
        // A separate list for the screen that dies, so that the second screen's entries in m_heard
        // cannot hide a late call.
        QStringList gone;
        auto *screen = new NetworkScreen(&gone);
        if (when != "unloaded")
            screen->view();
        auto *request = new PWHTTPRequest(when == "in flight" ? slow.url("/held") : address("/list"));
        request->setUserInfo({{"type", "list"}});
        screen->startRequest(request);
        // Two failed checks in the log show that the request is being held back and not merely
        // about to leave.
        if (when == "waiting")
            QTRY_VERIFY(m_log.filter("Checker failed").size() >= 2);
        if (when == "in flight")
            QTRY_COMPARE(slow.heldCount(), 1);
        // What was heard before the deletion, for instance the start of the request in flight, is
        // legitimate; only additions after it would be wrong.
        const QStringList heardBefore = gone;
        delete screen;

        // Deleting a loaded screen must empty the stack at once. The unloaded case is exempt: its
        // request may carry on, as long as the dead screen hears nothing.
        if (when != "unloaded")
            QCOMPARE(stack.requests(), QList<PWHTTPRequest *>());
        // The server losing its held connection shows that the request was truly cancelled, not
        // just detached from the screen.
        if (when == "in flight")
            QTRY_COMPARE(slow.heldCount(), 0);
        // Another screen's request shows the road still works and lets late callbacks surface.
        BundleInfo::setOverride("ProbePageURL", address("/probe").toString());
        NetworkScreen other(&m_heard);
        other.view();
        other.startRequest(road("/status/200", "other"));
        QTRY_COMPARE(m_heard.size(), 2);
        QTRY_VERIFY(stack.requests().isEmpty());
        QCOMPARE(gone, heardBefore);
    }

    // The screen deletes itself inside its own finish hook, so the code that called the hook must
    // not use the screen afterwards.
    void hookMayDestroyItsScreen()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        RawHttpServer slow;
        QVERIFY(slow.listen());
        QStringList gone;
        auto *screen = new NetworkScreen(&gone);
        screen->view();
        screen->destroyItselfWhenAnswered = true;
        QPointer<NetworkScreen> watch(screen);
        auto *held = new PWHTTPRequest(slow.url("/held"));
        held->setUserInfo({{"type", "held"}});
        screen->startRequest(held);
        // The held request has to be under way before the next one starts. This fixes the order of
        // the two starts and makes sure that one request is still open when the screen goes.
        QTRY_COMPARE(slow.heldCount(), 1);
        // The title adds an overlay, so the overlay's handling is also put to the test when the
        // hook deletes its screen.
        screen->startRequest(road("/list", "list"), "Loading");
        QTRY_VERIFY(watch.isNull());
        // The held request gets neither a finish nor a failure entry: it is cancelled silently
        // together with its screen.
        QCOMPARE(gone, QStringList({"started held", "started list", "finished list: fresh"}));
        QTRY_COMPARE(slow.heldCount(), 0);
        QTRY_VERIFY(stack.requests().isEmpty());
    }

private:
    // Joins the path to the base URL, whose port is known only once the server listens.
    QUrl address(const QString &path) const { return m_services->baseUrl().resolved(QUrl(path)); }
    // Builds a request to the demo server and tags it with the type that the screen's hooks write
    // down.
    PWHTTPRequest *road(const QString &path, const QString &type) const
    {
        auto *request = new PWHTTPRequest(address(path));
        request->setUserInfo({{"type", type}});
        return request;
    }

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    QStringList m_log;
    QStringList m_heard;
    Log::Sink m_previousSink;
};

// The moc file included below covers both classes with Q_OBJECT, the screen and the test, so it
// must follow their definitions.
QTEST_MAIN(tst_PWBaseViewControllerRequests)
#include "tst_PWBaseViewControllerRequests.moc"
