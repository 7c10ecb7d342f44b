/*
 * Sends requests through the shared request stack to local servers and checks when they start, in
 * which order, and how they leave. addRequest() queues a request; an answer from the probe page
 * starts the waiting ones, and where no probe gets through, a timed sweep starts those that are
 * old enough. Screen is their delegate: it records what it hears and normally removes a request
 * after its outcome. The stack's log lines land in m_log, where many checks read them. The stack
 * outlives each test, so cleanup() waits until no probe is running.
 */
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/net/HttpRequestDelegate.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Stands in for the base screen: records what it hears and drops each request after its outcome.
class Screen final : public QObject, public HttpRequestDelegate
{
    Q_OBJECT

public:
    QStringList events;
    // Switched off, it leaves a finished request in the stack, so a test can check that it is not
    // started again.
    bool removeAfterOutcome = true;
    std::function<void(PWHTTPRequest *)> onStart;

    void requestStarted(HttpRequest *request) override
    {
        events << "started " + name(request);
        if (onStart)
            onStart(static_cast<PWHTTPRequest *>(request));
    }
    void requestFinished(HttpRequest *request) override { outcome("finished", request); }
    void requestFailed(HttpRequest *request) override { outcome("failed", request); }
    int count(const QString &prefix) const
    {
        // The prefix becomes part of a regular expression anchored at the start: "finished" counts
        // all finished requests, "started once" only those of that type.
        return int(events.filter(QRegularExpression("^" + prefix)).size());
    }

private:
    static QString name(HttpRequest *request) { return request->userInfo().value("type").toString(); }
    // The event is written before the removal, because the request may not survive it. The cast
    // holds because request() below is what attaches a Screen, and it makes only PWHTTPRequest
    // objects.
    void outcome(const QString &what, HttpRequest *request)
    {
        events << what + " " + name(request);
        if (removeAfterOutcome)
            PWHTTPRequestStack::sharedPWHTTPRequestStack().removeRequestWithID(
                static_cast<PWHTTPRequest *>(request)->requestIdentification());
    }
};
} // namespace

class tst_PWHTTPRequestStack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        m_services->route<>(
            "/data", [](const QHttpServerRequest &) { return QHttpServerResponse("text/plain", "data"); });
        m_services->route<>("/broken-probe", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/plain", "down",
                                       QHttpServerResponse::StatusCode::InternalServerError);
        });
        // Port 0 lets the system pick a free port, so addresses can be built from baseUrl() only
        // after this.
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // The server lives through all tests, so without this requestsTo() would also count the
        // requests of earlier ones.
        m_services->clearRequests();
        m_log.clear();
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        useProbe("/probe");
        RequestStackTestSupport::quieten();
    }
    void cleanup()
    {
        RequestStackTestSupport::drain();
        // No probe of this test may answer into the next one.
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        Log::setSink(m_previousSink);
        m_env.reset();
    }

    void probeAnswerStartsWaitingRequestsInOrder_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::newRow("probe answers 200") << "/probe";
        // Any answer proves that the network is there, even an error status, so both rows expect
        // the same course.
        QTest::newRow("probe answers 500") << "/broken-probe";
    }
    void probeAnswerStartsWaitingRequestsInOrder()
    {
        QFETCH(QString, probe);
        useProbe(probe);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        Screen screen;
        const QList<PWHTTPRequest *> sent{request(screen, "first"), request(screen, "second"),
                                          request(screen, "third")};
        // With false a request is only queued and no checker runs; the third call passes true and
        // so starts the probe that releases all three.
        stack.addRequest(sent.at(0), false);
        stack.addRequest(sent.at(1), false);
        QVERIFY(!stack.reachabilityChecker());
        QCOMPARE(stack.numberOfPendingRequests(), 2);
        stack.addRequest(sent.at(2), true);
        QVERIFY(stack.reachabilityChecker());
        QCOMPARE(sent.at(2)->cachePolicy(), HttpRequest::CachePolicy(HttpRequest::DoNotReadFromCache));
        QCOMPARE(sent.at(2)->privateDelegate(), &screen);

        QTRY_COMPARE(screen.count("finished"), 3);
        QCOMPARE(screen.events.filter("started"),
                 QStringList({"started first", "started second", "started third"}));
        QVERIFY(!stack.reachabilityChecker());
        QVERIFY(m_log.contains("[PWHTTPRequestStack] Checker finished"));
        // The sweep logs this line for each request it starts. Its absence shows that the answer
        // to the probe started them.
        QVERIFY(!m_log.filter("ISSUED REQUEST TO TIMEOUT").size());
        QCOMPARE(stack.numberOfPendingRequests(), 0);
        QVERIFY(stack.requests().isEmpty());
        QCOMPARE(m_services->requestsTo(probe).at(0).method, QString("GET"));
    }

    void withoutConnectivityEachRequestLeavesAtItsOwnSweep()
    {
        // Nothing listens on this port, so every probe fails. The requests themselves go to the
        // demo server and can finish once the sweep starts them.
        BundleInfo::setOverride("ProbePageURL",
                                QString("http://127.0.0.1:%1/").arg(RawHttpServer::closedPort()));
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        stack.setSweepDelay(600);
        // In milliseconds, as the factor to nanoseconds in the sink below shows. It is short to
        // keep the test quick, yet leaves room for several failed probes.
        stack.setSweepAge(600);
        Screen screen;
        PWHTTPRequest *first = request(screen, "first");
        PWHTTPRequest *second = request(screen, "second");
        bool secondWaitedAtFirstStart = false;
        bool timerStoppedAtFirstStart = false;
        bool neverEarly = true;
        // The sweep logs each request right before starting it; judging there, not in the
        // asynchronous started hook, keeps the test independent of how busy the machine is.
        int sweptSoFar = 0;
        // Replaces the sink from init() but still fills m_log, which the checks further down read.
        Log::setSink([&](const QString &line) {
            m_log.append(line);
            if (!line.contains("ISSUED REQUEST TO TIMEOUT"))
                return;
            // Relies on the sweep taking the requests in the order they were added: the first such
            // line belongs to first, the next to second.
            PWHTTPRequest *starting = sweptSoFar++ == 0 ? first : second;
            neverEarly =
                neverEarly && starting->queuedTime().nsecsElapsed() >= qint64(stack.sweepAge()) * 1000000;
            if (starting == first) {
                secondWaitedAtFirstStart = !second->hasStarted();
                timerStoppedAtFirstStart = !stack.reachabilityChecker();
            }
        });
        stack.addRequest(first, true);
        // Three failures put some time between the two requests, so the second is still too young
        // when the first one is swept. They also show that the checker goes on after a failure.
        QTRY_VERIFY(m_log.filter("Checker failed").size() >= 3);
        QVERIFY(stack.reachabilityChecker());
        stack.addRequest(second, true);
        QTRY_COMPARE(screen.count("finished"), 2);

        QCOMPARE(screen.events.filter("started"), QStringList({"started first", "started second"}));
        QVERIFY(secondWaitedAtFirstStart);
        QVERIFY(timerStoppedAtFirstStart);
        QVERIFY(neverEarly);
        // Adding the second request while the checker is running does not start another one.
        QCOMPARE(m_log.filter("Starting reachability checker timer...").size(), 1);
        // The wording is fixed: it speaks of 10 seconds although the age set here is 600
        // milliseconds.
        QCOMPARE(
            m_log
                .filter("[PWHTTPRequestStack]  *** ISSUED REQUEST TO TIMEOUT! It's older than 10 seconds ***")
                .size(),
            2);
        QVERIFY(!stack.reachabilityChecker());
    }

    void startedRequestIsNeverStartedAgain()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        Screen screen;
        // Keeps the finished request in the stack, so that the three calls below actually come
        // across it.
        screen.removeAfterOutcome = false;
        PWHTTPRequest *once = request(screen, "once");
        stack.addRequest(once, true);
        QTRY_COMPARE(screen.count("finished"), 1);
        QVERIFY(once->hasStarted());
        QCOMPARE(stack.numberOfPendingRequests(), 0);

        // Taken before the calls, so that the wait below ends only when the new probe has been
        // answered.
        const qsizetype probesSoFar = m_log.filter("Checker finished").size();
        stack.startPendingRequests();
        stack.processTimeouts();
        stack.checkForNetworkConnection();
        QTRY_COMPARE(m_log.filter("Checker finished").size(), probesSoFar + 1);
        // A later request through the same road shows that nothing else was sent meanwhile.
        screen.removeAfterOutcome = true;
        stack.addRequest(request(screen, "later"), true);
        QTRY_COMPARE(screen.count("finished"), 2);
        QCOMPARE(screen.count("started once"), 1);
        // One request for "once" and one for "later"; a second start of "once" would make it
        // three.
        QCOMPARE(m_services->requestsTo("/data").size(), 2);
    }

    void cancellingASenderSilencesWaitingAndInFlightRequests()
    {
        RawHttpServer slow;
        QVERIFY(slow.listen());
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        Screen screen;
        // This server holds the request without answering, so it stays in flight until it is
        // cancelled.
        PWHTTPRequest *inFlight = request(screen, "in flight", "SCREEN-A", slow.url("/held"));
        PWHTTPRequest *waiting = request(screen, "waiting", "SCREEN-A");
        PWHTTPRequest *other = request(screen, "other", "SCREEN-B");
        stack.addRequest(inFlight, true);
        QTRY_COMPARE(slow.heldCount(), 1);
        // The answer to the probe must be in before the next two are added; arriving later, it
        // would start them, and "waiting" would no longer be waiting.
        QTRY_COMPARE(RequestStackTestSupport::runningProbes(), 0);
        stack.addRequest(waiting, false);
        stack.addRequest(other, false);

        m_log.clear();
        stack.removeRequestsForSenderID("SCREEN-A");
        QCOMPARE(stack.requests(), QList<PWHTTPRequest *>{other});
        // The log names the sender of every request it looks at, including the one that stays,
        // while the closing line appears once for both removals.
        QCOMPARE(m_log, QStringList({"[PWHTTPRequestStack] --- Removing for sender! ---",
                                     "[PWHTTPRequestStack] There are 3 requests, will remove: SCREEN-A",
                                     "[PWHTTPRequestStack] Request ID found,  sender is  SCREEN-A",
                                     "[PWHTTPRequestStack] Request ID found,  sender is  SCREEN-A",
                                     "[PWHTTPRequestStack] Request ID found,  sender is  SCREEN-B",
                                     "[PWHTTPRequestStack] Removing 2 objects.",
                                     "[PWHTTPRequestStack] Safely removed data request"}));
        // Cancelling also drops the connection, which the server notices as one held request
        // fewer.
        QTRY_COMPARE(slow.heldCount(), 0);

        stack.startPendingRequests();
        QTRY_COMPARE(screen.count("finished"), 1);
        // The cancelled request in flight reports neither an end nor a failure, and the waiting
        // one never starts.
        QCOMPARE(screen.events, QStringList({"started in flight", "started other", "finished other"}));
    }

    void cancellingAnUnknownSenderChangesNothing_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::newRow("other id") << "SCREEN-X";
        QTest::newRow("null id") << QString();
    }
    void cancellingAnUnknownSenderChangesNothing()
    {
        QFETCH(QString, sender);
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        Screen screen;
        // Its sender is null as well, so the row with the null id checks that a null sender does
        // not match a null sender.
        PWHTTPRequest *unstamped = request(screen, "unstamped", QString());
        stack.addRequest(unstamped, false);
        m_log.clear();
        stack.removeRequestsForSenderID(sender);
        QCOMPARE(stack.requests(), QList<PWHTTPRequest *>{unstamped});
        QVERIFY(m_log.contains("[PWHTTPRequestStack] Removing 0 objects."));
        QVERIFY(!m_log.contains("[PWHTTPRequestStack] Safely removed data request"));
    }

private:
    // Makes a request without sending it; the test passes it to addRequest(). An empty url stands
    // for /data on the demo server, and type is the name under which Screen records it.
    PWHTTPRequest *request(Screen &screen, const QString &type, const QString &sender = "SCREEN-A",
                           const QUrl &url = QUrl())
    {
        auto *request =
            new PWHTTPRequest(url.isEmpty() ? m_services->baseUrl().resolved(QUrl("/data")) : url);
        request->setUserInfo({{"type", type}});
        request->setSenderUniqueID(sender);
        request->addPostValue("TG9yZWJvb2s=", "_l");
        request->setDelegate(&screen);
        return request;
    }
    void useProbe(const QString &path)
    {
        // Resolved against baseUrl() because the port is known only once the server is listening.
        BundleInfo::setOverride("ProbePageURL", m_services->baseUrl().resolved(QUrl(path)).toString());
    }

    // Kept for the whole class, so the address stays the same, while m_env is made anew for each
    // test.
    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    QStringList m_log;
    Log::Sink m_previousSink;
};

QTEST_GUILESS_MAIN(tst_PWHTTPRequestStack)
#include "tst_PWHTTPRequestStack.moc"
