/*
 * Drives the SkinTest screen against an HTTP server in the same process and checks what was sent,
 * what was logged and what the screen shows. One server listens for the whole run, while init and
 * cleanup give each test row a new environment, stage, request record and log. Tests steer the
 * screen through bundle settings and its public actions, then wait with the QTRY macros, because
 * answers arrive through the event loop. The evidence comes from two shared places: the requests
 * the server recorded and the lines the log sink gathered in m_log.
 */
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "reference/earlier/SkinTest.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/IdeasService.h"
#include "tools/demo-services/SkinService.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {
using Stage = ReferenceTestSupport::ListStage<SkinTest>;

// A file that cannot be opened gives an empty array, the same as an empty file, so callers cannot
// tell the two apart.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The multipart field names of a recorded request, in the order sent.
QStringList partNames(const DemoServices::ReceivedRequest &request)
{
    QStringList names;
    // In a line such as Content-Disposition: form-data; name="image"; filename="x.png", the
    // searched text with its leading space is 7 characters long, so mid() starts at image and the
    // cut at the next quote leaves just that. The leading space keeps filename=" from matching.
    for (const QByteArray &line : request.body.split('\n'))
        if (line.startsWith("Content-Disposition"))
            names << QString::fromUtf8(line.mid(line.indexOf(" name=\"") + 7).split('"').first());
    return names;
}
} // namespace

class tst_SkinTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The special routes below differ from the ordinary ones by a path prefix. A test picks
        // one by putting the prefix into the service's address setting: with "/refused" the upload
        // goes to /refused/skin/upload.jsp.
        m_services = std::make_unique<DemoServices>();
        // Upload answers the real site does not give, and a hop that sends the login elsewhere.
        m_services->route<>("/broken/skin/upload.jsp", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/plain", "Server trouble",
                                       QHttpServerResponse::StatusCode::InternalServerError);
        });
        m_services->route<>("/refused/skin/upload.jsp", [](const QHttpServerRequest &) {
            // No status is given, so this goes out as 200, and only the words "Error!" in the page
            // mark it as a refusal.
            return QHttpServerResponse("text/html", "<p>Sorry. Error! Too many uploads.</p>");
        });
        m_services->route<>("/stranger/ideas", [](const QHttpServerRequest &) {
            return QHttpServerResponse("text/plain", "Idea saved for somebody else.");
        });
        // A 307 answer asks the client to repeat the same method and body at the new address, so
        // following it would post the idea again. The address is put together when a request
        // arrives, because the server is not yet listening when the route is added.
        m_services->route<>("/hop/ideas", [this](const QHttpServerRequest &) {
            QHttpServerResponse moved(QHttpServerResponse::StatusCode::TemporaryRedirect);
            moved.addHeader("Location", (m_services->baseUrl().toString() + "/ideas").toUtf8());
            return moved;
        });
        // No test assumes a port number; they take it from port() or baseUrl() once the server
        // listens.
        QVERIFY(m_services->listen(0));
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Settings, request record and log sink are all in place before the stage is built, so
        // whatever the screen reads, sends or logs while it is being made already goes to the
        // test's own.
        TestEnvironment::overrideSettings(m_services->settings());
        // The server outlives the single test, and requests left from the one before would upset
        // the exact counts.
        m_services->clearRequests();
        m_log.clear();
        // The lambda writes into this object, so the earlier sink is kept here and put back in
        // cleanup().
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        // With no cookies at the start, a Cookie header seen in a test can only come from that
        // test's own traffic.
        HttpRequest::clearCookies();
        m_stage = std::make_unique<Stage>(new SkinTest);
        m_stage->window.makeKeyAndVisible();
        QCOMPARE(m_stage->screen->username(), SkinService::demoPlayer());
        QCOMPARE(m_stage->screen->navigationItem()->title(), QString("Skin Test"));
    }

    void cleanup()
    {
        // Upload tests end with their alert still open. It is closed here so that topAlert() in
        // the next test does not find an old one.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        m_stage.reset();
        // deleteLater() normally waits for the event loop. Sending the deferred deletes now
        // finishes the teardown while the sink is still installed, so lines logged on the way out
        // are covered by the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Log::setSink(m_previousSink);
        // No login or password ever reaches the log.
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains(IdeasService::demoPassword()) && !line.contains("Authorization") &&
                         !line.contains("Basic "),
                     qPrintable(line));
        // The environment goes after the stage, so the screen is torn down while its folders and
        // settings still stand.
        m_env.reset();
    }

    void downloadIsAPlainGetIntoTheFile()
    {
        SkinTest *screen = m_stage->screen;
        screen->currentSkin();
        // The picture appears only once the answer has been handled, so it serves as the sign that
        // the download is over and the checks below can run at once.
        QTRY_VERIFY(!screen->currentSkinImage()->image().isNull());
        const auto sent = m_services->requestsTo("/skin/" + SkinService::demoPlayer() + ".png");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QString("GET"));
        QVERIFY(sent.first().body.isEmpty());
        QVERIFY(sent.first().header("Authorization").isEmpty());
        // A file that is missing or no picture loads as a null QImage of size 0 x 0, so this one
        // comparison covers existence, format and size.
        QCOMPARE(QImage(m_env->documents() + "/UserImage.png").size(), QSize(64, 32));
        // contains() on a string list wants a whole line equal to the text, while filter() on the
        // next line also accepts it as part of a longer line.
        QVERIFY(m_log.contains("Request started"));
        QVERIFY(m_log.filter("Skin download: status 200").size() == 1);

        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(
            m_stage->window.grab().save(TestEnvironment::buildDirectory() + "/screenshots/skin_test.png"));
    }

    void failedDownloadKeepsTheStoredSkin()
    {
        SkinTest *screen = m_stage->screen;
        // Both places a download would overwrite, the picture on screen and the stored file, get
        // known contents first. The file need not be a picture, as only its bytes are compared.
        QImage shown(4, 4, QImage::Format_RGB32);
        shown.fill(Qt::green);
        screen->currentSkinImage()->setImage(shown);
        QVERIFY(TestEnvironment::writeFile(m_env->documents() + "/UserImage.png", "earlier skin"));
        screen->setUsername("missingPlayer");
        screen->currentSkin();
        // A failed download changes nothing on the screen, so the log line is the one thing to
        // wait for.
        QTRY_VERIFY(m_log.contains("Request failed, code 404"));
        QCOMPARE(readFile(m_env->documents() + "/UserImage.png"), QByteArray("earlier skin"));
        QCOMPARE(screen->currentSkinImage()->image(), shown);
    }

    // Only a 2xx answer without "Error!" counts as an upload; a good one loads the skin again.
    void uploadOutcome_data()
    {
        // The site is the path prefix that selects the upload answer, empty for the ordinary
        // route; downloads is how many requests for the skin must follow the upload.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<int>("downloads");
        QTest::newRow("saved") << ""
                               << "Upload success" << 1;
        QTest::newRow("error in the page") << "/refused"
                                           << "Upload error" << 0;
        QTest::newRow("server error") << "/broken"
                                      << "Upload error" << 0;
    }

    void uploadOutcome()
    {
        QFETCH(QString, site);
        QFETCH(QString, alert);
        QFETCH(int, downloads);
        // The stage was already built in init(), so this works because the screen reads the
        // address when the upload starts.
        BundleInfo::setOverride("SkinSiteURL", m_services->baseUrl().toString() + site);
        m_stage->screen->uploadSkin();
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), alert);
        QCOMPARE(AlertView::topAlert()->buttonTitles(), QStringList{"Dismiss"});
        const auto sent = m_services->requestsTo(site + "/skin/upload.jsp");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QString("POST"));
        QCOMPARE(partNames(sent.first()), QStringList{"image"});
        // The picture has to travel byte for byte as it is in the resources, neither encoded anew
        // nor turned into text.
        QVERIFY(sent.first().body.contains(readFile(TestEnvironment::sourceResources() + "/ninja.png")));
        // The reload starts after the upload's answer and needs a round trip of its own, hence the
        // wait. The cast gives both sides the one type that the comparison macro asks for.
        QTRY_COMPARE(int(m_services->requestsTo(site + "/skin/" + SkinService::demoPlayer() + ".png").size()),
                     downloads);
    }

    void uploadOfANonPictureIsRefused()
    {
        const QString resources = m_env->useEmptyResources();
        QVERIFY(TestEnvironment::writeFile(resources + "/ninja.png", "not a picture"));
        // Applied again after the change of resource folder, so that the site address is set when
        // uploadSkin() reads it; with an empty one nothing would be sent.
        TestEnvironment::overrideSettings(m_services->settings());
        m_stage->screen->uploadSkin();
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QString("Upload error"));
        QVERIFY(m_log.contains("Eeek - there was an error!"));
    }

    // Follows one cookie through three downloads with a login between the second and the third:
    // the first answer sets it, the second request returns it, and the third must come without it.
    void ideasPostCarriesTheTestDataAndTheLoginOnlyThere()
    {
        SkinTest *screen = m_stage->screen;
        screen->currentSkin();
        QTRY_VERIFY(!screen->currentSkinImage()->image().isNull());
        // The picture from the first answer is already on show, so it cannot tell when the second
        // one is in. The number of status lines in the log does.
        screen->currentSkin();
        // Both answers heard: a cookie still on its way would arrive after the login cleared them.
        QTRY_COMPARE(m_log.filter("Skin download: status 200").size(), 2);
        QCOMPARE(m_services->requestsTo("/skin/" + SkinService::demoPlayer() + ".png").size(), 2);
        // The skin site's cookie comes back on the next request...
        QCOMPARE(m_services->requestsTo("/skin/" + SkinService::demoPlayer() + ".png").at(1).header("Cookie"),
                 QByteArray("skin_session=demo"));

        screen->login();
        QTRY_VERIFY(m_log.contains("Login success!"));
        const auto posted = m_services->requestsTo("/ideas");
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().method, QString("POST"));
        QVERIFY(posted.first().header("Host").startsWith("localhost"));
        // Basic authentication is the Base64 form of name, colon and password: a:b would be sent
        // as YTpi.
        QCOMPARE(posted.first().header("Authorization"),
                 "Basic " +
                     (IdeasService::demoUsername() + ":" + IdeasService::demoPassword()).toUtf8().toBase64());
        // The lists are compared element by element, so the order of the 13 parts matters as well
        // as their names. The outer parentheses keep the macro from splitting the list at its
        // commas.
        QCOMPARE(partNames(posted.first()),
                 (QStringList{"bucket_id", "idea[user_id]", "idea[title]", "idea[content]", "idea[custom1]",
                              "idea[custom2]", "idea[custom3]", "idea[custom4]", "idea[custom5]",
                              "idea[custom6]", "idea[custom7]", "idea[images_attributes][0][file]",
                              "idea[images_attributes][1][file]"}));
        QVERIFY(
            posted.first().body.contains(readFile(TestEnvironment::sourceResources() + "/skin_preview.png")));
        QVERIFY(posted.first().body.contains("tamsin@players.example"));

        // ...until the login clears every cookie; the skin site never sees the login.
        QTRY_COMPARE(m_services->requestsTo("/skin/" + SkinService::demoPlayer() + ".png").size(), 3);
        // A successful login loads the skin again, and this is that request, the third counted
        // from zero as 2.
        const auto third = m_services->requestsTo("/skin/" + SkinService::demoPlayer() + ".png").at(2);
        QVERIFY(third.header("Cookie").isEmpty());
        for (const auto &request : m_services->requests())
            if (request.path != "/ideas")
                QVERIFY(request.header("Authorization").isEmpty());
    }

    void ideasReplyMustNameThePlayer_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("success");
        QTest::newRow("named") << "" << IdeasService::demoPassword() << SkinService::demoPlayer() << true;
        QTest::newRow("someone else")
            << "/stranger" << IdeasService::demoPassword() << SkinService::demoPlayer() << false;
        // Both this row and the next leave the service prefix empty and so reach the ordinary
        // ideas route; they differ in what makes the login fail.
        QTest::newRow("wrong password") << ""
                                        << "wrong" << SkinService::demoPlayer() << false;
        QTest::newRow("no player name") << "" << IdeasService::demoPassword() << "" << false;
    }

    void ideasReplyMustNameThePlayer()
    {
        QFETCH(QString, service);
        QFETCH(QString, password);
        QFETCH(QString, player);
        QFETCH(bool, success);
        // The second placeholder takes the prefix straight after the port, so "/stranger" on port
        // 8080 gives localhost:8080/stranger, to which the screen adds /ideas.
        BundleInfo::setOverride("IdeasServiceURL",
                                QString("http://localhost:%1%2").arg(m_services->port()).arg(service));
        BundleInfo::setOverride("IdeasServicePassword", password);
        m_stage->screen->setUsername(player);
        m_stage->screen->login();
        QTRY_VERIFY(m_log.contains(success ? "Login success!" : "Login failed"));
        if (success) {
            QTRY_COMPARE(m_services->requestsTo("/skin/" + player + ".png").size(), 1);
        } else {
            // Only the "someone else" row has a service prefix, so only there must the log give
            // the missing name as the reason. The other two failing rows pass through the empty
            // prefix.
            QVERIFY(m_log.contains("Username not found") || service.isEmpty());
            // Gives a reload that was started by mistake a turn of the event loop before the count
            // of zero is taken.
            QCoreApplication::processEvents();
            QCOMPARE(m_services->requestsTo("/skin/" + player + ".png").size(), 0);
        }
        // Decides something only in the row without a player name. An empty name is contained in
        // every text, even an empty one, so the screen must not take that match for a success.
        QVERIFY(!m_stage->screen->getLoginStatusFromResponseString(QString()) || !player.isEmpty());
    }

    void missingSettingSendsNothing_data()
    {
        QTest::addColumn<QString>("setting");
        // The action numbers are 0 for login, 1 for download and 2 for upload; the chain of
        // conditions in the test below maps them to calls.
        QTest::addColumn<int>("action");
        QTest::newRow("ideas login") << "IdeasServiceUsername" << 0;
        QTest::newRow("ideas address") << "IdeasServiceURL" << 0;
        QTest::newRow("test number") << "SkinTestNumber" << 0;
        QTest::newRow("skin site") << "SkinSiteURL" << 1;
        QTest::newRow("skin site for upload") << "SkinSiteURL" << 2;
    }

    void missingSettingSendsNothing()
    {
        QFETCH(QString, setting);
        QFETCH(int, action);
        BundleInfo::setOverride(setting, "");
        SkinTest *screen = m_stage->screen;
        action == 0 ? screen->login() : action == 1 ? screen->currentSkin() : screen->uploadSkin();
        // Checked without waiting, so the setting has to be tested and the message logged before
        // the action returns.
        QVERIFY(m_log.contains("SkinTest: the setting " + setting + " is empty; nothing sent"));
        QCoreApplication::processEvents();
        QVERIFY(m_services->requests().isEmpty());
    }

    void loginIsNotSentOnARedirectToAnotherHost()
    {
        BundleInfo::setOverride("IdeasServiceURL",
                                QString("http://localhost:%1/hop").arg(m_services->port()));
        m_stage->screen->login();
        // The code at the end of the failure line is left open here; what counts is that the
        // request ended in failure after one visit to the first address and none to the second.
        QTRY_VERIFY(!m_log.filter("Request failed").isEmpty());
        QCOMPARE(m_services->requestsTo("/hop/ideas").size(), 1);
        QVERIFY(m_services->requestsTo("/ideas").isEmpty());
    }

private:
    // Lives from initTestCase() to the end of the run, unlike the environment, stage and log
    // below, which are renewed for each test row.
    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    // Declared after m_env, so even without cleanup() the stage would be destroyed first.
    std::unique_ptr<Stage> m_stage;
    QStringList m_log;
    Log::Sink m_previousSink;
};

QTEST_MAIN(tst_SkinTest)
#include "tst_SkinTest.moc"
