/*
 * Drives the promotion overlay end to end: the controller asks a local demo server for a reply,
 * fetches the picture it names, shows it, and reacts to taps and closing. A test picks a canned
 * reply by address or fills a JSON object that the server sends back, then waits until the
 * controller has no transfer left. What happened is read from the notifications heard, the
 * requests the server received, the stored defaults and picture files, and the widgets in the
 * window. The server lives through the whole run, while environment, window and controller are
 * built anew for each test and taken down in reverse.
 */
#include "core/VisualBroadcastViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ViewScale.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "tests/support/PreferredLanguages.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// A view without an opacity effect counts as fully opaque, so a wait for 1.0 is also met once the
// effect has been removed.
qreal opacityOf(QWidget *view)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// Animation time that moves only when the test moves it.
class SteppedAnimationDriver final : public QAnimationDriver
{
public:
    void step(int milliseconds)
    {
        // The time has to move first: advance() updates the running animations to whatever
        // elapsed() returns at that moment.
        m_elapsed += milliseconds;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

// Qt takes a plain function as message handler, which can capture nothing, so the count and the
// handler to restore live outside the test class.
int painterWarnings = 0;
QtMessageHandler previousHandler = nullptr;

// Counts the warnings Qt prints under the QPainter:: prefix and hands each message on, so the test
// log stays complete. previousHandler must hold the handler it replaced before a message arrives.
void countPainterWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QPainter::")))
        ++painterWarnings;
    previousHandler(type, context, message);
}

// Whether the colour stands well inside the way between two clearly different ones, in the channel
// where they differ most.
bool between(QColor colour, QColor from, QColor to)
{
    // One row per channel, holding the tested value, the start and the end in that order; the code
    // below relies on index 0 being the tested value.
    const int channels[3][3] = {{colour.red(), from.red(), to.red()},
                                {colour.green(), from.green(), to.green()},
                                {colour.blue(), from.blue(), to.blue()}};
    // Picks the row whose two end colours lie furthest apart, because a channel that hardly
    // changes says nothing about progress.
    const auto &widest =
        *std::max_element(std::begin(channels), std::end(channels),
                          [](const auto &a, const auto &b) { return qAbs(a[1] - a[2]) < qAbs(b[1] - b[2]); });
    // The fade may go brighter or darker, so the ends are sorted before the comparison.
    const auto [low, high] = std::minmax(widest[1], widest[2]);
    // A fifth of the distance is cut off at both ends. With ends 100 and 200 the margin is 20, so
    // 121 to 179 pass, while 120 and 180 do not. Ends 40 or less apart fail outright, as they are
    // too close to tell a blend from either end.
    const int margin = (high - low) / 5;
    return high - low > 40 && low + margin < widest[0] && widest[0] < high - margin;
}
} // namespace

class tst_VisualBroadcastViewController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Started once for all tests, so the base address stays the same throughout; init() only
        // clears the list of received requests.
        m_services = std::make_unique<DemoServices>();
        // A reply the test shapes itself, naming the demo's pictures.
        m_services->route<>("/custom/visualbroadcast.php", [this](const QHttpServerRequest &) {
            // m_custom is read when the request arrives, not when the route is set up, so a test
            // fills it before it calls askCustom().
            return QHttpServerResponse("application/json", QJsonDocument(m_custom).toJson());
        });
        // Port 0 lets the system pick a free one, which is why addresses are built from baseUrl()
        // and never written out.
        QVERIFY(m_services->listen(0));
    }

    void init()
    {
        // Comes before window and controller and goes last in cleanup(), so both live entirely
        // inside the test's own environment.
        m_env = std::make_unique<TestEnvironment>();
        m_services->clearRequests();
        m_heard.clear();
        m_log.clear();
        // The sink captures this test object, so cleanup() puts the previous one back.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        for (const char *name : {"check_text_broadcast", "show_santa"})
            NotificationCenter::defaultCenter().addObserver(
                &m_observer, name, [this](const Notification &n) { m_heard << n.name; });

        m_window = std::make_unique<Window>();
        // Stands for the tabs below the overlay.
        m_below = new QPushButton(QStringLiteral("Tab"), m_window.get());
        m_below->setGeometry(m_window->frame());
        // Added after the button, the overlay lies above it in the same window with the same
        // frame. Whether a touch reaches the button therefore depends on the overlay alone.
        m_controller = std::make_unique<VisualBroadcastViewController>();
        m_controller->view()->setGeometry(m_window->frame());
        m_window->addSubview(m_controller->view());
        m_window->makeKeyAndVisible();
        Application::sharedApplication().setRecordsOpenedURLs(true);
        Application::sharedApplication().clearOpenedURLs();
    }

    void cleanup()
    {
        // Alerts put their overlay into the window, so they go before the window does, also when a
        // test stopped halfway.
        qDeleteAll(AlertView::visibleAlerts());
        Application::sharedApplication().setDesktopFailsToOpen(false);
        NotificationCenter::defaultCenter().removeObserver(&m_observer);
        Application::sharedApplication().setRecordsOpenedURLs(false);
        // The controller goes before the window that its view was added to.
        m_controller.reset();
        m_window.reset();
        Log::setSink(m_previousSink);
        m_env.reset();
    }

    void requestPostsTheFactsInOrder()
    {
        UserDefaults::standardUserDefaults().setInteger(3, "AppRuncount");
        ask("none", "off");
        // The reply scenario is part of the path; the controller adds the script name to the
        // service address that ask() sets.
        QCOMPARE(m_services->requestsTo("/broadcasts/none/off/visualbroadcast.php").size(), 1);
        const DemoServices::ReceivedRequest sent =
            m_services->requestsTo("/broadcasts/none/off/visualbroadcast.php").first();
        QCOMPARE(sent.method, QString("POST"));
        const QList<QPair<QString, QString>> fields =
            QUrlQuery(QString::fromUtf8(sent.body)).queryItems(QUrl::FullyDecoded);
        QStringList keys;
        for (const auto &field : fields)
            keys << field.first;
        // Checks names, order and number at once. The lookups by position below depend on it,
        // since a failed comparison leaves the test here.
        QCOMPARE(keys, (QStringList{"app_name", "app_version", "app_runcount", "device_udid", "device_model",
                                    "device_version", "device_locale", "device_language", "device_name",
                                    "device_time"}));
        QCOMPARE(fields.at(0).second, BundleInfo::bundleIdentifier());
        QCOMPARE(fields.at(1).second, QString("100"));
        QCOMPARE(fields.at(2).second, QString("3"));
        QCOMPARE(fields.at(3).second, Device::identifier());
        bool number = false;
        // The time is sent as seconds since the epoch, while Qt gives milliseconds, hence the
        // division by 1000. A minute of tolerance covers slow runs.
        const double time = fields.at(9).second.toDouble(&number);
        QVERIFY(number);
        QVERIFY(qAbs(time - QDateTime::currentMSecsSinceEpoch() / 1000.0) < 60);
    }

    // The user's first preferred language, or the desktop's while the user has chosen none.
    void deviceLanguageIsTheFirstPreferredOne_data() { PreferredLanguages::addRows("sent"); }
    void deviceLanguageIsTheFirstPreferredOne()
    {
        QFETCH(QVariant, preferred);
        QFETCH(QString, sent);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // An invalid value stands for a user who has chosen no language.
        defaults.setObject(preferred, "AppleLanguages");
        ask("none", "off");
        const DemoServices::ReceivedRequest request =
            m_services->requestsTo("/broadcasts/none/off/visualbroadcast.php").first();
        QCOMPARE(
            QUrlQuery(QString::fromUtf8(request.body)).queryItemValue("device_language", QUrl::FullyDecoded),
            sent);
        // Asking for the language must not write one: the key is in the defaults file only when
        // the test itself stored a valid value.
        QCOMPARE(PropertyList::readFile(defaults.fileName()).toMap().contains("AppleLanguages"),
                 preferred.isValid());
    }

    // What each reply leads to: a show, the text broadcast check, a stored picture.
    void replyDecidesTheShow_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QStringList>("posted");
        QTest::addColumn<int>("downloads");
        QTest::addColumn<bool>("stored");
        // The reply posts "show_santa"; the finished download then starts the text check.
        const QStringList both{"show_santa", "check_text_broadcast", "show_santa"};
        // Without a download the text check is started while the reply is handled, so it comes
        // ahead of the reply's own "show_santa". The cached picture gives the same order for the
        // same reason.
        QTest::newRow("no picture") << "none" << false << false
                                    << QStringList{"check_text_broadcast", "show_santa"} << 0 << false;
        QTest::newRow("new picture") << "lantern" << false << true << both << 1 << true;
        QTest::newRow("cached picture")
            << "lantern" << true << true << QStringList{"check_text_broadcast", "show_santa"} << 0 << true;
        // A download that finishes with an unusable answer still starts the text check, but leaves
        // no file and no show.
        QTest::newRow("picture missing") << "missing" << false << false << both << 1 << false;
        QTest::newRow("not a picture") << "notimage" << false << false << both << 1 << false;
        // A reply that cannot be read posts "show_santa" alone: no text check starts and no
        // picture is asked for.
        QTest::newRow("not json") << "notjson" << false << false << QStringList{"show_santa"} << 0 << false;
        QTest::newRow("server error") << "error" << false << false << QStringList{"show_santa"} << 0 << false;
        QTest::newRow("wrong types") << "wrongtypes" << false << false
                                     << QStringList{"check_text_broadcast", "show_santa"} << 0 << false;
    }

    void replyDecidesTheShow()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, cached);
        QFETCH(bool, shows);
        QFETCH(QStringList, posted);
        QFETCH(int, downloads);
        QFETCH(bool, stored);
        // Only the lantern picture has an ending in its address; the other scenarios use their
        // bare name. Rows such as "none" ask for no picture, so their address simply counts zero
        // requests.
        const QString imageURL = m_services->baseUrl().toString() + "/vbc/" +
                                 (scenario == "lantern" ? QString("lantern.png") : scenario);
        // A stored picture is named after the digest of its whole address. The port differs from
        // run to run, so the name has to be computed here.
        const QString file =
            m_env->documents() + "/vbc/" + VisualBroadcastViewController::md5HexDigest(imageURL);
        // Puts the picture where the controller looks before it downloads; the row then expects a
        // show with 0 downloads.
        if (cached) {
            QFile picture(TestEnvironment::sourceResources() +
                          "/../tools/demo-services/pictures/lantern.png");
            QVERIFY(picture.open(QIODevice::ReadOnly));
            QVERIFY(TestEnvironment::writeFile(file, picture.readAll()));
        }
        ask(scenario, "off");
        QCOMPARE(m_heard, posted);
        QCOMPARE(m_services->requestsTo(QUrl(imageURL).path()).size(), downloads);
        QCOMPARE(QFile::exists(file), stored);
        QCOMPARE(m_controller->advertImage() != nullptr, shows);
        // The overlay takes touches exactly while it shows something; otherwise the views below
        // must stay usable.
        QCOMPARE(m_controller->view()->testAttribute(Qt::WA_TransparentForMouseEvents), !shows);
        if (shows)
            QVERIFY(!m_controller->advertImage()->image().isNull());
    }

    void settingsFollowTheReply()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject(true, "will_cancel_text_bc");
        m_custom = {{"will_show", true},
                    {"image_url", m_services->baseUrl().toString() + "/vbc/lantern.png"},
                    {"will_cancel_text_bc", true},
                    {"show_santa", true},
                    {"santa_uri", "http://santa.example/"}};
        askCustom();
        QCOMPARE(defaults.objectForKey("will_cancel_text_bc"), QVariant(true));
        QCOMPARE(defaults.objectForKey("show_santa"), QVariant(true));
        QCOMPARE(defaults.objectForKey("santa_uri"), QVariant("http://santa.example/"));

        // No picture: the text broadcast may always show its alert.
        m_custom.insert("will_show", false);
        // The reply still says true for "will_cancel_text_bc", so the stored false comes from the
        // absent picture and not from that field.
        askCustom();
        QCOMPARE(defaults.objectForKey("will_cancel_text_bc"), QVariant(false));

        // A reply that is no JSON object stores nothing.
        defaults.setObject(true, "will_cancel_text_bc");
        ask("notjson", "off");
        QCOMPARE(defaults.objectForKey("will_cancel_text_bc"), QVariant(true));
    }

    // The service names a picture on the web; a local file or another scheme is never read.
    void onlyWebPicturesAreFetched()
    {
        const QString local = m_env->documents() + "/local.png";
        QFile picture(TestEnvironment::sourceResources() + "/../tools/demo-services/pictures/lantern.png");
        QVERIFY(picture.open(QIODevice::ReadOnly));
        // The local file is a real picture, so the refusal below cannot come from a file that
        // fails to load.
        QVERIFY(TestEnvironment::writeFile(local, picture.readAll()));
        m_custom = {{"will_show", true}, {"image_url", QUrl::fromLocalFile(local).toString()}};
        askCustom();
        // The same notifications as for a reply without a picture: the address is turned down
        // before any download begins.
        QCOMPARE(m_heard, (QStringList{"check_text_broadcast", "show_santa"}));
        QVERIFY(!m_controller->advertImage());
        // isEmpty() also holds for a folder that was never created.
        QVERIFY(QDir(m_env->documents() + "/vbc").isEmpty());
    }

    void deadServiceOrPictureStartsNoTextCheck()
    {
        // Nothing listens on this port, so the request ends without any reply. Even "show_santa"
        // stays out then, unlike with a reply that arrives but cannot be read.
        BundleInfo::setOverride("StatusServiceURL",
                                QString("http://127.0.0.1:%1/").arg(RawHttpServer::closedPort()));
        m_controller->requestAdvert();
        QTRY_VERIFY(m_controller->findChildren<HttpRequest *>().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(m_heard.isEmpty());

        RawHttpServer silent;
        QVERIFY(silent.listen());
        m_custom = {{"will_show", true}, {"image_url", silent.url("/never.png").toString()}};
        BundleInfo::setOverride("StatusServiceURL", m_services->baseUrl().toString() + "/custom/");
        m_controller->requestAdvert();
        // The answer can be released only once the picture's request has reached the server and is
        // being held there.
        QTRY_COMPARE(silent.heldCount(), 1);
        // The picture's request breaks off without an answer.
        silent.releaseOne("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nshort");
        QTRY_VERIFY(m_controller->findChildren<HttpRequest *>().isEmpty());
        QCoreApplication::processEvents();
        // This one comes from the reply. A finished download would have added
        // "check_text_broadcast" and a second "show_santa".
        QCOMPARE(m_heard, QStringList{"show_santa"});
        QVERIFY(!m_controller->advertImage());
        QVERIFY(QDir(m_env->documents() + "/vbc").isEmpty());
    }

    void showPopsInAndCloses()
    {
        ask("lantern", "off");
        VisualBroadcastViewController *c = m_controller.get();
        QWidget *overlay = c->view();
        QCOMPARE(c->bgImage()->geometry(), QRect(0, 0, 320, 480));
        // The picture is still growing at this point, so its current geometry is scaled; the
        // identity frame gives the rectangle it will have at scale 1.
        QCOMPARE(ViewScale::of(c->advertImage())->identityFrame(), QRectF(22, 80, 275, 320));
        QCOMPARE(c->advertImageButton()->geometry(), QRect(22, 80, 275, 320));
        QCOMPARE(c->closeButton()->geometry(), QRect(260, 50, 56, 56));
        QCOMPARE(opacityOf(c->closeButton()), 0.0);
        // While it shows, touches beside the picture reach nothing below.
        QVERIFY(m_window->childAt(5, 470) != m_below);

        // The close button appears last, so its full opacity tells that the pop-in is over and
        // scale and geometry have settled.
        QTRY_COMPARE(opacityOf(c->closeButton()), 1.0);
        QCOMPARE(ViewScale::of(c->advertImage())->scale(), 1.0);
        QCOMPARE(c->advertImage()->geometry(), QRect(22, 80, 275, 320));
        QCOMPARE(opacityOf(c->bgImage()), 1.0);
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(
            m_window->grab().save(TestEnvironment::buildDirectory() + "/screenshots/visual_broadcast.png"));

        QTest::mouseClick(c->closeButton(), Qt::LeftButton);
        // Touches are let through as soon as closing starts, not after the fade; childAt() skips
        // widgets with this attribute.
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_COMPARE(opacityOf(c->bgImage()), 0.0);
        QCOMPARE(m_window->childAt(5, 470), m_below);
        QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
    }

    // The show fades out as one over 0.5 s, and no painter is nested in another on the way.
    void fadeOutPaintsWithoutPainterWarnings()
    {
        painterWarnings = 0;
        previousHandler = qInstallMessageHandler(countPainterWarnings);
        // Taken before the show, as the picture the window must return to exactly.
        const QImage idle = m_window->grab().toImage();
        ask("lantern", "off");
        VisualBroadcastViewController *c = m_controller.get();
        QTRY_COMPARE(opacityOf(c->closeButton()), 1.0);
        const QImage shown = m_window->grab().toImage();

        // Installed only after the pop-in: it would hold that animation still, and the wait above
        // would never end.
        SteppedAnimationDriver driver;
        driver.install();
        QTest::mouseClick(c->closeButton(), Qt::LeftButton);
        // The fade has to be running before time is moved, or the step would pass without effect
        // on it.
        QTRY_VERIFY(driver.isRunning());
        // 250 of 500 ms is the middle of the fade; the 260 ms that follow bring the time to 510,
        // just past its end.
        driver.step(250);
        const QImage halfway = m_window->grab().toImage();
        driver.step(260);
        QCoreApplication::processEvents();
        const QImage hidden = m_window->grab().toImage();
        // Driver and handler are taken out before the final checks, because a failed check returns
        // at once and would leave them in place for the next tests.
        driver.uninstall();
        qInstallMessageHandler(previousHandler);

        QCOMPARE(painterWarnings, 0);
        // The points hit the bare backdrop, the middle of the picture, and the close button above
        // the picture's top edge at y 80. If one of the three faded on its own timing, its point
        // would fall outside the blend.
        for (const QPoint point : {QPoint(5, 470), QPoint(160, 240), QPoint(288, 67)})
            QVERIFY2(between(halfway.pixelColor(point), shown.pixelColor(point), idle.pixelColor(point)),
                     qPrintable(QStringLiteral("at %1,%2: %3 %4 %5")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(halfway.pixelColor(point).name(), shown.pixelColor(point).name(),
                                         idle.pixelColor(point).name())));
        QCOMPARE(hidden, idle);
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(halfway.save(TestEnvironment::buildDirectory() + "/screenshots/visual_broadcast_fading.png"));
    }

    void idleOverlayLetsTouchesThrough()
    {
        // No request has been made here. The points lie where the picture and the close button
        // would be during a show.
        QCOMPARE(m_window->childAt(160, 240), m_below);
        QCOMPARE(m_window->childAt(290, 70), m_below);
    }

    // Only web and mail addresses are opened; the picture goes away whatever the address.
    void tapOpensOnlyWebAndMailLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://store.example/app" << true;
        QTest::newRow("http") << "http://store.example/app" << true;
        QTest::newRow("mail") << "mailto:news@stoneholm.example" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("own scheme") << "lorebook://item/4" << false;
        QTest::newRow("empty") << "" << false;
    }

    void tapOpensOnlyWebAndMailLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        // With a handler registered, the application knows this scheme, so the "own scheme" row
        // tests the controller's choice of links and not a missing receiver.
        Application::sharedApplication().setURLHandler("lorebook", [](const QUrl &) {});
        tapPictureLinkingTo(link);
        QCOMPARE(Application::sharedApplication().openedURLs(),
                 opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        // Holds for refused links as well: the tap ends the show in every row.
        QVERIFY(m_controller->view()->testAttribute(Qt::WA_TransparentForMouseEvents));
        Application::sharedApplication().setURLHandler("lorebook", nullptr);
    }

    void aLinkTheDesktopCannotOpenIsToldInAnAlert_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        QTest::newRow("web page") << "https://store.example/app"
                                  << "Cannot Open Web Page";
        QTest::newRow("mail") << "mailto:news@stoneholm.example"
                              << "Cannot Open E-Mail";
    }
    void aLinkTheDesktopCannotOpenIsToldInAnAlert()
    {
        QFETCH(QString, link);
        QFETCH(QString, title);
        Application::sharedApplication().setDesktopFailsToOpen(true);
        tapPictureLinkingTo(link);
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::topAlert();
        QCOMPARE(alert->title(), title);
        // Over the fading picture, and what a tap reaches.
        QCOMPARE(alert->overlay()->parentWidget(), m_window.get());
        // The middle of the window may belong to the alert's backdrop or to a widget inside it;
        // both mean that the picture no longer gets the tap.
        QWidget *tapped = m_window->childAt(160, 240);
        QVERIFY(tapped == alert->overlay() || alert->overlay()->isAncestorOf(tapped));
        QVERIFY(m_controller->view()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Waits until the alert's own effect is gone and the show has faded out, so that the
        // screenshot shows the alert at rest.
        QTRY_VERIFY(!alert->overlay()->graphicsEffect());
        QTRY_COMPARE(opacityOf(m_controller->bgImage()), 0.0);
        // Turns the row name into part of a file name: "web page" becomes "web_page".
        const QString kind = QString(QTest::currentDataTag()).replace(' ', '_');
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(m_window->grab().save(TestEnvironment::buildDirectory() + "/screenshots/visual_broadcast_" +
                                      kind + "_not_opened.png"));
    }

    void delayedShowWaits()
    {
        m_custom = {{"will_show", true},
                    {"image_url", m_services->baseUrl().toString() + "/vbc/forge.png"},
                    {"delay_until_open", 0.3}};
        askCustom();
        // All transfers have ended by now, so what keeps the picture back is the delay and not the
        // download.
        QVERIFY(!m_controller->advertImage());
        QTRY_VERIFY(m_controller->advertImage());
    }

private:
    // Asks for a promotion and waits until every transfer ended and queued calls ran.
    void ask(const QString &visual, const QString &text)
    {
        BundleInfo::setOverride("StatusServiceURL", m_services->baseUrl().toString() + "/broadcasts/" +
                                                        visual + "/" + text + "/");
        run();
    }
    // Shows a picture with the link and taps it.
    void tapPictureLinkingTo(const QString &link)
    {
        m_custom = {{"will_show", true},
                    {"image_url", m_services->baseUrl().toString() + "/vbc/forge.png"},
                    {"open_url", link}};
        askCustom();
        // The button exists only once the show has begun, and the click needs it.
        QVERIFY(m_controller->advertImageButton());
        QTest::mouseClick(m_controller->advertImageButton(), Qt::LeftButton);
    }
    void askCustom()
    {
        BundleInfo::setOverride("StatusServiceURL", m_services->baseUrl().toString() + "/custom/");
        run();
    }
    // Clearing first means m_heard holds only what this request caused. The controller's requests
    // are its child objects, so an empty search means that reply and picture are both done; the
    // extra round of events then delivers calls still queued.
    void run()
    {
        m_heard.clear();
        m_controller->requestAdvert();
        QTRY_VERIFY(m_controller->findChildren<HttpRequest *>().isEmpty());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<VisualBroadcastViewController> m_controller;
    // Owned by the window as its child, so it is not deleted by hand and is valid only between
    // init() and cleanup().
    QPushButton *m_below = nullptr;
    // Serves only as the identity under which the observers are added and removed together.
    QObject m_observer;
    QStringList m_heard;
    QStringList m_log;
    // Not reset between tests, so each test that uses the custom reply assigns the whole object
    // first.
    QJsonObject m_custom;
    Log::Sink m_previousSink;
};

// The class is declared in a source file, so the generated meta-object code has to be included
// below it.
QTEST_MAIN(tst_VisualBroadcastViewController)
#include "tst_VisualBroadcastViewController.moc"
