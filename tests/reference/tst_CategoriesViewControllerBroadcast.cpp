/*
 * Runs the update check of CategoriesViewController against a local HTTP server and looks at what
 * it sends, stores, posts and shows. A test builds a reply and passes it to check or checkRaw,
 * which return once the request stack is empty; then it inspects alerts, defaults, notifications
 * and opened addresses. The server lives for the whole run, while init and cleanup make and remove
 * the environment, the log sink and the screen around a test. The server's route reads m_body and
 * m_status when a request arrives, so both must be set before the check starts.
 */
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/sheets/AlertView.h"
#include "reference/CategoriesViewController.h"
#include "tests/support/PreferredLanguages.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
// The two addresses differ, so the opened address tells which button acted.
const QString okAction = QStringLiteral("https://store.example/ok");
const QString cancelAction = QStringLiteral("https://store.example/cancel");

// A message that passes every display rule at the first run.
QJsonObject message()
{
    // The tests lay their changes over this object, and QJsonObject::insert replaces the value of
    // a key that is already there. With show_frequency 1 the message is due in run 1, the count
    // that init stores.
    return {{"show_frequency", 1},
            {"show_to_pro", true},
            {"message_title", "Forge Night"},
            {"message_body", "The deep forges open."},
            {"message_ok", "Show me"},
            {"message_cancel", "Later"},
            {"message_ok_action", okAction},
            {"message_cancel_action", cancelAction},
            {"feedback_badge", "2"},
            {"pk_1", "c2VjcmV0S2V5"},
            {"pk_2", "c2VjcmV0U2VjcmV0"},
            {"show_santa", true},
            {"santa_uri", "http://santa.example/"}};
}
} // namespace

// QtTest calls init and cleanup around single data rows too, so a row starts with empty logs and a
// new screen.
class tst_CategoriesViewControllerBroadcast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        // The handler reads the members at request time, so a test changes the reply by assigning
        // them and needs no route of its own.
        m_services->route<>("/tb/broadcast.php", [this](const QHttpServerRequest &) {
            return QHttpServerResponse("application/json", m_body, m_status);
        });
        // Port 0 asks for any free port, so the base address is known only from here on. If this
        // fails, QtTest runs none of the test functions.
        QVERIFY(m_services->listen(0));
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_services->clearRequests();
        m_heard.clear();
        m_log.clear();
        // refusedRepliesStoreNothing leaves 404 or 500 here, which the next test would otherwise
        // get as its reply.
        m_status = QHttpServerResponse::StatusCode::Ok;
        // The sink writes into this object, so the earlier one is kept for cleanup to put back.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        BundleInfo::setOverride("ProbePageURL", m_services->baseUrl().toString() + "/probe");
        // The check adds "/broadcast.php" to this address, which gives the path
        // "/tb/broadcast.php" that initTestCase routed.
        BundleInfo::setOverride("StatusServiceURL", m_services->baseUrl().toString() + "/tb");
        RequestStackTestSupport::quieten();
        // Both names are registered under one observer object, so a single removeObserver call in
        // cleanup ends both. m_heard keeps the order in which they were posted.
        for (const char *name : {"UpdateBroadcast", "show_santa"})
            NotificationCenter::defaultCenter().addObserver(
                &m_observer, name, [this](const Notification &n) { m_heard << n.name; });
        UserDefaults::standardUserDefaults().setInteger(1, "AppRuncount");
        m_stage = std::make_unique<ReferenceTestSupport::ListStage<CategoriesViewController>>(
            new CategoriesViewController);
        m_stage->window.makeKeyAndVisible();
        // The application object is shared by all tests, so addresses recorded by an earlier one
        // have to be cleared as well.
        Application::sharedApplication().setRecordsOpenedURLs(true);
        Application::sharedApplication().clearOpenedURLs();
    }

    // The order matters: alerts close while their window still exists, the screen goes next, then
    // its requests run out, and the sink and the environment are given up last.
    void cleanup()
    {
        Application::sharedApplication().setDesktopFailsToOpen(false);
        // Alerts are listed statically and not per stage, so one left open would be counted by the
        // next test.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(-2, false);
        NotificationCenter::defaultCenter().removeObserver(&m_observer);
        // Closing an alert can open its cancel address, so recording ends only after the loop
        // above.
        Application::sharedApplication().setRecordsOpenedURLs(false);
        m_stage.reset();
        // This carries out pending deleteLater calls for all objects now, without waiting for a
        // return to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        // Lines logged during the teardown above still go to m_log; from here on the sink no
        // longer refers to this object.
        Log::setSink(m_previousSink);
        m_env.reset();
    }

    void requestPostsTheFactsThenTheDiagnosticFields()
    {
        // The count 4 differs from the 1 stored by init, so the sent value shows that the check
        // reads the defaults when it runs and not when the screen is built.
        UserDefaults::standardUserDefaults().setInteger(4, "AppRuncount");
        check(message());
        const QList<DemoServices::ReceivedRequest> sent = m_services->requestsTo("/tb/broadcast.php");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QString("POST"));
        // queryItems keeps the order of the body, so the comparison of the keys also fixes their
        // order.
        const auto fields = QUrlQuery(QString::fromUtf8(sent.first().body)).queryItems(QUrl::FullyDecoded);
        QStringList keys;
        for (const auto &field : fields)
            keys << field.first;
        QCOMPARE(keys, (QStringList{"app_name", "app_version", "app_is_pro", "app_runcount", "device_udid",
                                    "device_model", "device_version", "device_locale", "device_language",
                                    "device_name", "device_time", "_bundle", "_name", "_udid", "_system",
                                    "_model", "_l"}));
        // The positions follow the key list above: 2 is app_is_pro, 3 is app_runcount and 4 is
        // device_udid. A field added before them shifts these numbers.
        QCOMPARE(fields.at(2).second, QString("1"));
        QCOMPARE(fields.at(3).second, QString("4"));
        QCOMPARE(fields.at(4).second, Device::identifier());
        // QStringList::contains compares whole lines, so the log text must match exactly.
        QVERIFY(m_log.contains("CHECKING FOR UPDATE..."));
        QVERIFY(m_log.contains("STARTED: " + m_services->baseUrl().toString() + "/tb/broadcast.php"));
        // The reply carries the microblog keys: the log never shows it.
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains("pk_") && !line.contains("c2VjcmV0"), qPrintable(line));
    }

    // The user's first preferred language, or the desktop's while the user has chosen none.
    void deviceLanguageIsTheFirstPreferredOne_data() { PreferredLanguages::addRows("sent"); }
    void deviceLanguageIsTheFirstPreferredOne()
    {
        // An invalid QVariant is the row in which the user has chosen no language.
        QFETCH(QVariant, preferred);
        QFETCH(QString, sent);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject(preferred, "AppleLanguages");
        check(message());
        const DemoServices::ReceivedRequest request = m_services->requestsTo("/tb/broadcast.php").first();
        QCOMPARE(
            QUrlQuery(QString::fromUtf8(request.body)).queryItemValue("device_language", QUrl::FullyDecoded),
            sent);
        // Reads the settings file itself: a language taken from the desktop must be sent but not
        // written as if the user had chosen it.
        QCOMPARE(PropertyList::readFile(defaults.fileName()).toMap().contains("AppleLanguages"),
                 preferred.isValid());
    }

    // Which replies show a message and post the notifications; the settings are stored for all.
    void displayRules_data()
    {
        QTest::addColumn<int>("runCount");
        QTest::addColumn<QJsonObject>("changes");
        // Two columns are needed because the promotion row posts the notifications without showing
        // an alert.
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("posts");
        const QJsonObject every3{{"show_frequency", 3}};
        // With frequency 3 the message is due in run 1 and in the multiples of 3: runs 3 and 9
        // show it, runs 2, 4 and 5 do not.
        QTest::newRow("every 3rd, run 1") << 1 << every3 << true << true;
        QTest::newRow("every 3rd, run 2") << 2 << every3 << false << false;
        QTest::newRow("every 3rd, run 3") << 3 << every3 << true << true;
        QTest::newRow("every 3rd, run 4") << 4 << every3 << false << false;
        QTest::newRow("every 3rd, run 5") << 5 << every3 << false << false;
        QTest::newRow("every 3rd, run 9") << 9 << every3 << true << true;
        // Zero hides the message even in run 1, and it must never reach a division by the
        // frequency.
        QTest::newRow("frequency 0") << 1 << QJsonObject{{"show_frequency", 0}} << false << false;
        // 1e30 does not fit an integer but still counts as a very large frequency: due in run 1,
        // not in run 4. The negative counterpart below is never due.
        QTest::newRow("huge frequency, run 1") << 1 << QJsonObject{{"show_frequency", 1e30}} << true << true;
        QTest::newRow("huge frequency, run 4")
            << 4 << QJsonObject{{"show_frequency", 1e30}} << false << false;
        QTest::newRow("frequency below range")
            << 1 << QJsonObject{{"show_frequency", -1e30}} << false << false;
        // A number sent as text is not converted, so "1" does not act like 1 here.
        QTest::newRow("frequency as text") << 1 << QJsonObject{{"show_frequency", "1"}} << false << false;
        // An address that the desktop can open holds the message back, provided check_scheme_on is
        // true; the two rows below turn one condition around at a time.
        QTest::newRow("scheme that opens")
            << 1 << QJsonObject{{"check_scheme_on", true}, {"check_scheme_url", "https://x.example/"}}
            << false << false;
        QTest::newRow("scheme that does not open")
            << 1 << QJsonObject{{"check_scheme_on", true}, {"check_scheme_url", "nosuchapp://"}} << true
            << true;
        QTest::newRow("scheme check off")
            << 1 << QJsonObject{{"check_scheme_on", false}, {"check_scheme_url", "https://x.example/"}}
            << true << true;
        // The tests run as the pro app, as app_is_pro "1" in the request shows, so this flag alone
        // hides the message. It has to be a real boolean; the text "1" in the next row does not
        // count.
        QTest::newRow("not for pro") << 1 << QJsonObject{{"show_to_pro", false}} << false << false;
        QTest::newRow("pro flag as text") << 1 << QJsonObject{{"show_to_pro", "1"}} << false << false;
        QTest::newRow("no title, no body")
            << 1 << QJsonObject{{"message_title", ""}, {"message_body", ""}} << false << false;
        // One of title and body is enough for an alert.
        QTest::newRow("body only") << 1 << QJsonObject{{"message_title", ""}} << true << true;
        QTest::newRow("promotion cancels the alert")
            << 1 << QJsonObject{{"cancel_alert_by_promotion", true}} << false << true;
    }

    void displayRules()
    {
        QFETCH(int, runCount);
        QFETCH(QJsonObject, changes);
        QFETCH(bool, shows);
        QFETCH(bool, posts);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setInteger(runCount, "AppRuncount");
        // Stores true just for the promotion row, so the stored setting and the key in the reply
        // change together.
        defaults.setObject(changes.contains("cancel_alert_by_promotion"), "will_cancel_text_bc");
        QJsonObject reply = message();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            reply.insert(it.key(), it.value());
        check(reply);
        // The size is a qsizetype, and the cast gives QCOMPARE two operands of the same type.
        QCOMPARE(int(AlertView::visibleAlerts().size()), shows ? 1 : 0);
        QCOMPARE(m_heard, posts ? (QStringList{"UpdateBroadcast", "show_santa"}) : QStringList());
        // patchInfo goes with the notifications and not with the alert: the promotion row fills it
        // too.
        QCOMPARE(m_stage->screen->patchInfo().isEmpty(), !posts);
        // Checked in the rows that show nothing as well. The badge changes its name on the way
        // from feedback_badge to FeedbackBadge; the other keys keep theirs.
        QCOMPARE(defaults.objectForKey("FeedbackBadge"), QVariant("2"));
        QCOMPARE(defaults.objectForKey("pk_1"), QVariant("c2VjcmV0S2V5"));
        QCOMPARE(defaults.objectForKey("pk_2"), QVariant("c2VjcmV0U2VjcmV0"));
        QCOMPARE(defaults.objectForKey("show_santa"), QVariant(true));
        QCOMPARE(defaults.objectForKey("santa_uri"), QVariant("http://santa.example/"));
    }

    // Replies that are turned away change nothing.
    void refusedRepliesStoreNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // A complete reply, so in the two status rows the status alone is the reason for the
        // refusal.
        const QByteArray whole = QJsonDocument(message()).toJson();
        QTest::newRow("server error") << 500 << whole;
        QTest::newRow("not found") << 404 << whole;
        QTest::newRow("not json") << 200 << QByteArray("<html>maintenance</html>");
        // Valid JSON, but not an object.
        QTest::newRow("json array") << 200 << QByteArray("[1, 2]");
        QTest::newRow("empty") << 200 << QByteArray();
        QJsonObject disabled = message();
        disabled.insert("message_disabled", true);
        QTest::newRow("disabled") << 200 << QJsonDocument(disabled).toJson();
    }

    void refusedRepliesStoreNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // The old values differ from those in message(), so a reply stored by mistake would show.
        defaults.setObject("old", "FeedbackBadge");
        defaults.setObject("b2xk", "pk_1");
        m_status = QHttpServerResponse::StatusCode(status);
        checkRaw(body);
        QCOMPARE(defaults.objectForKey("FeedbackBadge"), QVariant("old"));
        QCOMPARE(defaults.objectForKey("pk_1"), QVariant("b2xk"));
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(m_heard.isEmpty());
    }

    void missingKeysStoreEmptyValues()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject("old", "FeedbackBadge");
        defaults.setObject("b2xk", "pk_1");
        // Unlike a refused reply, an accepted one without the keys overwrites the old values with
        // empty ones. Without show_frequency nothing is posted.
        check({{"show_to_pro", true}});
        QCOMPARE(defaults.objectForKey("FeedbackBadge"), QVariant(""));
        QCOMPARE(defaults.objectForKey("pk_1"), QVariant(""));
        QCOMPARE(defaults.objectForKey("show_santa"), QVariant(0));
        QVERIFY(m_heard.isEmpty());
    }

    // A text that the store cannot carry keeps the stored value; the rest of the reply is stored, and
    // everything reads back so after a restart.
    void textHoldingANulIsNotStored_data()
    {
        QTest::addColumn<QString>("replyKey");
        QTest::addColumn<QString>("storeKey");
        QTest::newRow("badge") << "feedback_badge"
                               << "FeedbackBadge";
        QTest::newRow("pk_1") << "pk_1"
                              << "pk_1";
        QTest::newRow("pk_2") << "pk_2"
                              << "pk_2";
        QTest::newRow("link") << "santa_uri"
                              << "santa_uri";
    }
    void textHoldingANulIsNotStored()
    {
        QFETCH(QString, replyKey);
        QFETCH(QString, storeKey);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject("old", storeKey);
        QJsonObject reply = message();
        // The NUL sits in the middle: a store that cut the text there would hold "a", which
        // differs from the expected "old".
        reply.insert(replyKey, QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        check(reply);
        // A write after the check followed by a reload shows that the file still takes and returns
        // values once the text was turned away.
        defaults.setInteger(2, "AppRuncount");
        defaults.reload();
        QVariantMap expected{{"FeedbackBadge", "2"},
                             {"pk_1", "c2VjcmV0S2V5"},
                             {"pk_2", "c2VjcmV0U2VjcmV0"},
                             {"santa_uri", "http://santa.example/"}};
        // Replaces one of the four expectations: in the badge row FeedbackBadge stays "old" while
        // the other three come from the reply.
        expected.insert(storeKey, "old");
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(defaults.objectForKey(it.key()), it.value());
        QCOMPARE(defaults.integerForKey("AppRuncount"), 2);
    }

    void failedRequestChangesNothing()
    {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setObject("old", "FeedbackBadge");
        // Takes effect although the screen already exists, so the address is read when a check
        // starts.
        BundleInfo::setOverride("StatusServiceURL", "http://127.0.0.1:1/");
        // Called directly, because checkRaw waits for a request at m_services and this one goes
        // elsewhere. The log line is the sign that the failure was handled.
        m_stage->screen->checkForUpdate();
        QTRY_VERIFY(m_log.contains("FAILED: 0"));
        QCOMPARE(defaults.objectForKey("FeedbackBadge"), QVariant("old"));
        QVERIFY(m_heard.isEmpty());
    }

    // Each alert form: its buttons, and the address each button opens.
    void alertLayouts_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("buttons");
        // The index of the button within the buttons column; an empty opened means that no address
        // may be opened.
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("opened");
        // The cancel button comes first, so confirm has index 1. With cancel hidden, as in the
        // third row, confirm moves to index 0.
        QTest::newRow("both, confirm") << QJsonObject{} << QStringList{"Later", "Show me"} << 1 << okAction;
        QTest::newRow("both, cancel")
            << QJsonObject{} << QStringList{"Later", "Show me"} << 0 << cancelAction;
        QTest::newRow("confirm only")
            << QJsonObject{{"hide_cancel", true}} << QStringList{"Show me"} << 0 << okAction;
        // An empty ok action removes the confirm button, and the remaining button opens nothing
        // although the reply still holds a cancel address.
        QTest::newRow("cancel only, no action")
            << QJsonObject{{"message_ok_action", ""}} << QStringList{"Later"} << 0 << QString();
        // Empty labels fall back to fixed texts and do not remove the buttons.
        QTest::newRow("default texts") << QJsonObject{{"message_ok", ""}, {"message_cancel", ""}}
                                       << QStringList{"Dismiss", "Okay"} << 1 << okAction;
        // An address with such a scheme keeps its button, but pressing it opens nothing.
        QTest::newRow("cancel address of another scheme")
            << QJsonObject{{"message_cancel_action", "file:///etc/passwd"}} << QStringList{"Later", "Show me"}
            << 0 << QString();
        QTest::newRow("confirm address of another scheme")
            << QJsonObject{{"message_ok_action", "javascript:alert(1)"}} << QStringList{"Later", "Show me"}
            << 1 << QString();
    }

    void alertLayouts()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QStringList, buttons);
        QFETCH(int, press);
        QFETCH(QString, opened);
        QJsonObject reply = message();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            reply.insert(it.key(), it.value());
        check(reply);
        AlertView *alert = AlertView::topAlert();
        QVERIFY(alert);
        QCOMPARE(alert, m_stage->screen->messageAlertView());
        QCOMPARE(alert->title(), QString("Forge Night"));
        QCOMPARE(alert->message(), QString("The deep forges open."));
        QCOMPARE(alert->buttonTitles(), buttons);
        QVERIFY(alert->pressButton(press));
        QTRY_VERIFY(AlertView::visibleAlerts().isEmpty());
        // Polled, since the address may be opened later than the alert disappears.
        QTRY_COMPARE(Application::sharedApplication().openedURLs(),
                     opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }

    void anActionTheDesktopCannotOpenIsToldInAnAlert_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("web page") << okAction << "Cannot Open Web Page";
        QTest::newRow("mail") << "mailto:forge@stoneholm.example"
                              << "Cannot Open E-Mail";
    }
    void anActionTheDesktopCannotOpenIsToldInAnAlert()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        Application::sharedApplication().setDesktopFailsToOpen(true);
        QJsonObject reply = message();
        reply.insert("message_ok_action", action);
        check(reply);
        // This name hides the function message() from here on, so the reply has to be built before
        // it.
        QPointer<AlertView> message = AlertView::topAlert();
        QVERIFY(message);
        QCOMPARE(message->buttonTitleAtIndex(1), QString("Show me"));
        QVERIFY(message->pressButton(1));
        // Waits until the first alert is destroyed, so that the one counted next is the alert
        // about the failure.
        QTRY_VERIFY(!message);
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), title);
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &m_stage->window);
    }

    void alertWithoutButtonsStaysUntilTheNextCheck()
    {
        QJsonObject reply = message();
        // No ok action removes confirm and hide_cancel removes cancel, which leaves no button to
        // close the alert with.
        reply.insert("message_ok_action", "");
        reply.insert("hide_cancel", true);
        check(reply);
        AlertView *alert = AlertView::topAlert();
        QVERIFY(alert);
        QVERIFY(alert->buttonTitles().isEmpty());
        // The next check may delete the alert, after which the plain pointer must not be used; the
        // QPointer then reads as null.
        const QPointer<AlertView> first(alert);
        // A disabled reply brings no alert of its own, so an empty list means that the earlier one
        // is closed.
        check(QJsonObject{{"message_disabled", true}});
        QVERIFY(!first || !first->isVisible());
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
    }

    // The next check closes the earlier alert as a dismissal: that opens its cancel address.
    void nextCheckDismissesTheEarlierAlert_data()
    {
        QTest::addColumn<bool>("hideCancel");
        QTest::newRow("with cancel button") << false;
        QTest::newRow("confirm only") << true;
    }

    void nextCheckDismissesTheEarlierAlert()
    {
        QFETCH(bool, hideCancel);
        QJsonObject reply = message();
        reply.insert("hide_cancel", hideCancel);
        check(reply);
        QVERIFY(AlertView::topAlert());
        check(QJsonObject{{"message_disabled", true}});
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        // The cancel address is opened once, even in the row whose alert has no cancel button.
        QCOMPARE(Application::sharedApplication().openedURLs(), QList<QUrl>{QUrl(cancelAction)});
    }

    void textsFromTheServiceStayPlain()
    {
        QJsonObject reply = message();
        reply.insert("message_title", "<b>Forge</b> Night");
        reply.insert("message_body", "Bring <i>ember basalt</i> & <a href='x'>copper</a>.");
        check(reply);
        AlertView *alert = AlertView::topAlert();
        QVERIFY(alert);
        QStringList texts;
        for (QLabel *label : alert->overlay()->findChildren<QLabel *>()) {
            // QLabel's default format guesses from the content and would render these texts as
            // markup.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            texts << label->text();
        }
        QVERIFY(texts.contains("<b>Forge</b> Night"));
        QVERIFY(texts.contains("Bring <i>ember basalt</i> & <a href='x'>copper</a>."));
    }

    void messageAlertScreenshot()
    {
        check(message());
        QVERIFY(AlertView::topAlert());
        // An earlier grab would catch the overlay with its graphics effect still applied.
        QTRY_VERIFY(!AlertView::topAlert()->overlay()->graphicsEffect());
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(m_stage->window.grab().save(TestEnvironment::buildDirectory() +
                                            "/screenshots/text_broadcast_alert.png"));
    }

private:
    void check(const QJsonObject &reply) { checkRaw(QJsonDocument(reply).toJson()); }
    // Runs one check and waits until its reply was handled.
    void checkRaw(const QByteArray &body)
    {
        // Set before the check starts, because the route handler reads it when the request comes
        // in.
        m_body = body;
        m_heard.clear();
        // A test may run several checks, so the wait is for one request more than before and not
        // for a fixed number.
        const int before = int(m_services->requestsTo("/tb/broadcast.php").size());
        m_stage->screen->checkForUpdate();
        QTRY_COMPARE(m_services->requestsTo("/tb/broadcast.php").size(), before + 1);
        // An arrived request is not yet a handled reply. The stack empties after that, and
        // processEvents then delivers what is still queued.
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ReferenceTestSupport::ListStage<CategoriesViewController>> m_stage;
    QByteArray m_body;
    QHttpServerResponse::StatusCode m_status = QHttpServerResponse::StatusCode::Ok;
    QObject m_observer;
    // Names of the notifications heard since the last check began.
    QStringList m_heard;
    QStringList m_log;
    Log::Sink m_previousSink;
};

// The alerts are widgets and need the application object that QTEST_MAIN creates. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_CategoriesViewControllerBroadcast)
#include "tst_CategoriesViewControllerBroadcast.moc"
