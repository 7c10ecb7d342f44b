/*
 * Tests the HTTP layer against servers on the local machine: request building, replies, downloads
 * to files, the scheduler, queues and the download cache, with Base64 checked on its own.
 * DemoServices gives ordinary replies and keeps what it received for inspection, while
 * RawHttpServer holds requests open or sends canned bytes, so that a test decides when and how a
 * transfer ends. Requests report to a delegate; Recorder turns those callbacks into strings, and
 * the tests run the event loop until the expected one is there. m_services lives for the whole
 * run, while the environment and the list of received requests are renewed before each test.
 */
#include "platform/net/Base64.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/FormDataRequest.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpRequestDelegate.h"
#include "platform/net/NetworkQueue.h"
#include "platform/net/NetworkScheduler.h"
#include "tests/support/LargeAllocationTrap.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QDirIterator>
#include <QFile>
#include <QNetworkCacheMetaData>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Writes down every callback as "<event> <path>".
class Recorder final : public QObject, public HttpRequestDelegate
{
    Q_OBJECT

public:
    // In order of arrival, so a test can compare the whole sequence and notice a callback too
    // many. Just the path is noted, which keeps the changing port out of the expected strings.
    QStringList events;
    QList<HttpRequest *> finished;

    void requestStarted(HttpRequest *request) override { events << "started " + request->url().path(); }
    void requestFinished(HttpRequest *request) override
    {
        events << "finished " + request->url().path();
        finished << request;
    }
    void requestFailed(HttpRequest *request) override { events << "failed " + request->url().path(); }
    int count(const QString &prefix) const
    {
        // The anchor ties the match to the event at the start of the line, so a path containing
        // the same word is not counted. The prefix is read as a regular expression, not as plain
        // text.
        return int(events.filter(QRegularExpression("^" + prefix)).size());
    }
};

// QUrlQuery leaves a plus sign as it is and does not read it as a blank. A body that wrote "v a l"
// as "v+a+l" would therefore not compare equal.
QUrlQuery formOf(const QByteArray &body)
{
    return QUrlQuery(QString::fromUtf8(body));
}

// The head of a downloads-cache entry file as the disk cache writes one, up to its attributes,
// followed by the given bytes.
QByteArray entryFile(const QByteArray &rest)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The same three numbers that damagedBodiesAreDroppedAndFetchedAgain() reads back as marker,
    // version and stream version. They have to look right, or the entry would be turned down
    // before the damage behind them is reached.
    out << qint32(0xe8) << qint32(8) << qint32(out.version());
    // The metadata in stream order: address, expiry date, date of last change and the flag for
    // saving to disk. Attributes and header lines come next, and those are left to the caller's
    // bytes.
    out << QUrl("http://stoneholm.example/damaged.png") << QDateTime() << QDateTime::currentDateTimeUtc()
        << true;
    return bytes + rest;
}

// Uses the default stream version, as entryFile() does, so that the pieces made here can be joined
// to that head and still read as one stream.
QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}
} // namespace

class tst_HttpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        m_services->route<>("/echo", [](const QHttpServerRequest &request) {
            return QHttpServerResponse("text/plain", request.body());
        });
        m_services->route<int>("/status/<arg>", [](int code, const QHttpServerRequest &) {
            QHttpServerResponse response("text/plain", "page " + QByteArray::number(code),
                                         QHttpServerResponse::StatusCode(code));
            response.addHeader("X-Demo", "yes");
            return response;
        });
        m_services->route<>("/latin", [](const QHttpServerRequest &) {
            // The bytes fc and df are "üß" in ISO 8859-1 but not valid UTF-8, so a client that
            // ignored the charset could not arrive at the right text.
            return QHttpServerResponse("text/plain; charset=iso-8859-1", QByteArray("Gr\xfc\xdf"));
        });
        m_services->route<>("/utf8", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/plain", QString("Grüß").toUtf8());
        });
        // The number in the body tells copies apart: a reply from the cache repeats an old number,
        // while a new trip to the server shows the next one.
        m_services->route<>("/counted", [this](const QHttpServerRequest &) {
            QHttpServerResponse response("text/plain", "copy " + QByteArray::number(++m_served));
            response.addHeader("Cache-Control", "max-age=600");
            return response;
        });
        // Sent as an image so that the disk cache stores the body uncompressed; the test of
        // damaged bodies checks this before it puts a compressed body in its place.
        m_services->route<>("/picture", [this](const QHttpServerRequest &) {
            QHttpServerResponse response("image/png", "picture " + QByteArray::number(++m_served));
            response.addHeader("Cache-Control", "max-age=600");
            return response;
        });
        // Sends no cache headers, so the lifetime of a stored copy has to come from the request.
        m_services->route<>("/plain", [this](const QHttpServerRequest &) {
            return QHttpServerResponse("text/plain", "plain " + QByteArray::number(++m_served));
        });
        // Port 0 lets the system pick a free port. The address that url() builds on is therefore
        // known only after this call.
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // The server outlives the single test, so the old requests have to go: the tests expect
        // their own request at index 0.
        m_services->clearRequests();
    }
    void cleanup() { m_env.reset(); }

    void methodFollowsFields_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("withField");
        QTest::addColumn<QString>("sent");
        QTest::newRow("GET without fields") << "GET" << false << "GET";
        // A GET has no body to carry form fields, so adding one field turns the request into a
        // POST, even though GET was set explicitly.
        QTest::newRow("GET with a field becomes POST") << "GET" << true << "POST";
        QTest::newRow("POST without fields") << "POST" << false << "POST";
    }
    void methodFollowsFields()
    {
        QFETCH(QString, method);
        QFETCH(bool, withField);
        QFETCH(QString, sent);
        Recorder recorder;
        FormDataRequest request(url("/echo"));
        request.setRequestMethod(method);
        if (withField)
            request.addPostValue("1", "a");
        request.setDelegate(&recorder);
        request.startAsynchronous();
        // startAsynchronous() does not wait for the reply. QTRY_COMPARE runs the event loop until
        // the callback arrives or its time is up.
        QTRY_COMPARE(recorder.count("finished"), 1);
        QCOMPARE(m_services->requestsTo("/echo").size(), 1);
        QCOMPARE(m_services->requestsTo("/echo").at(0).method, sent);
    }

    void formFieldsKeepOrderAndBytes()
    {
        Recorder recorder;
        FormDataRequest request(url("/echo"));
        // Chosen to break a careless encoder: separators inside a value and a key, the same name
        // twice, text beyond ASCII, an empty value, and Base64 padding that ends in an equals
        // sign.
        const QList<QPair<QString, QString>> fields{
            {"name", "a+b&c=d"}, {"name", "second"}, {"text", "Grüße, 100% ok?"},
            {"empty", ""},       {"k&y", "v a l"},   {"_l", "TG9yZWJvb2s="}};
        for (const auto &field : fields)
            request.addPostValue(field.second, field.first);
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);

        const DemoServices::ReceivedRequest sent = m_services->requestsTo("/echo").at(0);
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        // The items come back as a list and not as a map, so both "name" fields survive and their
        // order can be checked.
        const auto items = formOf(sent.body).queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), fields.size());
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(items.at(i).first, fields.at(i).first);
            QCOMPARE(items.at(i).second, fields.at(i).second);
        }
        // The echo also shows that the reply text is the body as sent.
        QCOMPARE(request.responseString().toUtf8(), sent.body);
    }

    void basicAuthorisation_data()
    {
        QTest::addColumn<bool>("inUrl");
        QTest::newRow("header set directly") << false;
        QTest::newRow("user information in the URL") << true;
    }
    void basicAuthorisation()
    {
        QFETCH(bool, inUrl);
        Recorder recorder;
        QUrl address = url("/echo");
        FormDataRequest request;
        if (inUrl) {
            address.setUserName("sync user");
            // The password has a colon of its own, and only the first colon in "sync
            // user:p@ss:wörd" separates it from the name. Both ways of giving it must send the
            // same header, encoded as UTF-8.
            address.setPassword("p@ss:wörd");
        } else {
            request.addBasicAuthenticationHeader("sync user", "p@ss:wörd");
        }
        // Set last in both cases, so a header added before the address is known must not get lost.
        request.setUrl(address);
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        QCOMPARE(m_services->requestsTo("/echo").at(0).header("Authorization"),
                 "Basic " + QString("sync user:p@ss:wörd").toUtf8().toBase64());
    }

    void everyStatusIsAnAnswer_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("200") << 200;
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
    }
    void everyStatusIsAnAnswer()
    {
        QFETCH(int, code);
        Recorder recorder;
        HttpRequest request(url(QString("/status/%1").arg(code)));
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        // Comparing the complete list also rules out a "failed" beside the "finished". For a
        // request, 404 and 500 are answers like 200; the caller has to look at the status code.
        QCOMPARE(recorder.events,
                 QStringList({"started " + request.url().path(), "finished " + request.url().path()}));
        QCOMPARE(request.responseStatusCode(), code);
        QCOMPARE(request.responseString(), QString("page %1").arg(code));
        // The server sends "X-Demo" and the test asks for "x-demo", since header names do not
        // depend on upper or lower case.
        QCOMPARE(request.responseHeader("x-demo"), QByteArray("yes"));
        QCOMPARE(request.state(), HttpRequest::State::Finished);
    }

    void responseEncoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("charset named by the server") << "/latin";
        QTest::newRow("no charset: UTF-8") << "/utf8";
    }
    void responseEncoding()
    {
        QFETCH(QString, path);
        Recorder recorder;
        HttpRequest request(url(path));
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        QCOMPARE(request.responseString(), QString("Grüß"));
    }

    void noAnswerFails_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // An empty reply tells the test to leave the server out and to call a closed port instead.
        QTest::newRow("connection refused") << QByteArray();
        // Announces 100 bytes, sends the 9 of "only part" and ends there. The status line says
        // 200, yet the request must count as failed, because the body is incomplete.
        QTest::newRow("body cut short") << QByteArray(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100\r\n\r\nonly part");
    }
    void noAnswerFails()
    {
        QFETCH(QByteArray, reply);
        RawHttpServer server;
        QUrl address = QUrl(QString("http://127.0.0.1:%1/file.png").arg(RawHttpServer::closedPort()));
        if (!reply.isEmpty()) {
            QVERIFY(server.listen());
            // The server is to reply at once here and not keep the request until it is released.
            server.setHolding(false);
            server.setCannedReply(reply);
            address = server.url("/file.png");
        }
        const QString destination = m_env->documents() + "/file.png";
        // A file from an earlier download is already there. A failed transfer must leave its bytes
        // alone, so new data may not be written straight over it.
        QVERIFY(TestEnvironment::writeFile(destination, "old picture"));
        Recorder recorder;
        HttpRequest request(address);
        request.setDownloadDestinationPath(destination);
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("failed"), 1);
        QCOMPARE(recorder.count("finished"), 0);
        QCOMPARE(request.state(), HttpRequest::State::Failed);
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old picture"));
        // The listing has to show this one file, so a partial download left under another name
        // would be noticed too.
        QCOMPARE(QDir(m_env->documents()).entryList(QDir::Files), QStringList{"file.png"});
    }

    void downloadToFile_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("200 replaces the file") << 200 << QByteArray("page 200");
        QTest::newRow("404 leaves it alone") << 404 << QByteArray("old");
    }
    void downloadToFile()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, fileAfter);
        const QString destination = m_env->documents() + "/sub/page.txt";
        QVERIFY(TestEnvironment::writeFile(destination, "old"));
        Recorder recorder;
        HttpRequest request(url(QString("/status/%1").arg(code)));
        request.setDownloadDestinationPath(destination);
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fileAfter);
        // An error page stays readable in memory.
        QCOMPARE(request.responseData().isEmpty(), code == 200);
    }

    void multipartCarriesFieldsAndFiles()
    {
        const QString picture = m_env->documents() + "/ninja.png";
        // These bytes are not a real PNG, so the image/png expected below can come only from the
        // file name.
        QVERIFY(TestEnvironment::writeFile(picture, "PNG-BYTES"));
        Recorder recorder;
        FormDataRequest request(url("/echo"));
        request.addBasicAuthenticationHeader("ideas", "secret");
        request.addPostValue("4", "bucket_id");
        request.addPostValue("Test", "idea[title]");
        request.addFile(picture, "idea[images_attributes][0][file]");
        request.addData("SECOND", "other.png", QString(), "idea[images_attributes][1][file]");
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);

        const DemoServices::ReceivedRequest sent = m_services->requestsTo("/echo").at(0);
        QCOMPARE(sent.method, QString("POST"));
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
        const QByteArray body = sent.body;
        // Listed in the order of the fields as they were added. The blank line before the 4 ends
        // the headers of that part, so the match proves that 4 is the value and not part of a
        // header.
        const QList<QByteArray> markers{"name=\"bucket_id\"",
                                        "\r\n\r\n4\r\n",
                                        "name=\"idea[title]\"",
                                        "name=\"idea[images_attributes][0][file]\"; filename=\"ninja.png\"",
                                        "Content-Type: image/png",
                                        "PNG-BYTES",
                                        "name=\"idea[images_attributes][1][file]\"; filename=\"other.png\"",
                                        "SECOND"};
        qsizetype at = 0;
        for (const QByteArray &marker : markers) {
            const qsizetype found = body.indexOf(marker, at);
            QVERIFY2(found >= 0, marker.constData());
            // The next search starts behind this match, so the markers have to appear in this
            // order and one stretch of the body cannot serve two of them.
            at = found + marker.size();
        }
    }

    // Outside text in a header value or a file name never adds a header line of its own.
    void headerValuesCannotAddLines()
    {
        Recorder recorder;
        FormDataRequest request(url("/echo"));
        // A line break would end the header and begin another. It is dropped here, which leaves
        // the rest as harmless text in the same value: "aX-Injected: 1".
        request.addRequestHeader("X-Note", "a\r\nX-Injected: 1");
        request.addData("BYTES", "a\"b\r\nX-Injected: 2.txt", "text/plain\r\nX-Injected: 3", "file");
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);

        const DemoServices::ReceivedRequest sent = m_services->requestsTo("/echo").at(0);
        QCOMPARE(sent.header("X-Note"), QByteArray("aX-Injected: 1"));
        QVERIFY(sent.header("X-Injected").isEmpty());
        QVERIFY(!sent.body.contains("\r\nX-Injected"));
        // In a file name the characters are escaped, not dropped: the quote becomes %22, carriage
        // return and line feed become %0D%0A. An open quote would otherwise end the name early.
        QVERIFY(sent.body.contains("name=\"file\"; filename=\"a%22b%0D%0AX-Injected: 2.txt\"\r\n"));
        // The content type follows the rule for headers and loses its line break without an
        // escape.
        QVERIFY(sent.body.contains("Content-Type: text/plainX-Injected: 3\r\n"));
    }

    void missingFileFieldFails()
    {
        Recorder recorder;
        FormDataRequest request(url("/echo"));
        request.addFile(m_env->documents() + "/absent.png", "image");
        request.setDelegate(&recorder);
        request.startAsynchronous();
        // The missing file is an error of the request and arrives through the delegate like a
        // network failure. The server has seen nothing, so no form without its picture goes out.
        QTRY_COMPARE(recorder.count("failed"), 1);
        QVERIFY(request.errorString().contains("absent.png"));
        QCOMPARE(m_services->requestsTo("/echo").size(), 0);
    }

    void cancelSilencesWaitingAndRunning()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        Recorder recorder;
        HttpRequest running(server.url("/running"));
        running.setDelegate(&recorder);
        running.startAsynchronous();
        // Once the server holds the request, the first transfer is known to be under way, and the
        // cancel below hits a running one.
        QTRY_COMPARE(server.heldCount(), 1);
        HttpRequest waiting(server.url("/waiting"));
        waiting.setDelegate(&recorder);
        // No event loop runs between this start and the cancel, so the second request is taken
        // back before it reaches the server. That is why receivedCount() stays at 1.
        waiting.startAsynchronous();
        running.cancel();
        waiting.cancel();
        // The abort reaches the server; nothing reaches the delegate.
        QTRY_COMPARE(server.heldCount(), 0);
        // A request after the cancelled ones shows that they no longer take up room in the
        // scheduler, and gives stray callbacks time to turn up before the list is compared.
        HttpRequest later(url("/echo"));
        later.setDelegate(&recorder);
        later.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        QCOMPARE(recorder.events, QStringList({"started /running", "started /echo", "finished /echo"}));
        QCOMPARE(running.state(), HttpRequest::State::Cancelled);
        QCOMPARE(server.receivedCount(), 1);
    }

    void atMostFourTransfersRunInOrder()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        Recorder recorder;
        // Held through pointers, so the addresses of the requests stay the same while the vector
        // grows.
        std::vector<std::unique_ptr<HttpRequest>> requests;
        QStringList expected;
        for (int i = 0; i < 10; ++i) {
            requests.push_back(std::make_unique<HttpRequest>(server.url(QString("/r%1").arg(i))));
            requests.back()->setDelegate(&recorder);
            requests.back()->startAsynchronous();
            expected << QString("started /r%1").arg(i);
        }
        for (int answered = 0; answered < 10; ++answered) {
            // Each release should let the next waiting request in. Four are held while at least
            // four remain, that is up to answered = 6; after that the number falls to 3, 2 and 1.
            QTRY_COMPARE(server.heldCount(), qMin(4, 10 - answered));
            QVERIFY(NetworkScheduler::instance().runningCount() <=
                    NetworkScheduler::MaximumConcurrentTransfers);
            server.releaseOne();
        }
        QTRY_COMPARE(recorder.count("finished"), 10);
        // The highest number over the whole run, which also covers moments between two checks of
        // the loop. Being exactly 4, it shows that the limit is used as well as kept.
        QCOMPARE(server.maxHeldCount(), 4);
        QCOMPARE(recorder.events.filter("started"), expected);
    }

    void queueRunsItsFinishActionOnce()
    {
        Recorder recorder;
        int finishes = 0;
        // Starts at -1, so that an action that never ran cannot be mistaken for one that ran
        // before any request had finished.
        int finishedWhenDone = -1;
        NetworkQueue queue;
        queue.setDelegate(&recorder);
        queue.setQueueDidFinishAction([&](NetworkQueue *q) {
            ++finishes;
            finishedWhenDone = recorder.count("finished");
            // By the time the action runs, the queue has already let go of its requests, so the
            // action sees it empty.
            QCOMPARE(q->requestsCount(), 0);
        });
        for (int i = 0; i < 6; ++i) {
            // Three replies with 200 and three with 404. All six count as finished, so an error
            // status does not hold up the end of the queue.
            auto *request = new HttpRequest(url(QString("/status/%1").arg(i % 2 ? 404 : 200)));
            request->setDelegate(&recorder);
            queue.addOperation(request);
        }
        QCOMPARE(queue.requestsCount(), 6);
        // Adding a request does not start it; nothing may be reported before go().
        QCOMPARE(recorder.events.size(), 0);
        queue.go();
        QTRY_COMPARE(finishes, 1);
        QCOMPARE(finishedWhenDone, 6);
    }

    void cancelledQueueStaysSilent()
    {
        RawHttpServer server;
        QVERIFY(server.listen());
        Recorder recorder;
        bool finished = false;
        auto queue = std::make_unique<NetworkQueue>();
        queue->setDelegate(&recorder);
        queue->setQueueDidFinishAction([&](NetworkQueue *) { finished = true; });
        for (int i = 0; i < 6; ++i) {
            auto *request = new HttpRequest(server.url(QString("/q%1").arg(i)));
            request->setDelegate(&recorder);
            queue->addOperation(request);
        }
        queue->go();
        // Four of the six run and two still wait, so the cancel below has to deal with both kinds.
        QTRY_COMPARE(server.heldCount(), 4);
        queue->cancelAllOperations();
        QCOMPARE(queue->requestsCount(), 0);
        QTRY_COMPARE(server.heldCount(), 0);
        // Running another request to its end leaves time for late callbacks, and only then do the
        // checks for silence mean something.
        HttpRequest later(url("/echo"));
        later.setDelegate(&recorder);
        later.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        QCOMPARE(recorder.count("failed"), 0);
        QVERIFY(!finished);
    }

    void downloadCacheAnswersFreshCopies()
    {
        DownloadCache *cache = DownloadCache::sharedCache();
        QCOMPARE(cache->storagePath(), m_env->documents() + "/Cached-Downloads");
        // The counter runs on across tests, so it is set back before the numbers in the replies
        // are compared.
        m_served = 0;
        const auto fetch = [&](const QString &path, HttpRequest::CachePolicy policy, double lifetime = 0) {
            Recorder recorder;
            HttpRequest request(url(path));
            request.setDownloadCache(cache);
            request.setCachePolicy(policy);
            request.setSecondsToCache(lifetime);
            request.setDelegate(&recorder);
            request.startAsynchronous();
            // qWaitFor() in place of QTRY_COMPARE, whose bare return on failure does not fit a
            // lambda that returns text. The word "timeout" then fails the caller's comparison.
            if (!QTest::qWaitFor([&] {
                    return !recorder.events.filter(QRegularExpression("^(finished|failed)")).isEmpty();
                }))
                return QString("timeout");
            return request.responseString() + (request.didUseCachedResponse() ? " (cached)" : "");
        };
        QCOMPARE(fetch("/counted", HttpRequest::DefaultCachePolicy), QString("copy 1"));
        QCOMPARE(fetch("/counted", HttpRequest::DefaultCachePolicy), QString("copy 1 (cached)"));
        // Goes to the server although a fresh copy is there, and leaves the cache with a copy of
        // the address afterwards.
        QCOMPARE(fetch("/counted", HttpRequest::DoNotReadFromCache), QString("copy 2"));
        QVERIFY(cache->hasCachedResponse(url("/counted")));
        // Without cache headers a lifetime of the request's own keeps the copy.
        QCOMPARE(fetch("/plain", HttpRequest::DefaultCachePolicy, 2592000), QString("plain 3"));
        // Asks without a lifetime of its own and still gets the copy: the 2592000 seconds, or 30
        // days, given with the first request belong to the stored entry. The body shows 3 because
        // /counted and /plain share one counter.
        QCOMPARE(fetch("/plain", HttpRequest::DefaultCachePolicy), QString("plain 3 (cached)"));
    }

    void downloadCacheStandsInOnFailure()
    {
        DownloadCache *cache = DownloadCache::sharedCache();
        // A server of its own, so that it can be shut down halfway without disturbing the other
        // tests.
        auto gone = std::make_unique<DemoServices>();
        gone->route<>("/picture", [](const QHttpServerRequest &) {
            QHttpServerResponse response("image/png", "PICTURE");
            // no-cache allows a copy to be stored but not to be used without asking the server.
            // The copy can therefore appear below only because the server cannot be reached.
            response.addHeader("Cache-Control", "no-cache");
            return response;
        });
        QVERIFY(gone->listen(0));
        const QUrl address = gone->baseUrl().resolved(QUrl("/picture"));
        const QString destination = m_env->documents() + "/imagecache/picture";
        const auto fetch = [&](Recorder &recorder) {
            auto request = std::make_unique<HttpRequest>(address);
            request->setDownloadCache(cache);
            request->setCachePolicy(HttpRequest::AlwaysRevalidate | HttpRequest::FallBackToCacheOnFailure);
            request->setDownloadDestinationPath(destination);
            request->setDelegate(&recorder);
            request->startAsynchronous();
            // Handed to the caller, who has to keep it: the transfer is still running when the
            // lambda returns.
            return request;
        };
        Recorder first;
        auto request = fetch(first);
        QTRY_COMPARE(first.count("finished"), 1);
        QVERIFY(!request->didUseCachedResponse());
        // Without this the file of the first download would satisfy the last check, and a fallback
        // that wrote nothing would go unnoticed.
        QFile::remove(destination);
        // Destroys the server and closes its port, so the second request finds nobody to answer
        // it.
        gone.reset();

        Recorder second;
        request = fetch(second);
        QTRY_COMPARE(second.count("finished"), 1);
        QVERIFY(request->didUseCachedResponse());
        // The status is that of the stored reply; the failed connection shows only in
        // didUseCachedResponse().
        QCOMPARE(request->responseStatusCode(), 200);
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("PICTURE"));
    }

    void sessionCopiesCanBeDropped()
    {
        // A cache of its own and not the shared one, so dropping the session copies touches
        // nothing outside this test.
        DownloadCache cache;
        cache.setStoragePath(m_env->documents() + "/Cached-Downloads");
        const auto store = [&](const QString &path, HttpRequest::CacheStorage storage) {
            Recorder recorder;
            HttpRequest request(url(path));
            request.setDownloadCache(&cache);
            request.setCacheStoragePolicy(storage);
            request.setDelegate(&recorder);
            request.startAsynchronous();
            return QTest::qWaitFor([&] { return recorder.count("finished") == 1; });
        };
        QVERIFY(store("/counted", HttpRequest::CacheStorage::ForSessionDuration));
        QVERIFY(store("/status/200", HttpRequest::CacheStorage::Permanently));
        // Takes out the copies stored for the session and leaves the permanent one, whose body
        // must still be readable afterwards.
        cache.clearCachedResponsesForStoragePolicy(HttpRequest::CacheStorage::ForSessionDuration);
        QVERIFY(!cache.hasCachedResponse(url("/counted")));
        QVERIFY(cache.hasCachedResponse(url("/status/200")));
        QCOMPARE(cache.cachedResponseData(url("/status/200")), QByteArray("page 200"));
    }

    // A damaged entry never makes the opening sweep reserve room for a count the file cannot hold;
    // it is dropped and the sound entries stay.
    void damagedEntriesAreDroppedBySweep_data()
    {
        QTest::addColumn<QByteArray>("entry");
        // An empty attribute list, then a count of header lines with no lines behind it.
        QTest::newRow("header line count past the file") << entryFile(streamed([](QDataStream &out) {
            out << QHash<QNetworkRequest::Attribute, QVariant>() << quint32(0xffffffff);
        }));
        // One attribute whose value claims to be a list: the attribute's number, the type of the
        // value, a zero byte for "not null", then the count of items, with no items behind it.
        QTest::newRow("attribute list count past the file") << entryFile(streamed([](QDataStream &out) {
            out << quint32(1) << qint32(QNetworkRequest::HttpStatusCodeAttribute)
                << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0xffffffff);
        }));
    }
    void damagedEntriesAreDroppedBySweep()
    {
        QFETCH(QByteArray, entry);
        DownloadCache cache;
        cache.setStoragePath(m_env->documents() + "/Cached-Downloads");
        Recorder recorder;
        // Stores one sound entry first, so that the sweep can be seen to tell it from the damaged
        // one.
        HttpRequest request(url("/status/200"));
        request.setDownloadCache(&cache);
        request.setCacheStoragePolicy(HttpRequest::CacheStorage::Permanently);
        request.setDelegate(&recorder);
        request.startAsynchronous();
        QTRY_COMPARE(recorder.count("finished"), 1);
        // Placed among the cache's own entry files, which end in .d, so that the sweep comes
        // across it.
        const QString damaged = cache.storagePath() + "/data8/0/damaged.d";
        QVERIFY(TestEnvironment::writeFile(damaged, entry));

        // Neither entry was stored for the session, so anything this call removes goes because it
        // cannot be read.
        cache.clearCachedResponsesForStoragePolicy(HttpRequest::CacheStorage::ForSessionDuration);
        QVERIFY(!QFile::exists(damaged));
        QCOMPARE(cache.cachedResponseData(url("/status/200")), QByteArray("page 200"));
    }

    // A compressed body whose claimed size is past what its bytes can inflate to, or past any body the
    // cache compresses, is damage: the sweep drops it and the picture is fetched again.
    void damagedBodiesAreDroppedAndFetchedAgain_data()
    {
        QTest::addColumn<quint32>("claimed");
        QTest::addColumn<int>("padding");
        // The real body is the nine bytes of "picture 1". Deflate shrinks data to about a
        // thousandth at best, so the few bytes stored here could never grow to a gigabyte.
        QTest::newRow("about a gigabyte") << quint32(0x40000000) << 0;
        QTest::newRow("four gigabytes") << quint32(0xffffffff) << 0;
        // With 16 KiB of padding the claim of 12 MiB is possible by ratio, since that many bytes
        // could inflate to about 16 MiB. This row therefore tests the limit on the size and not
        // the ratio.
        QTest::newRow("more than a compressed body") << quint32(12 * 1024 * 1024) << 16 * 1024;
    }
    void damagedBodiesAreDroppedAndFetchedAgain()
    {
        QFETCH(quint32, claimed);
        QFETCH(int, padding);
        auto cache = std::make_unique<DownloadCache>();
        cache->setStoragePath(m_env->documents() + "/Cached-Downloads");
        m_served = 0;
        // Looks up the cache at each call, so the same lambda works with the new cache that
        // replaces the first one further down.
        const auto fetch = [&] {
            Recorder recorder;
            HttpRequest request(url("/picture"));
            request.setDownloadCache(cache.get());
            request.setCacheStoragePolicy(HttpRequest::CacheStorage::Permanently);
            request.setDelegate(&recorder);
            request.startAsynchronous();
            if (!QTest::qWaitFor([&] { return recorder.count("finished") == 1; }))
                return QString("timeout");
            return request.responseString() + (request.didUseCachedResponse() ? " (cached)" : "");
        };
        QCOMPARE(fetch(), QString("picture 1"));
        QCOMPARE(fetch(), QString("picture 1 (cached)"));

        QDirIterator entries(cache->storagePath(), {"*.d"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(entries.hasNext());
        const QString entry = entries.next();
        // Exactly one entry is expected; with more, the test might damage a file that does not
        // belong to the picture.
        QVERIFY(!entries.hasNext());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        qint32 marker = 0, version = 0, streamVersion = 0;
        QNetworkCacheMetaData meta;
        bool compressed = false;
        in >> marker >> version >> streamVersion >> meta >> compressed;
        // Makes sure the layout was understood before it is written back. The body must be plain,
        // as it is compressed here by hand.
        QVERIFY(in.status() == QDataStream::Ok && meta.isValid() && !compressed);
        // qCompress() puts the length of the original in front of the data, as four bytes with the
        // highest first.
        QByteArray body = qCompress(file.readAll()) + QByteArray(padding, 'x');
        file.close();
        // Overwrites just that length: 00 00 00 09 becomes 40 00 00 00 in the first row. The
        // compressed data behind it stays intact, so the claim is the only thing wrong apart from
        // the padding.
        qToBigEndian(claimed, body.data());
        // Everything before the body goes back unchanged except for the flag, which now says
        // compressed and so sends the reader to the false length.
        QVERIFY(TestEnvironment::writeFile(entry, streamed([&](QDataStream &out) {
                                               out << marker << version << streamVersion << meta << true
                                                   << body;
                                           })));

        // As at the next start: a cache that has not read the entry yet opens the folder.
        cache = std::make_unique<DownloadCache>();
        cache->setStoragePath(m_env->documents() + "/Cached-Downloads");
        cache->clearCachedResponsesForStoragePolicy(HttpRequest::CacheStorage::ForSessionDuration);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!cache->hasCachedResponse(url("/picture")));
        // The server's second copy without "(cached)" shows that the damaged entry cost a new
        // download and not an error.
        QCOMPARE(fetch(), QString("picture 2"));
    }

    void base64_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << "";
        // Eight bytes are two groups of three and a rest of two, so the text ends in one equals
        // sign.
        QTest::newRow("display name") << QByteArray("Lorebook") << "TG9yZWJvb2s=";
        // The bits regroup to 62, 63, 62, 63, which are the two characters outside letters and
        // digits. A URL-safe alphabet would give "-_-_" and fail.
        QTest::newRow("plus and slash") << QByteArray("\xfb\xff\xbf", 3) << "+/+/";
    }
    void base64()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Base64::encode(bytes), text);
        QCOMPARE(Base64::decode(text), bytes);
    }

private:
    QUrl url(const QString &path) const { return m_services->baseUrl().resolved(QUrl(path)); }

    // Made once in initTestCase() and shared by the tests, which tell their requests apart by
    // path.
    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    // Raised by the /counted, /picture and /plain routes. A test that compares the numbers sets it
    // to 0 first.
    int m_served = 0;
};

// Runs on a QCoreApplication: the tests need an event loop for the network but no display.
QTEST_GUILESS_MAIN(tst_HttpClient)
#include "tst_HttpClient.moc"
