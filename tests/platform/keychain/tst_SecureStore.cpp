/*
 * Drives the password store through its callbacks: writing, replacing, reading, deleting, a
 * receiver that goes away and a store that is unavailable. The helpers write() and read() make the
 * asynchronous calls look like plain ones by running the event loop until the callback has filled
 * an Outcome. One TestEnvironment serves the whole run, so the tests keep apart by using different
 * account names.
 */
#include "platform/keychain/SecureStore.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QString service = QStringLiteral("Stoneholm Lorebook Tests");

struct Outcome
{
    bool done = false;
    // Starts as a failure, so that a call without an answer cannot pass for Ok.
    SecureStore::Status status = SecureStore::Status::Unavailable;
    QString secret;
};
} // namespace

class tst_SecureStore : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

    static Outcome write(const QString &account, const QString &password)
    {
        Outcome outcome;
        SecureStore::writePassword(service, account, password, nullptr,
                                   [&outcome](SecureStore::Status status) {
                                       outcome.status = status;
                                       outcome.done = true;
                                   });
        // On a timeout the macro leaves its function with a bare return, which a function
        // returning Outcome does not allow. The lambda takes that return instead.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, 10000); }();
        return outcome;
    }
    static Outcome read(const QString &account)
    {
        Outcome outcome;
        SecureStore::readPassword(service, account, nullptr,
                                  [&outcome](SecureStore::Status status, const QString &secret) {
                                      outcome.status = status;
                                      outcome.secret = secret;
                                      outcome.done = true;
                                  });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, 10000); }();
        return outcome;
    }

private slots:
    void keepsReadsAndForgets()
    {
        const QString account = QStringLiteral("keeper@granite.org");
        QCOMPARE(write(account, "first secret").status, SecureStore::Status::Ok);
        // The second write to the same account must replace the first secret, not fail as a
        // duplicate.
        QCOMPARE(write(account, "quarry-lantern 7").status, SecureStore::Status::Ok);
        const Outcome stored = read(account);
        QCOMPARE(stored.status, SecureStore::Status::Ok);
        QCOMPARE(stored.secret, QStringLiteral("quarry-lantern 7"));

        bool deleted = false;
        SecureStore::deletePassword(service, account, nullptr, [&deleted](SecureStore::Status status) {
            QCOMPARE(status, SecureStore::Status::Ok);
            deleted = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(deleted, 10000);
        const Outcome gone = read(account);
        QCOMPARE(gone.status, SecureStore::Status::NotFound);
        QCOMPARE(gone.secret, QString());
    }

    void noAnswerReachesAContextThatWent()
    {
        bool answered = false;
        auto *context = new QObject;
        SecureStore::readPassword(service, "nobody", context,
                                  [&answered](SecureStore::Status, const QString &) { answered = true; });
        // No event loop runs between the call and this delete, so the context is gone before a
        // queued answer could be delivered.
        delete context;
        // A later call on the same store answers, so the first one has had its turn by then.
        QCOMPARE(read("nobody").status, SecureStore::Status::NotFound);
        QVERIFY(!answered);
    }

    void unavailableStoreWritesNothing()
    {
        SecureStore::setUnavailableForTesting(true);
        QCOMPARE(write("absent@granite.org", "secret").status, SecureStore::Status::Unavailable);
        QCOMPARE(read("absent@granite.org").status, SecureStore::Status::Unavailable);
        // The switch affects the store as a whole, so it is turned back before the last read.
        // NotFound then shows that the refused write left nothing behind.
        SecureStore::setUnavailableForTesting(false);
        QCOMPARE(read("absent@granite.org").status, SecureStore::Status::NotFound);
    }
};

QTEST_MAIN(tst_SecureStore)
#include "tst_SecureStore.moc"
