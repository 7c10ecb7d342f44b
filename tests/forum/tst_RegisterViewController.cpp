/*
 * Fills in and submits the forum's registration form and checks what is refused on the spot, what
 * is sent and what ends up stored. init() stores an older account and its password before each
 * test, so that a failed or abandoned registration can be seen to leave them alone. Stage puts the
 * form on the login's stack, and its submit() presses the form's button. The demo service's reply
 * setting outlives a test, so init() sets it back to normal. Log lines are collected during a
 * test, and cleanup() searches them for the password and address that were typed in.
 */
#include "forum/ForumAccount.h"
#include "forum/LoginViewController.h"
#include "forum/MembershipOptionsViewController.h"
#include "forum/RegisterViewController.h"
#include "kit/PWBaseViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/keychain/SecureStore.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "tests/support/ForumTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/ForumAccountService.h"

#include <QtTest>

#include <memory>

// Lets the enum travel through QVariant as a data column, for addColumn() and QFETCH.
Q_DECLARE_METATYPE(ForumAccountService::Reply)

using ForumTestSupport::storedFields;
using ForumTestSupport::storedPassword;

namespace {
// The registration as the login pushes it: on the login's stack, modal over a screen.
struct Stage
{
    // The window is a value member, so it is destroyed after the destructor's body has deleted the
    // presenter.
    Window window;
    PWBaseViewController *presenter = new PWBaseViewController;
    // QPointers turn null when their object is deleted, which lets a test watch the form go away
    // after it is popped.
    QPointer<NavigationController> stack = LoginViewController::loginViewController();
    QPointer<RegisterViewController> form = new RegisterViewController;

    Stage()
    {
        window.addSubview(presenter->view());
        presenter->view()->setGeometry(window.applicationFrame());
        window.makeKeyAndVisible();
        // Presenting and pushing run without animation, so the form is in place when the
        // constructor ends. Asking for its view at the end gets the text fields ready for fill().
        presenter->presentModalViewController(stack, false);
        stack->pushViewController(form, false);
        form->view();
    }
    ~Stage() { delete presenter; }

    void fill(const QString &name, const QString &address, const QString &password,
              const QString &confirmation)
    {
        form->username()->setText(name);
        form->email()->setText(address);
        form->password()->setText(password);
        form->confirmPassword()->setText(confirmation);
    }
    void submit() { form->navigationItem()->rightBarButtonItem()->trigger(); }
    MembershipOptionsViewController *tiers() const
    {
        // Gives null when the form is gone, when it presents nothing, or when something else is on
        // top, so a test can poll this until the tiers appear.
        auto *tiersStack = form ? qobject_cast<NavigationController *>(form->modalViewController()) : nullptr;
        return tiersStack ? qobject_cast<MembershipOptionsViewController *>(tiersStack->topViewController())
                          : nullptr;
    }
};

} // namespace

class tst_RegisterViewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    QStringList m_log;
    // The sink in use before init() put in its own; cleanup() hands it back near its end.
    Log::Sink m_previousSink;

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // The service and its request list are shared by the whole class, while answers() expects
        // exactly one registration in the list.
        m_services->clearRequests();
        m_log.clear();
        // The sink writes into this object's list, which init() has just emptied, so the lines
        // belong to the current test.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        ForumAccountService::setReply(*m_services, ForumAccountService::Reply::Normal);
        ForumTestSupport::useServices(*m_services);
        // An account from before, which only a confirmed registration may replace.
        QVERIFY(ForumAccount::store("Oldhand", "old@stoneholm.org", "400"));
        // The password store reports through a callback, perhaps later. Waiting for it makes sure
        // the old password is there before the test compares against it.
        bool written = false;
        ForumAccount::storePassword("old@stoneholm.org", "old-secret-1",
                                    [&](bool saved) { written = saved; });
        QTRY_VERIFY(written);
    }
    void cleanup()
    {
        ForumTestSupport::dismissAlerts();
        // Neither the password nor the address may appear in the log, whatever the outcome of the
        // registration. as_const keeps the loop from detaching the list.
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains("granite-vault-88") && !line.contains("slate@stoneholm.org"),
                     qPrintable(line));
        Log::setSink(m_previousSink);
        BundleInfo::reset();
        m_env.reset();
    }

    void weakPasswordList()
    {
        const QStringList &list = RegisterViewController::weakPasswords();
        // The set has as many entries as the list, so none occurs twice.
        QCOMPARE(list.size(), 15);
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 15);
        // Entries are kept in lower case because the form refuses weak passwords in capitals too,
        // as the "PASSWORD" row below shows.
        for (const QString &entry : list)
            QCOMPARE(entry, entry.toLower());
    }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // Tells whether both password fields are cleared afterwards. A weak password clears them;
        // a mismatch or a short password leaves the text to be corrected.
        QTest::addColumn<bool>("emptied");
        const QString weak = "Your password isn't very secure, please try a different one.";
        QTest::newRow("weak") << "sunshine"
                              << "sunshine" << weak << true;
        QTest::newRow("weak in capitals") << "PASSWORD"
                                          << "PASSWORD" << weak << true;
        QTest::newRow("digit run") << "12345678"
                                   << "12345678" << weak << true;
        QTest::newRow("mismatch: the weak test waits") << "qwerty"
                                                       << "qwertz"
                                                       << "The two passwords do not match\n"
                                                       << false;
        // Three characters against a minimum of six. The line break at the end belongs to the
        // expected message.
        QTest::newRow("too short") << "ab1"
                                   << "ab1"
                                   << "Password must be at least 6 characters long\n"
                                   << false;
    }

    void refusedBeforeSending()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(bool, emptied);
        Stage stage;
        stage.fill("Slatebeard", "slate@stoneholm.org", password, confirmation);
        stage.submit();
        // The alert is compared without waiting, since these checks need no answer from the
        // service. Its text reads title, message and button, joined by bars.
        QCOMPARE(ForumTestSupport::topAlert(), "Warning|" + message + "|Dismiss");
        QCOMPARE(stage.form->password()->text().isEmpty(), emptied);
        QCOMPARE(stage.form->confirmPassword()->text().isEmpty(), emptied);
        // A null registration() means that no request was even created.
        QVERIFY(!stage.form->registration());
        QVERIFY(m_services->requestsTo("/forum/users/add.json").isEmpty());
    }

    // What each answer leaves behind: only a confirmed account replaces the stored one.
    void answers_data()
    {
        QTest::addColumn<ForumAccountService::Reply>("reply");
        QTest::addColumn<QString>("name");
        // An empty alert marks the row that expects success; answers() chooses its branch by it.
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QVariantList>("stored");

        // The order is name, address, id, the same as in the call that stored the account in
        // init().
        const QVariantList old{"Oldhand", "old@stoneholm.org", "400"};
        QTest::newRow("confirmed") << ForumAccountService::Reply::Normal << "Slatebeard"
                                   << "" << QVariantList{"Slatebeard", "slate@stoneholm.org", "504"};
        // The service stays in its normal mode here; the name alone brings the refusal.
        QTest::newRow("name taken") << ForumAccountService::Reply::Normal << "Mossdelver"
                                    << "Warning|This user name is already taken.|Dismiss" << old;
        const QString unreadable = "Warning|The forum's answer could not be read, so your account was not "
                                   "stored. Please try again later.|Dismiss";
        // An error page and an answer without an id end alike: the same message, and the old
        // account stays.
        QTest::newRow("error page") << ForumAccountService::Reply::ServerError << "Slatebeard" << unreadable
                                    << old;
        QTest::newRow("no id") << ForumAccountService::Reply::WrongShape << "Slatebeard" << unreadable << old;
    }

    void answers()
    {
        QFETCH(ForumAccountService::Reply, reply);
        QFETCH(QString, name);
        QFETCH(QString, alert);
        QFETCH(QVariantList, stored);
        ForumAccountService::setReply(*m_services, reply);
        Stage stage;
        stage.fill(name, "slate@stoneholm.org", "granite-vault-88", "granite-vault-88");
        stage.submit();
        // The request exists as soon as submit() returns, so the input has passed the form's own
        // checks.
        QVERIFY(stage.form->registration());
        if (alert.isEmpty()) {
            QTRY_VERIFY(stage.tiers());
            QCOMPARE(stage.tiers()->navigationItem()->title(), QStringLiteral("Membership Options"));
            // These tiers have no left button, unlike those opened from the topics screen, which
            // offer Cancel there.
            QVERIFY(!stage.tiers()->navigationItem()->leftBarButtonItem());
            // The password is polled because its store finishes in its own time.
            QTRY_COMPARE(storedPassword(), QStringLiteral("granite-vault-88"));
        } else {
            QTRY_COMPARE(ForumTestSupport::topAlert(), alert);
            QVERIFY(!stage.tiers());
            QCOMPARE(storedPassword(), QStringLiteral("old-secret-1"));
        }
        // Compared in both branches, so a refusal that still overwrote the account would show up
        // here.
        QCOMPARE(storedFields(), stored);

        // Sent straight, with the credential and without the road's fields.
        const auto sent = m_services->requestsTo("/forum/users/add.json");
        // Guards the at(0) below and shows that one submit sends one request.
        QCOMPARE(sent.size(), 1);
        const QUrlQuery fields(QString::fromUtf8(sent.at(0).body));
        QCOMPARE(fields.queryItemValue("username"), name);
        QCOMPARE(fields.queryItemValue("udid"), fields.queryItemValue("device_serial"));
        QVERIFY(!fields.hasQueryItem("_l"));
    }

    void leavingCancelsTheRegistration()
    {
        auto stage = std::make_unique<Stage>();
        stage->fill("Slatebeard", "slate@stoneholm.org", "granite-vault-88", "granite-vault-88");
        stage->submit();
        // The request may be deleted together with the form, so it is watched through a QPointer;
        // gone and cancelled are both accepted below.
        QPointer<FormDataRequest> request = stage->form->registration();
        QVERIFY(request);
        stage->stack->popViewController(false);
        // The form is not expected to vanish inside popViewController(), hence the wait.
        QTRY_VERIFY(!stage->form);
        QVERIFY(!request || request->isCancelled());
        QCOMPARE(storedFields(), (QVariantList{"Oldhand", "old@stoneholm.org", "400"}));
        QCOMPARE(ForumTestSupport::topAlert(), QString());
    }

    void screenshot()
    {
        Stage stage;
        // Nothing is submitted; the picture shows the filled form.
        stage.fill("Slatebeard", "slate@stoneholm.org", "granite-vault-88", "granite-vault-88");
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum-registration.png"));
    }
};

QTEST_MAIN(tst_RegisterViewController)
#include "tst_RegisterViewController.moc"
