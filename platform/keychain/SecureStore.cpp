/*
 * Reads, writes and deletes secrets through qtkeychain jobs and reduces their errors to three
 * statuses. Each public call first checks the shared s_unavailable flag: when it is set,
 * answerLater delivers Unavailable from the event loop, otherwise run configures and starts a job
 * whose result passes through statusOf. Both paths apply the same context rule, so a handler
 * behaves alike in either.
 */
#include "platform/keychain/SecureStore.h"

#include "platform/foundation/Log.h"

#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
bool s_unavailable = false;

// Only a missing entry keeps a status of its own; the other errors, such as a locked store or a
// refused request, become Unavailable and are logged.
SecureStore::Status statusOf(const QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return SecureStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return SecureStore::Status::NotFound;
    default:
        // The reason only, never the secret or the account.
        Log::write(
            QStringLiteral("[SecureStore] The secret store is not available: %1").arg(job->errorString()));
        return SecureStore::Status::Unavailable;
    }
}

// Runs the job and hands its outcome to the handler, unless the context has gone by then.
template <typename JobType, typename Handler>
void run(JobType *job, const QString &account, QObject *context, Handler onFinished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    // The guard is null both when no context was given and when it has been destroyed. The raw
    // pointer, compared but never dereferenced, tells the two apart: without a context the handler
    // still runs, with a destroyed one it does not.
    QPointer<QObject> guard(context);
    QObject::connect(job, &QKeychain::Job::finished, job, [guard, context, onFinished](QKeychain::Job *done) {
        if (guard || !context)
            onFinished(static_cast<JobType *>(done));
    });
    job->start();
}

// The unavailable answer still comes later, as a real one would.
void answerLater(QObject *context, std::function<void()> answer)
{
    QPointer<QObject> guard(context);
    // A zero timer fires only once control is back in the event loop, so the handler never runs
    // inside the caller's own call.
    QTimer::singleShot(0, [guard, context, answer] {
        if (guard || !context)
            answer();
    });
}
} // namespace

void SecureStore::setUnavailableForTesting(bool unavailable)
{
    s_unavailable = unavailable;
}

void SecureStore::readPassword(const QString &service, const QString &account, QObject *context,
                               ReadHandler handler)
{
    if (s_unavailable) {
        answerLater(context, [handler] { handler(Status::Unavailable, QString()); });
        return;
    }
    run(new QKeychain::ReadPasswordJob(service), account, context,
        [handler](QKeychain::ReadPasswordJob *job) {
            const Status status = statusOf(job);
            handler(status, status == Status::Ok ? job->textData() : QString());
        });
}

void SecureStore::writePassword(const QString &service, const QString &account, const QString &password,
                                QObject *context, WriteHandler handler)
{
    if (s_unavailable) {
        answerLater(context, [handler] { handler(Status::Unavailable); });
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(service);
    // The text has to be set before run, which starts the job.
    job->setTextData(password);
    run(job, account, context, [handler](QKeychain::WritePasswordJob *done) { handler(statusOf(done)); });
}

void SecureStore::deletePassword(const QString &service, const QString &account, QObject *context,
                                 WriteHandler handler)
{
    if (s_unavailable) {
        answerLater(context, [handler] { handler(Status::Unavailable); });
        return;
    }
    run(new QKeychain::DeletePasswordJob(service), account, context,
        [handler](QKeychain::DeletePasswordJob *done) { handler(statusOf(done)); });
}
