/*
 * Runs each read, write or removal of a secret as a one-shot qtkeychain job. The public calls
 * build their job with makeJob, connect its finished signal to a lambda that translates the
 * outcome, and only then start it. The context object is the receiver of that connection, so
 * destroying it drops the callback while the job itself runs on.
 */
#include "platform/keychain/SecretStore.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"

#include <qt6keychain/keychain.h>

namespace {
QString service()
{
    // The service name is part of where a secret is filed, so a changed identifier no longer finds
    // entries stored under the old one.
    const QString identifier = BundleInfo::bundleIdentifier();
    return identifier.isEmpty() ? QStringLiteral("stoneholm-lorebook") : identifier;
}

template <class Job> Job *makeJob(const QString &key)
{
    auto *job = new Job(service());
    // Nobody else owns the job: it deletes itself after finished, so its pointer must not be kept
    // beyond the callback.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// The error text names the store's trouble, never the secret.
void logFailure(const char *what, const QString &key, const QKeychain::Job *job)
{
    Log::write(QStringLiteral("[SecretStore] %1 %2 failed: %3")
                   .arg(QString::fromLatin1(what), key, job->errorString()));
}
} // namespace

void SecretStore::read(const QString &key, QObject *context, ReadDone done)
{
    auto *job = makeJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [key, done](QKeychain::Job *finished) {
        auto *reading = static_cast<QKeychain::ReadPasswordJob *>(finished);
        // A missing entry is an ordinary answer and is not logged; other errors are, so callers
        // can tell "nothing stored" from "could not look".
        if (reading->error() == QKeychain::NoError)
            done(Result::Found, reading->textData());
        else if (reading->error() == QKeychain::EntryNotFound)
            done(Result::NotFound, QString());
        else {
            logFailure("reading", key, reading);
            done(Result::Failed, QString());
        }
    });
    job->start();
}

void SecretStore::write(const QString &key, const QString &secret, QObject *context, WriteDone done)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, context, [key, done](QKeychain::Job *finished) {
        const bool ok = finished->error() == QKeychain::NoError;
        if (!ok)
            logFailure("writing", key, finished);
        done(ok);
    });
    job->start();
}

void SecretStore::remove(const QString &key, QObject *context, WriteDone done)
{
    auto *job = makeJob<QKeychain::DeletePasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [key, done](QKeychain::Job *finished) {
        // With no entry the wanted state already holds, so a repeated removal also reports true.
        const bool ok =
            finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound;
        if (!ok)
            logFailure("removing", key, finished);
        done(ok);
    });
    job->start();
}
