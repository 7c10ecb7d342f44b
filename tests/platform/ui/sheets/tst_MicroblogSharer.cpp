/*
 * Runs a MicroblogSharer end to end against a demo server: login page, post, refusals, cancelling
 * and the alerts that follow. One server serves the whole run, while the environment, log capture,
 * window and stored token are renewed before each test. Two helpers carry a share to its end:
 * login() clicks through the authorise page, share() expects none and clicks nothing. The tests
 * then read the requests the server recorded and the alert on top. init() and cleanup() belong
 * together, since the log lines gathered between them are searched once the test is over.
 */
#include "kit/MicroblogSharerSetup.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/keychain/SecureStore.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/MicroblogSharer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/MicroblogService.h"

#include <QAbstractButton>
#include <QDir>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
const QUrl sharedLink("https://lorebook.stoneholm.example/news/1");
const QString title = QStringLiteral("Forge Night");

// The consumer key a recorded OAuth request was signed for.
QString consumerOf(const DemoServices::ReceivedRequest &request)
{
    const QByteArray header = request.header("Authorization");
    const qsizetype at = header.indexOf("oauth_consumer_key=\"");
    // The marker is 20 characters long, so the value starts at at + 20 and runs to the next quote:
    // oauth_consumer_key="abc", gives abc. Percent escapes are left as sent. Without the marker
    // indexOf() gives -1 and the result is a null string.
    return at < 0 ? QString() : QString::fromUtf8(header.mid(at + 20).split('"').first());
}
} // namespace

class tst_MicroblogSharer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        QVERIFY(m_services->listen(0));
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // wrongSecretIsRefusedByTheService() later overrides a single value and still counts on
        // reaching this server, so a second call has to add to these settings, not replace them.
        TestEnvironment::overrideSettings(m_services->settings());
        // The server outlives the tests; without this, checks such as "one post" would count the
        // traffic of earlier ones.
        m_services->clearRequests();
        m_log.clear();
        // The sink captures this object, so cleanup() has to put the former one back.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
        MicroblogSharerSetup::install();
        m_window = std::make_unique<Window>();
        m_window->makeKeyAndVisible();
        // A token left by an earlier test would let a share post without any login page, and
        // login() would then wait for a page that never comes.
        QVERIFY(forgetToken());
    }

    void cleanup()
    {
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        MicroblogSharer::setSetupHook({});
        m_window.reset();
        // Objects given to deleteLater() are destroyed here, while the sink and the environment
        // still stand, so whatever their destructors log is searched as well.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restored before the search, because a failing QVERIFY2 returns from cleanup() at once.
        Log::setSink(m_previousSink);
        // Neither the consumer pair nor a token ever reaches the log.
        for (const QString &line : std::as_const(m_log))
            for (const QString &secret :
                 {MicroblogService::appConsumerKey(), MicroblogService::appConsumerSecret(),
                  QString("oauth_token"), QString("as-"), QString("rs-")})
                QVERIFY2(!line.contains(secret), qPrintable(line));
        m_env.reset();
    }

    void firstShareLogsInThroughTheAuthorisePageThenPosts()
    {
        QVERIFY(login());
        const auto posts = m_services->requestsTo("/microblog/statuses/update.json");
        QCOMPARE(posts.size(), 1);
        // QUrlQuery does not turn a plus sign into a space, so the spaces of the status must
        // arrive as %20 for this to match.
        QCOMPARE(
            QUrlQuery(QString::fromUtf8(posts.first().body)).queryItemValue("status", QUrl::FullyDecoded),
            title + " " + sharedLink.toString());
        QCOMPARE(AlertView::topAlert()->message(), QString("Posted to the microblog."));

        // The token pair lives in the secret store, and the next share goes straight to the post.
        QString stored;
        // Starts at a value the test does not expect, so that Ok can only come from the callback.
        SecureStore::Status result = SecureStore::Status::Unavailable;
        bool done = false;
        // The answer comes through the callback, which may run after this call has returned;
        // result and stored mean something only once done is set.
        SecureStore::readPassword(MicroblogSharer::secretService(), MicroblogSharer::accessTokenKey(), this,
                                  [&](SecureStore::Status r, const QString &s) {
                                      result = r;
                                      stored = s;
                                      done = true;
                                  });
        QTRY_VERIFY(done);
        QCOMPARE(result, SecureStore::Status::Ok);
        QVERIFY(stored.startsWith("at-"));
        m_services->clearRequests();
        QCOMPARE(share(), true);
        // One request in all: neither a request token nor the authorise page was asked for, so the
        // stored token was used.
        QCOMPARE(m_services->requests().size(), 1);
        QCOMPARE(m_services->requests().first().path, QString("/microblog/statuses/update.json"));
    }

    // A pair delivered by the status service is the one used at the next share.
    void broadcastPairTakesOverAtTheNextShare()
    {
        QVERIFY(login());
        // Set only after login(), so that the stored token belongs to the built-in pair while the
        // next share signs with this one. Both halves are stored as Base64 text.
        UserDefaults::standardUserDefaults().setObject(
            QString::fromLatin1(MicroblogService::broadcastConsumerKey().toUtf8().toBase64()), "pk_1");
        UserDefaults::standardUserDefaults().setObject(
            QString::fromLatin1(MicroblogService::broadcastConsumerSecret().toUtf8().toBase64()), "pk_2");
        m_services->clearRequests();
        // The stored token was issued to the other consumer: refused, forgotten, then a new login.
        QCOMPARE(share(), false);
        QCOMPARE(consumerOf(m_services->requests().first()), MicroblogService::broadcastConsumerKey());
        // This also shows that the refused token was dropped: with it still stored no authorise
        // page would open and login() would return false.
        QVERIFY(login());
        QCOMPARE(consumerOf(m_services->requestsTo("/microblog/oauth/request_token").last()),
                 MicroblogService::broadcastConsumerKey());
    }

    void wrongSecretIsRefusedByTheService()
    {
        TestEnvironment::overrideSettings({{"MicroblogConsumerSecret", "not-the-secret"}});
        QCOMPARE(share(), false);
        // Only the secret is wrong, so there is a pair to sign with and the request does go out.
        // The service refuses the first step, and the login never gets as far as the authorise
        // page.
        QCOMPARE(m_services->requestsTo("/microblog/oauth/request_token").size(), 1);
        QVERIFY(m_services->requestsTo("/microblog/oauth/authorize").isEmpty());
        QCOMPARE(AlertView::topAlert()->message(), QString("Cannot log in to the microblog."));
    }

    void cannotPostWithoutAUsablePair_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("pk1");
        // The rows fail for different reasons: a delivered key that cannot be read as text, an
        // empty built-in key with none delivered, and a plain http host, where the built-in pair
        // itself is left alone.
        QTest::newRow("key that is no text") << QVariantMap() << "//79";
        QTest::newRow("no built-in key") << QVariantMap{{"MicroblogConsumerKey", ""}} << "";
        QTest::newRow("plain http elsewhere")
            << QVariantMap{{"MicroblogHost", "http://api.microblog.example"}} << "";
    }

    void cannotPostWithoutAUsablePair()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QString, pk1);
        TestEnvironment::overrideSettings(settings);
        UserDefaults::standardUserDefaults().setObject(pk1, "pk_1");
        // A row with a delivered key gets a secret beside it, so that the key alone is what makes
        // the pair unusable.
        UserDefaults::standardUserDefaults().setObject(pk1.isEmpty() ? "" : "YnJvYWRzZWNyZXQ=", "pk_2");
        QCOMPARE(share(), false);
        // The refusal comes before anything is sent, not as an answer from the service.
        QVERIFY(m_services->requests().isEmpty());
        QCOMPARE(AlertView::topAlert()->message(),
                 QString("This app cannot post to the microblog at the moment."));
    }

    void cancelledLoginPostsNothing()
    {
        auto *sharer = new MicroblogSharer;
        QSignalSpy finished(sharer, &MicroblogSharer::finished);
        sharer->share(sharedLink, title);
        QTRY_VERIFY(sharer->loginSheet());
        QTest::mouseClick(sharer->loginSheet()->findChild<QAbstractButton *>("cancelButton"), Qt::LeftButton);
        // There is no wait here: the click itself must emit finished, exactly once, before
        // mouseClick() returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // Unlike the failures, a cancelled login ends without an alert.
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(m_services->requestsTo("/microblog/statuses/update.json").isEmpty());
    }

    // Without a usable secret store there is no login: nothing is asked of the service, and the
    // alert says why.
    void lockedStoreMeansNoLogin()
    {
        SecureStore::setUnavailableForTesting(true);
        const bool posted = share();
        // The switch is static and outlives the test. It is turned back before the first check,
        // because a failing QCOMPARE returns and would leave the store locked for the tests that
        // follow.
        SecureStore::setUnavailableForTesting(false);
        QCOMPARE(posted, false);
        QVERIFY(m_services->requests().isEmpty());
        QCOMPARE(AlertView::topAlert()->message(),
                 QString("Cannot log in to the microblog: the secret store is locked or missing."));
    }

private:
    // Removing a token that is not there counts as done.
    bool forgetToken()
    {
        bool ok = false;
        bool done = false;
        SecureStore::deletePassword(MicroblogSharer::secretService(), MicroblogSharer::accessTokenKey(), this,
                                    [&](SecureStore::Status status) {
                                        ok = status != SecureStore::Status::Unavailable;
                                        done = true;
                                    });
        // qWaitFor() runs the event loop until the callback has come, for five seconds by default,
        // so a store that does not answer gives false instead of hanging init().
        return QTest::qWaitFor([&] { return done; }) && ok;
    }

    // One share without a stored token: the authorise page, "Allow", then the post.
    bool login()
    {
        auto *sharer = new MicroblogSharer;
        // Attached before share(), so that a signal sent during that call is not lost.
        QSignalSpy finished(sharer, &MicroblogSharer::finished);
        sharer->share(sharedLink, title);
        if (!QTest::qWaitFor([&] { return sharer->loginWebView() != nullptr; }))
            return false;
        WebView *page = sharer->loginWebView();
        // The web view exists before its page has loaded, so the script is asked again until the
        // button is there; the double negation turns the element or null into a plain boolean.
        if (!QTest::qWaitFor(
                [&] {
                    return WebTestSupport::evaluate(*page, "!!document.getElementById('allow')").toBool();
                },
                10000)) {
            qWarning() << "no authorise page";
            return false;
        }
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        m_window->grab().save(TestEnvironment::buildDirectory() + "/screenshots/microblog_login.png");
        WebTestSupport::evaluate(*page, "document.getElementById('allow').click()");
        // When the wait runs out, && stops before first() is called on an empty spy.
        return QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000) &&
               finished.first().first().toBool();
    }

    // One share; true when it posted.
    bool share()
    {
        // Old alerts go first, so that the topAlert() a caller reads afterwards belongs to this
        // share.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        auto *sharer = new MicroblogSharer;
        QSignalSpy finished(sharer, &MicroblogSharer::finished);
        sharer->share(sharedLink, title);
        // Nobody clicks in here: should a login page open, the wait ends after ten seconds and the
        // share counts as not posted.
        return QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000) &&
               finished.first().first().toBool();
    }

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Window> m_window;
    QStringList m_log;
    Log::Sink m_previousSink;
};

SLB_WEB_TEST_MAIN(tst_MicroblogSharer)
#include "tst_MicroblogSharer.moc"
