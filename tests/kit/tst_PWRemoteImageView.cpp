#include "kit/PWRemoteImageView.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"
#include "tools/demo-services/DemoServices.h"

#include <QBuffer>
#include <QDir>
#include <QtTest>

namespace {

// The pictures the server hands out.
QByteArray png(const QColor &colour)
{
    return TestPictures::png(colour, QSize(40, 30));
}

// With the default length the header states the true body size. A larger value promises bytes that
// never come: 40 bytes sent under a length of 4000 end in a closed connection, which the client
// sees as a broken transfer.
QByteArray rawReply(const QByteArray &status, const QByteArray &type, const QByteArray &body,
                    qsizetype length = -1)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(length < 0 ? body.size() : length) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The colour in the middle of what the view shows, by name.
QString shown(const PWRemoteImageView &view)
{
    const QImage image = view.imageView()->image();
    // A null image has no pixels, so it must be sorted out before pixelColor() is asked for one.
    if (image.isNull())
        return "nothing";
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
        return "red";
    if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
        return "blue";
    // No reply in these tests carries a green picture; only the Placeholder.png written by init()
    // is green.
    if (c.green() > 200 && c.red() < 60 && c.blue() < 60)
        return "placeholder";
    return "other";
}

// Keeps each report in order, so comparing with a full list also catches a surplus or wrong
// report. The sending view is ignored, which means two views sharing a recorder share its lists.
class Recorder final : public QObject, public PWRemoteImageViewDelegate
{
public:
    QList<bool> loads;
    QList<int> taps;
    void remoteImageViewDidFinishLoading(PWRemoteImageView *, bool success) override
    {
        loads.append(success);
    }
    void remoteImageViewDidPressButton(PWRemoteImageView *, int tag) override { taps.append(tag); }
};

} // namespace

class tst_PWRemoteImageView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<DemoServices> m_services;

    // The port is known only once init() has made the server listen, so addresses are built at run
    // time and differ between runs.
    QUrl url(const QString &path) const { return m_services->baseUrl().resolved(QUrl(path)); }
    int requestsTo(const QString &path) const { return int(m_services->requestsTo(path).size()); }

    // The view is given a plain pointer to the recorder. Tests declare the recorder first, because
    // locals are destroyed in reverse order and the view then goes before its delegate.
    static std::unique_ptr<PWRemoteImageView> makeView(Recorder *recorder)
    {
        auto view = std::make_unique<PWRemoteImageView>(QRect(0, 0, 100, 79));
        view->setPlaceholderImage("Placeholder.png");
        view->setDelegate(recorder);
        return view;
    }

    // Lists downloads left under a temporary name. A cache folder that does not exist gives an
    // empty list too.
    static QStringList partFiles()
    {
        return QDir(PWRemoteImageView::dataFilePathInDocuments("imagecache"))
            .entryList({"*.part"}, QDir::Files);
    }

private slots:
    // Runs before each test and data row. The placeholder is in place before any view is made, and
    // the routes are set before the server starts to listen.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        const QString resources = m_env->useEmptyResources();
        QVERIFY(TestEnvironment::writeFile(resources + "/Placeholder.png", png(Qt::green)));
        m_services = std::make_unique<DemoServices>();
        m_services->route<>("/img/red.png", [](const QHttpServerRequest &) {
            return QHttpServerResponse("image/png", png(Qt::red));
        });
        m_services->route<>("/img/blue.png", [](const QHttpServerRequest &) {
            return QHttpServerResponse("image/png", png(Qt::blue));
        });
        m_services->route<>("/img/missing.png", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html", "<html>gone</html>",
                                       QHttpServerResponse::StatusCode::NotFound);
        });
        m_services->route<>("/img/broken.png", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html", "<html>oops</html>",
                                       QHttpServerResponse::StatusCode::InternalServerError);
        });
        m_services->route<>("/img/page.png", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/html", "<html>not a picture</html>");
        });
        // Sends a proper red picture, so a placeholder shown for this address cannot be blamed on
        // a failed download.
        m_services->route<>("/uploads/files/", [](const QHttpServerRequest &) {
            return QHttpServerResponse("image/png", png(Qt::red));
        });
        // Port 0 lets the system pick a free port, so parallel runs do not collide.
        QVERIFY(m_services->listen(0));
    }

    void cleanup()
    {
        m_services.reset();
        m_env.reset();
    }

    void cacheFileName_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QUrl("http://127.0.0.1/img/a.png") << "8D17C7B7ED6E89E60C5D8C47F64BAE7D";
        // The space can be spelled as such or as %20, and the two would hash differently; the
        // fixed name pins the spelling that is used.
        QTest::newRow("escaped") << QUrl("https://img.stoneholm.example/uploads/server 1.png")
                                 << "AD65DBA33A528309AA0DC737C875364F";
        // An empty address gets a fixed name instead of a hash, so all empty addresses map to the
        // same path.
        QTest::newRow("no text") << QUrl() << "MD5_ERROR";
    }
    void cacheFileName()
    {
        QFETCH(QUrl, address);
        QFETCH(QString, name);
        QCOMPARE(PWRemoteImageView::calculateFilenameHash(address), name);
        QCOMPARE(PWRemoteImageView::cachePathForURL(address), m_env->documents() + "/imagecache/" + name);
    }

    // Follows one address through three loads: a download that fills the cache, a second view
    // served from that cache, and a forced download. The request counter separates them, going
    // from 1, unchanged by the cached load, to 2.
    void downloadFillsTheCacheThatOtherViewsUse()
    {
        Recorder first;
        auto view = makeView(&first);
        QStringList log;
        Log::setSink([&log](const QString &line) { log << line; });
        view->setRemoteImageURL(url("/img/red.png"), true);
        // The sink refers to the local list, so it is taken out before any check can leave the
        // function early.
        Log::setSink({});
        QCOMPARE(log.value(0), QString("Loading remote image: %1 (%2)")
                                   .arg(url("/img/red.png").toString(),
                                        PWRemoteImageView::calculateFilenameHash(url("/img/red.png"))));
        // Has to come before the first QTRY macro, which processes events and lets the download
        // finish.
        QVERIFY(view->activityIndicator()->isAnimating());
        QTRY_COMPARE(first.loads, QList<bool>{true});
        QCOMPARE(shown(*view), QString("red"));
        QVERIFY(!view->activityIndicator()->isAnimating());
        // The cache name has no extension; QImage recognises the format from the content.
        QVERIFY(!QImage(PWRemoteImageView::cachePathForURL(url("/img/red.png"))).isNull());
        QVERIFY(partFiles().isEmpty());

        // Allowed to, a second view shows the cached copy at once, without traffic or a report.
        Recorder second;
        auto other = makeView(&second);
        other->setRemoteImageURL(url("/img/red.png"), true);
        QCOMPARE(shown(*other), QString("red"));
        QVERIFY(!other->httpRequest());
        QCOMPARE(requestsTo("/img/red.png"), 1);
        QVERIFY(second.loads.isEmpty());

        // Not allowed to, it downloads again.
        other->setRemoteImageURL(url("/img/red.png"), false);
        QTRY_COMPARE(second.loads, QList<bool>{true});
        QCOMPARE(requestsTo("/img/red.png"), 2);
    }

    // The column holds either a server path or one of the words "refused" and "cut short", for
    // which the test builds an address of its own.
    void failuresShowThePlaceholderAndCacheNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<bool>>("reports");
        // An error page is an answer: the placeholder shows, nothing is reported.
        QTest::newRow("404") << "/img/missing.png" << QList<bool>{};
        QTest::newRow("500") << "/img/broken.png" << QList<bool>{};
        // A 200 answer that is no picture fails like a broken transfer.
        QTest::newRow("not a picture") << "/img/page.png" << QList<bool>{false};
        QTest::newRow("refused") << "refused" << QList<bool>{false};
        QTest::newRow("cut short") << "cut short" << QList<bool>{false};
    }
    void failuresShowThePlaceholderAndCacheNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QList<bool>, reports);
        // Declared outside the branch so that it is still alive while the view downloads from it.
        RawHttpServer raw;
        QUrl address;
        if (kind == "refused") {
            address = QUrl(QString("http://127.0.0.1:%1/img/x.png").arg(RawHttpServer::closedPort()));
        } else if (kind == "cut short") {
            QVERIFY(raw.listen());
            // Holding is switched off so that the damaged reply goes out at once, without
            // releaseAll().
            raw.setHolding(false);
            raw.setCannedReply(rawReply("200 OK", "image/png", png(Qt::red).left(40), 4000));
            address = raw.url("/img/cut.png");
        } else {
            address = url(kind);
        }
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(address, true);
        QVERIFY(view->httpRequest());
        // Waits for the request to go, not for a report, because the 404 and 500 rows never
        // produce one.
        QTRY_VERIFY(!view->httpRequest());
        QCOMPARE(recorder.loads, reports);
        QCOMPARE(shown(*view), QString("placeholder"));
        QVERIFY(!view->activityIndicator()->isAnimating());
        // A stored error page would be taken for the cached picture on the next load.
        QVERIFY(!QFile::exists(PWRemoteImageView::cachePathForURL(address)));
        QVERIFY(partFiles().isEmpty());
    }

    void unreadableCacheFileIsFetchedOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("picture");
        QTest::newRow("replaced") << "/img/red.png"
                                  << "red";
        QTest::newRow("still missing") << "/img/missing.png"
                                       << "placeholder";
    }
    // A cache file exists but cannot be decoded, so the view has to fall back to the network
    // although the cache is allowed. One request is the limit even if that download fails too;
    // otherwise a bad file could cause endless fetching.
    void unreadableCacheFileIsFetchedOnce()
    {
        QFETCH(QString, path);
        QFETCH(QString, picture);
        const QString cacheFile = PWRemoteImageView::cachePathForURL(url(path));
        QVERIFY(TestEnvironment::writeFile(cacheFile, "not a picture"));
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(url(path), true);
        QTRY_VERIFY(!view->httpRequest());
        QCOMPARE(shown(*view), picture);
        QCOMPARE(requestsTo(path), 1);
        // For the missing picture this accepts both a deleted and an untouched bad file; it only
        // demands that no readable picture appears there.
        QCOMPARE(!QImage(cacheFile).isNull(), picture == "red");
    }

    // The server delivers a good picture, yet the report is false and the placeholder shows: a
    // load succeeds only if its file can be stored. The absent request and the count of 1 show
    // that the failure does not start another download.
    void unwritableCacheDoesNotLoop()
    {
        // A file where the cache folder should be: nothing can be stored.
        QVERIFY(TestEnvironment::writeFile(m_env->documents() + "/imagecache", "blocked"));
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(url("/img/red.png"), true);
        QTRY_COMPARE(recorder.loads, QList<bool>{false});
        QVERIFY(!view->httpRequest());
        QCOMPARE(shown(*view), QString("placeholder"));
        QCOMPARE(requestsTo("/img/red.png"), 1);
    }

    void aNewDownloadCancelsTheOldOne()
    {
        RawHttpServer raw;
        QVERIFY(raw.listen());
        raw.setCannedReply(rawReply("200 OK", "image/png", png(Qt::blue)));
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(raw.url("/slow.png"), true);
        // Makes sure the first request has reached the server, so the cancellation hits a live
        // connection and not one still being set up.
        QTRY_COMPARE(raw.heldCount(), 1);

        view->setRemoteImageURL(url("/img/red.png"), true);
        // Nothing calls releaseAll(), so the count can fall to 0 only because the client dropped
        // the connection.
        QTRY_COMPARE(raw.heldCount(), 0);
        // One entry in the list means the cancelled download made no report.
        QTRY_COMPARE(recorder.loads, QList<bool>{true});
        QCOMPARE(shown(*view), QString("red"));
        QVERIFY(!QFile::exists(PWRemoteImageView::cachePathForURL(raw.url("/slow.png"))));
    }

    void aCachedSecondURLLetsTheFirstDownloadFinish_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << true;
        // A late answer that is no picture leaves the shown picture alone and reports nothing.
        QTest::newRow("not a picture") << false;
    }
    // Contrast to the test above: a second address found in the cache needs no request, so the
    // first download is not cancelled. Its late result must then go to the cache without replacing
    // the newer picture on screen.
    void aCachedSecondURLLetsTheFirstDownloadFinish()
    {
        QFETCH(bool, picture);
        RawHttpServer raw;
        QVERIFY(raw.listen());
        raw.setCannedReply(picture ? rawReply("200 OK", "image/png", png(Qt::red))
                                   : rawReply("200 OK", "text/html", "<html>not a picture</html>"));
        // Puts blue into the cache by hand, so the second address is served without traffic.
        QVERIFY(TestEnvironment::writeFile(PWRemoteImageView::cachePathForURL(url("/img/blue.png")),
                                           png(Qt::blue)));
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(raw.url("/first.png"), true);
        QTRY_COMPARE(raw.heldCount(), 1);
        view->setRemoteImageURL(url("/img/blue.png"), true);
        QCOMPARE(shown(*view), QString("blue"));

        raw.releaseAll();
        QTRY_VERIFY(!view->httpRequest());
        // The late picture is still reported as a success although the view does not show it.
        QCOMPARE(recorder.loads, picture ? QList<bool>{true} : QList<bool>{});
        // A picture went into its own cache file; the view still shows the second.
        QCOMPARE(shown(*view), QString("blue"));
        QCOMPARE(!QImage(PWRemoteImageView::cachePathForURL(raw.url("/first.png"))).isNull(), picture);
        QVERIFY(partFiles().isEmpty());
    }

    void aViewThatGoesAwayCancelsItsDownload()
    {
        RawHttpServer raw;
        QVERIFY(raw.listen());
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(raw.url("/slow.png"), true);
        // QPointer turns null when the request is destroyed, which makes its end visible after the
        // view is gone.
        QPointer<HttpRequest> request = view->httpRequest();
        QTRY_COMPARE(raw.heldCount(), 1);
        view.reset();
        // Checked without running the event loop: the request must die together with the view, not
        // through a later deletion. The server notices the closed connection only afterwards,
        // hence the wait below.
        QVERIFY(!request);
        QTRY_COMPARE(raw.heldCount(), 0);
        QVERIFY(recorder.loads.isEmpty());
    }

    // With the indicator set to hidden, a successful load leaves it animating, unlike the visible
    // one in the first download test. The second load reports nothing, being a 404, so its end is
    // read from the request.
    void hiddenSpinnerKeepsTurningAfterSuccess()
    {
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setActivityIndicatorHidden(true);
        view->setRemoteImageURL(url("/img/red.png"), true);
        QTRY_COMPARE(recorder.loads, QList<bool>{true});
        QVERIFY(view->activityIndicator()->isAnimating());
        // The placeholder still stops it.
        view->setRemoteImageURL(url("/img/missing.png"), true);
        QTRY_VERIFY(!view->httpRequest());
        QVERIFY(!view->activityIndicator()->isAnimating());
    }

    void forumUploadFolderEndsInThePlaceholder()
    {
        // Makes the test server the forum, so that its /uploads/files/ is the forum's bare upload
        // folder. That address shows the placeholder although the download itself succeeds and is
        // reported as true.
        BundleInfo::setOverride("ForumBaseURL", m_services->baseUrl().toString());
        Recorder recorder;
        auto view = makeView(&recorder);
        view->setRemoteImageURL(url("/uploads/files/"), true);
        QTRY_COMPARE(recorder.loads, QList<bool>{true});
        QCOMPARE(shown(*view), QString("placeholder"));
        // From the cache as well.
        auto again = makeView(&recorder);
        again->setRemoteImageURL(url("/uploads/files/"), true);
        // No request means the first load did store the file, even though its picture was never
        // shown.
        QVERIFY(!again->httpRequest());
        QCOMPARE(shown(*again), QString("placeholder"));
    }

    void roundedTopMovesThePictureDown()
    {
        Recorder recorder;
        auto view = makeView(&recorder);
        // The rounding settings are made before the address, so they are in force when the picture
        // arrives.
        view->setRoundTop(true);
        view->setRadius(8);
        view->setMoveImageDynamicallyForRoundedTable(true);
        view->setRemoteImageURL(url("/img/red.png"), true);
        QTRY_COMPARE(recorder.loads, QList<bool>{true});
        // The picture keeps the view's full size of 100 by 79 and moves from y = 0 to y = 1, so
        // its last row falls just below the view.
        QCOMPARE(view->imageView()->geometry(), QRect(0, 1, 100, 79));
        const QImage image = view->imageView()->image();
        // The picture is flat and opaque, so alpha 0 in the top left corner can only come from the
        // rounding; the bottom left corner stays at 255.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 255);
        QCOMPARE(image.pixelColor(image.width() - 1, 0).alpha(), 255);
    }

    void localFilesAndTaps()
    {
        Recorder recorder;
        auto view = makeView(&recorder);
        const QString local = m_env->root() + "/local.png";
        QVERIFY(TestEnvironment::writeFile(local, png(Qt::blue)));
        view->setPath(local);
        QCOMPARE(shown(*view), QString("blue"));
        // A file address shows the local file, without a request.
        view->setRemoteImageURL(QUrl("file:///nowhere/else.png"), true);
        QVERIFY(!view->httpRequest());
        QCOMPARE(shown(*view), QString("blue"));
        view->setPath(m_env->root() + "/none.png");
        QCOMPARE(shown(*view), QString("placeholder"));

        view->setTag(7);
        view->show();
        // The point lies near the middle of the 100 by 79 view. The tag set above must come back
        // through the delegate.
        QTest::mouseClick(view->actionButton(), Qt::LeftButton, {}, QPoint(50, 40));
        QCOMPARE(recorder.taps, QList<int>{7});
    }
};

// The views are widgets and need a full application object, unlike the other two test programs
// here.
QTEST_MAIN(tst_PWRemoteImageView)
#include "tst_PWRemoteImageView.moc"
