/*
 * Drives the forum's login form through its bar buttons, mouse taps and notifications, and checks
 * what each outcome leaves behind: the alert on top, the stored account fields, the password in
 * the secret store and the count of login notifications. One demo service runs for the whole
 * class, while settings, passwords, counters and the log sink are set up anew around each test. A
 * Stage puts the form on screen, and a test that needs a second form lets the first go out of
 * scope, so the second can only draw on stored data. Replies and secrets arrive through callbacks,
 * hence the polling checks.
 */
#include "forum/ForumAccount.h"
#include "forum/LoginViewController.h"
#include "forum/RegisterViewController.h"
#include "kit/PWBaseViewController.h"
#include "kit/PWHTTPRequestStack.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/keychain/SecureStore.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "tests/support/BarButtonTap.h"
#include "tests/support/ForumTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/ForumAccountService.h"

#include <QApplication>
#include <QDirIterator>
#include <QtTest>

#include <memory>
#include <optional>

// QTest::addColumn and QFETCH find a column's type through Qt's meta-type system, so the enum is
// declared to it before refusalsStoreNothing_data() uses it as a column.
Q_DECLARE_METATYPE(ForumAccountService::Reply)

using ForumTestSupport::storedFields;
using ForumTestSupport::storedPassword;

namespace {
// With the Normal reply this pair logs in as Pebblewright with id 501. cleanup() searches the log
// for the address, the password and that id, so a changed value has to keep matching there and in
// the expected fields.
const QString email = QStringLiteral("pebble@stoneholm.org");
const QString secret = QStringLiteral("quarry-lantern-7");

// The login as the forum presents it: modal, in its own navigation stack, over a screen.
struct Stage
{
    Window window;
    PWBaseViewController *presenter = new PWBaseViewController;
    // Guarded pointers, because closing the modal may destroy both objects while the Stage still
    // stands; they then read as null instead of dangling.
    QPointer<NavigationController> stack;
    QPointer<LoginViewController> form;

    // The flag picks the factory, and with it whether a login ends in a welcome alert. The form is
    // taken from the top of the returned stack, so it would be null if another controller were
    // there.
    explicit Stage(bool welcome = true)
    {
        window.addSubview(presenter->view());
        presenter->view()->setGeometry(window.applicationFrame());
        window.makeKeyAndVisible();
        stack = welcome ? LoginViewController::loginViewController()
                        : LoginViewController::loginViewControllerNoWelcome();
        form = qobject_cast<LoginViewController *>(stack->topViewController());
        presenter->presentModalViewController(stack, false);
    }
    // A destructor's body runs before the members are destroyed, so the presenter goes while the
    // window still exists.
    ~Stage() { delete presenter; }

    // Sets the fields and triggers the button's action directly. No mouse event is involved, so it
    // works without an exposed window and also when something covers the button.
    void login(const QString &address, const QString &password)
    {
        form->emailAddressText()->setText(address);
        form->passwordText()->setText(password);
        form->navigationItem()->rightBarButtonItem()->trigger();
    }
    // A tap where "Login" is drawn, so whatever lies over the button takes it.
    void tapLogin() { QVERIFY(BarButtonTap::tap(window, form->navigationItem()->rightBarButtonItem())); }
};

// The two accounts of passwordStaysWithItsAccount(): ember is stored first, moss logs in
// afterwards.
const QString ember = QStringLiteral("ember@stoneholm.org");
const QString moss = QStringLiteral("moss@stoneholm.org");

// Writes straight into the secret store under the entry's name.
void writeSecret(const QString &entry, const QString &password)
{
    bool written = false;
    SecureStore::writePassword(
        ForumAccount::secretService, entry, password, nullptr,
        [&](SecureStore::Status status) { written = status == SecureStore::Status::Ok; });
    // The store answers through a callback, so the event loop has to turn until it arrives, for
    // ten seconds at most. Only an Ok status ends the wait; any other answer lets it time out and
    // fail the test.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(written, 10000); }();
}

// Turns the asynchronous read into a plain return value and drops the password, for tests that
// only ask whether an entry exists.
SecureStore::Status secretStatus(const QString &entry)
{
    // Empty means "no answer yet", which no Status value could express without being mistaken for
    // a real answer.
    std::optional<SecureStore::Status> answer;
    SecureStore::readPassword(ForumAccount::secretService, entry, nullptr,
                              [&](SecureStore::Status status, const QString &) { answer = status; });
    // The macro contains a bare return, which does not compile in a function with a result; the
    // lambda gives it a void function to leave.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000); }();
    // After a timeout the test has already failed, and Unavailable keeps the result from passing
    // for Ok or NotFound.
    return answer.value_or(SecureStore::Status::Unavailable);
}

// Deletes the entries these tests write, one after the other. The status is ignored because an
// entry is often not there. A test that keeps a password under another name has to add that name
// here, or the entry is not removed before the next test.
void forgetPasswords()
{
    for (const QString &entry : {ForumAccount::legacySecretAccount, email, ember, moss}) {
        bool done = false;
        SecureStore::deletePassword(ForumAccount::secretService, entry, nullptr,
                                    [&](SecureStore::Status) { done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
    }
}

// A grab of the field as drawn now, without a caret.
QImage drawn(QWidget *field)
{
    // Focus is taken from whichever widget holds it, not just from this field, so two grabs of one
    // field differ only by its content.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    return field->grab().toImage();
}

} // namespace

class tst_LoginViewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServices> m_services;
    // Replaced for each test and released last in cleanup(), after requests, probes and the log
    // sink are done with.
    std::unique_ptr<TestEnvironment> m_env;
    // Filled by the sink that init() installs and searched by cleanup().
    QStringList m_log;
    Log::Sink m_previousSink;
    // Counts userLoggedInNotification since the last init(); a successful login has to bring it to
    // exactly 1.
    int m_loggedIn = 0;
    QObject m_observer;

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        // Port 0 lets the system choose a free port, so tests take the address from baseUrl() and
        // never write a port down.
        QVERIFY(m_services->listen(0));
        // Registered once for the whole run. Doing it in init() could count a single post several
        // times.
        NotificationCenter::defaultCenter().addObserver(&m_observer,
                                                        LoginViewController::userLoggedInNotification,
                                                        [this](const Notification &) { ++m_loggedIn; });
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        forgetPasswords();
        m_log.clear();
        m_loggedIn = 0;
        // Installed after forgetPasswords() and the clearing, so the log holds only what comes
        // from here on.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        // The service outlives the tests, and refusalsStoreNothing() leaves it with another reply,
        // so the normal one is set each time.
        ForumAccountService::setReply(*m_services, ForumAccountService::Reply::Normal);
        ForumTestSupport::useServices(*m_services);
        RequestStackTestSupport::quieten();
    }
    void cleanup()
    {
        ForumTestSupport::dismissAlerts();
        // Repeated here because a failing check leaves a test before its own call, and the next
        // test's forgetPasswords() needs the store.
        SecureStore::setUnavailableForTesting(false);
        // Requests and probes are finished before the log is searched, so lines they write late
        // are searched as well.
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        // No line of the log carries the account's secrets.
        for (const QString &line : std::as_const(m_log)) {
            // The word boundaries let the id match only as a whole number: "id 501" fails the
            // test, while "1501" or "5012" in a port or a byte count does not.
            QVERIFY2(!line.contains(secret) && !line.contains(email) &&
                         !line.contains(QRegularExpression("\\b501\\b")),
                     qPrintable(line));
        }
        Log::setSink(m_previousSink);
        BundleInfo::reset();
        m_env.reset();
    }

    // Checks the form as built, then cancels it. The modal may leave after the trigger returns, so
    // its absence is polled.
    void buttonsAndSecureEntry()
    {
        Stage stage;
        QCOMPARE(stage.form->navigationItem()->title(), QStringLiteral("Login"));
        QCOMPARE(stage.form->navigationItem()->leftBarButtonItem()->title(), QStringLiteral("Cancel"));
        QCOMPARE(stage.form->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("Login"));
        QVERIFY(stage.form->passwordText()->isSecureTextEntry());
        QCOMPARE(stage.stack->navigationBar()->tintColor(), QColor(42, 30, 26));
        stage.form->navigationItem()->leftBarButtonItem()->trigger();
        QTRY_VERIFY(!stage.presenter->modalViewController());
    }

    // A confirmed login keeps the account, announces itself once, welcomes and closes; the next
    // form shows the account again.
    void successKeepsTheAccount()
    {
        // Planted so that the login has something to remove; further down the entry must read
        // NotFound.
        writeSecret(ForumAccount::legacySecretAccount, "left-by-an-earlier-version");
        {
            Stage stage;
            stage.login(email, secret);
            // topAlert() joins title, message and button with bars. The welcome has no message,
            // hence the two bars in a row.
            QTRY_COMPARE(ForumTestSupport::topAlert(),
                         QStringLiteral("Welcome back, Pebblewright!||Dismiss"));
            // Not polled: the login must have been announced by the time the welcome is visible.
            QCOMPARE(m_loggedIn, 1);
            // The order is user name, address, id, with the id kept as text.
            QCOMPARE(storedFields(), (QVariantList{"Pebblewright", email, "501"}));
            QTRY_VERIFY(!stage.presenter->modalViewController());
            // The password is written asynchronously, so it is polled. Once it can be read back,
            // the legacy entry has to be gone already, which the next check asks for without
            // waiting on a change.
            QTRY_COMPARE(storedPassword(), secret);
            QCOMPARE(secretStatus(ForumAccount::legacySecretAccount), SecureStore::Status::NotFound);
            // A login reply names the user, the address and the id, so the request stack must not
            // leave it in its cache.
            const QString cached = PWHTTPRequestStack::sharedPWHTTPRequestStack().getCachePathforURL(
                QUrl(m_services->baseUrl().toString() + "/forum/users/login.json"));
            QVERIFY(!QFile::exists(cached));
        }
        ForumTestSupport::dismissAlerts();
        Stage again;
        QCOMPARE(again.form->emailAddressText()->text(), email);
        // The address is there at once, but the password comes from the secret store's callback
        // and appears later.
        QTRY_COMPARE(again.form->passwordText()->text(), secret);
    }

    // The other factory changes only the welcome: the login is still announced once and the form
    // still closes, but no alert is up.
    void noWelcome()
    {
        Stage stage(false);
        stage.login(email, secret);
        QTRY_VERIFY(!stage.presenter->modalViewController());
        QCOMPARE(m_loggedIn, 1);
        QCOMPARE(ForumTestSupport::topAlert(), QString());
    }

    // The test sends the same wrong password in every row, so the reply mode and the address
    // decide the outcome. The first two alerts tell a wrong password from an unknown address; the
    // error page gets the form's general text.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<ForumAccountService::Reply>("reply");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("alert");

        QTest::newRow("wrong password") << ForumAccountService::Reply::Normal << email
                                        << "Warning|Wrong password for this account.|Dismiss";
        QTest::newRow("unknown address") << ForumAccountService::Reply::Normal << "nobody@stoneholm.org"
                                         << "Warning|No account uses this e-mail address.|Dismiss";
        QTest::newRow("error page") << ForumAccountService::Reply::ServerError << email
                                    << "Warning|The forum did not accept the login. Please check your e-mail "
                                       "address and password.|Dismiss";
        // A reply that reports success but carries no readable account counts as a refusal, since
        // there would be nothing to store.
        QTest::newRow("success without the account")
            << ForumAccountService::Reply::WrongShape << email
            << "Warning|The forum's answer could not be read, so you are not logged in. Please try again "
               "later.|Dismiss";
    }

    void refusalsStoreNothing()
    {
        QFETCH(ForumAccountService::Reply, reply);
        QFETCH(QString, address);
        QFETCH(QString, alert);
        ForumAccountService::setReply(*m_services, reply);
        Stage stage;
        stage.login(address, "not-the-password");
        QTRY_COMPARE(ForumTestSupport::topAlert(), alert);
        QCOMPARE(m_loggedIn, 0);
        // Invalid variants mean the keys were never written, which is stricter than finding them
        // empty.
        QCOMPARE(storedFields(), (QVariantList{QVariant(), QVariant(), QVariant()}));
        // The form stays open after a refusal, so the player can correct the entry.
        QVERIFY(stage.presenter->modalViewController());
        QCOMPARE(storedPassword(), QString());
    }

    // Taps while "Logging In" shows send nothing more; after a refusal the next tap sends again, and
    // one login welcomes once.
    void tapsWhileLoggingInSendNothingMore()
    {
        // This server holds each request until answerNext(), so the test decides how long "Logging
        // In" lasts.
        const std::unique_ptr<RawHttpServer> forum = ForumTestSupport::holdForum();
        Stage stage;
        // tapLogin() aims at the window as drawn, so the window has to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        stage.form->emailAddressText()->setText(email);
        stage.form->passwordText()->setText(secret);
        stage.tapLogin();
        // The further taps must fall while the first request is pending, so its arrival is
        // awaited.
        QTRY_COMPARE(forum->heldCount(), 1);
        stage.tapLogin();
        stage.tapLogin();
        ForumTestSupport::answerNext(
            *forum, ForumTestSupport::reply({{"status", "failure"}, {"message", "Try again."}}));
        QTRY_COMPARE(ForumTestSupport::topAlert(), QStringLiteral("Warning|Try again.|Dismiss"));
        // Three taps, one request: the second and third were swallowed.
        QCOMPARE(forum->receivedCount(), 1);
        // The alert could lie over the button and take the next tap.
        ForumTestSupport::dismissAlerts();

        stage.tapLogin();
        // heldCount() covers unanswered requests only, so it is 1 again although this is the
        // second request received.
        QTRY_COMPARE(forum->heldCount(), 1);
        stage.tapLogin();
        const QVariantMap user{{"username", "Pebblewright"}, {"email_address", email}, {"id", "501"}};
        ForumTestSupport::answerNext(
            *forum,
            ForumTestSupport::reply({{"status", "success"}, {"entity", QVariantMap{{"User", user}}}}));
        QTRY_VERIFY(!stage.presenter->modalViewController());
        // An empty stack means no request is still on its way, so the total below is final: one
        // refused and one accepted make 2.
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCOMPARE(forum->receivedCount(), 2);
        QCOMPARE(m_loggedIn, 1);
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(ForumTestSupport::topAlert(), QStringLiteral("Welcome back, Pebblewright!||Dismiss"));
    }

    // Both faults go into one alert, a line for each: "pebble@stoneholm" has no dot in its domain,
    // and the password is empty. Validation runs inside the trigger, so alert and request list are
    // checked without polling.
    void invalidFormSendsNothing()
    {
        Stage stage;
        stage.login("pebble@stoneholm", "");
        QCOMPARE(
            ForumTestSupport::topAlert(),
            QStringLiteral("Warning|Email address must be a valid email address\nPlease enter a value for "
                           "Password\n|Dismiss"));
        QVERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
    }

    void noReplyAsksToTryLater()
    {
        // Replaces the address that init() set through useServices(), and must come before the
        // login is sent. cleanup() resets it.
        BundleInfo::setOverride("ForumBaseURL", RequestStackTestSupport::deadAddress() + "/forum");
        Stage stage;
        stage.login(email, secret);
        QTRY_COMPARE(ForumTestSupport::topAlert(), QStringLiteral("Warning|Please try again later|Dismiss"));
        // The overlay may be gone or merely hidden; either way the form is no longer blocked.
        QVERIFY(!stage.form->hud() || !stage.form->hud()->isShowing());
        QCOMPARE(storedFields(), (QVariantList{QVariant(), QVariant(), QVariant()}));
    }

    // Without a usable secret store the login stands for this session; the password is kept
    // nowhere and the player is told.
    void lockedStoreKeepsNoPassword()
    {
        SecureStore::setUnavailableForTesting(true);
        // Without the welcome, the password warning is the alert to expect on top.
        Stage stage(false);
        stage.login(email, secret);
        QTRY_VERIFY(ForumTestSupport::topAlert().startsWith("Password not saved|"));
        QCOMPARE(m_loggedIn, 1);
        QCOMPARE(storedFields(), (QVariantList{"Pebblewright", email, "501"}));
        // Unlocked before reading, so an empty answer means that nothing was stored and not that
        // the store refused.
        SecureStore::setUnavailableForTesting(false);
        QCOMPARE(storedPassword(), QString());
        // Settings still held in memory would escape the search below, so they are written to disk
        // first.
        UserDefaults::standardUserDefaults().synchronize();
        QDirIterator files(m_env->root(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }

    // The registered notification fills the form from the stored account and logs in.
    void registeredAccountLogsIn()
    {
        QVERIFY(ForumAccount::store("Pebblewright", email, "501"));
        bool written = false;
        ForumAccount::storePassword(email, secret, [&](bool saved) { written = saved; });
        // The form takes its password from the store, so the write has to be complete before the
        // Stage exists.
        QTRY_VERIFY(written);
        Stage stage(false);
        // Typed text that differs from the stored address shows that the notification overwrites
        // the field.
        stage.form->emailAddressText()->setText("typed@stoneholm.org");
        NotificationCenter::defaultCenter().postNotification(LoginViewController::userRegisteredNotification);
        // Checked straight after the post, so the form has to react within the call; only the
        // reply is waited for.
        QCOMPARE(stage.form->emailAddressText()->text(), email);
        QVERIFY(stage.form->hud());
        QTRY_VERIFY(!stage.presenter->modalViewController());
        QCOMPARE(m_loggedIn, 1);
    }

    // A password is only offered with the account it was kept for: after a login as another account
    // whose password the secret store refused, the next form shows that account and no password,
    // and no later login sends the first account's password.
    void passwordStaysWithItsAccount_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("kept for the account") << ember;
        QTest::newRow("kept by an earlier version") << ForumAccount::legacySecretAccount;
    }
    void passwordStaysWithItsAccount()
    {
        QFETCH(QString, entry);
        const QString emberPassword = QStringLiteral("ember-anvil-9");
        QVERIFY(ForumAccount::store("Emberquill", ember, "503"));
        // Written while the store still works. It is then locked for moss's login, which replaces
        // the account fields but cannot replace the password, leaving ember's entry behind.
        writeSecret(entry, emberPassword);
        {
            SecureStore::setUnavailableForTesting(true);
            Stage stage(false);
            stage.login(moss, "deepcave-moss-22");
            QTRY_VERIFY(ForumTestSupport::topAlert().startsWith("Password not saved|"));
            QTRY_VERIFY(!stage.presenter->modalViewController());
            SecureStore::setUnavailableForTesting(false);
        }
        ForumTestSupport::dismissAlerts();

        Stage next(false);
        QVERIFY(QTest::qWaitForWindowExposed(&next.window));
        // Answered after the form's own read of the secret store.
        const QString keptForMoss = storedPassword(moss);
        TextField *address = next.form->emailAddressText();
        TextField *password = next.form->passwordText();
        // Both fields are grabbed before the test touches them; the same fields are later set to
        // the expected content and grabbed again as the reference.
        const QImage shownAddress = drawn(address);
        const QImage shownPassword = drawn(password);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(next.window.grab().save(folder + "/forum-login-other-account.png"));
        address->setText(moss);
        password->clear();
        // Comparing pictures tests what the player sees: moss's address, and a password field
        // drawn just like a cleared one.
        QCOMPARE(shownAddress, drawn(address));
        QCOMPARE(shownPassword, drawn(password));
        QCOMPARE(keptForMoss, QString());

        // Drops moss's first login, so the loop below sees only what is sent from here on.
        m_services->clearRequests();
        next.form->navigationItem()->rightBarButtonItem()->trigger();
        ForumTestSupport::dismissAlerts();
        // The second way to log in, from the stored account. The alert of the button press was
        // dismissed, so the one awaited next belongs to this attempt.
        NotificationCenter::defaultCenter().postNotification(LoginViewController::userRegisteredNotification);
        QTRY_COMPARE(ForumTestSupport::topAlert(),
                     QStringLiteral("Warning|Please enter a value for Password\n|Dismiss"));
        // The bodies are form-encoded, so the password is decoded before the search. No request at
        // all passes too.
        for (const DemoServices::ReceivedRequest &sent : m_services->requestsTo("/forum/users/login.json"))
            QVERIFY(!QUrlQuery(QString::fromUtf8(sent.body))
                         .queryItemValue("password", QUrl::FullyDecoded)
                         .contains(emberPassword));
        // Still 1 from moss's login; neither later attempt got through.
        QCOMPARE(m_loggedIn, 1);
    }

    void registerPushesTheRegistration()
    {
        Stage stage;
        QTest::mouseClick(stage.form->registerButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<RegisterViewController *>(stage.stack->topViewController()));
    }

    void screenshot()
    {
        Stage stage;
        stage.form->emailAddressText()->setText(email);
        stage.form->passwordText()->setText(secret);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        // save() does not create folders, and mkpath() also succeeds when the folder is already
        // there.
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum-login.png"));
    }
};

// Creates the application object that widgets need, then runs the private slots in the order they
// are declared.
QTEST_MAIN(tst_LoginViewController)
#include "tst_LoginViewController.moc"
