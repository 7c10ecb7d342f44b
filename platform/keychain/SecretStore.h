#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The platform's secure credential store: the desktop's Secret Service, reached through qtkeychain.
// Every call answers later, on the main thread, and only while its context object lives. There is no
// plain-text fallback: a locked or missing store is reported as a failure and nothing is kept.
class SecretStore final
{
public:
    SecretStore() = delete;

    enum class Result { Found, NotFound, Failed };
    using ReadDone = std::function<void(Result result, const QString &secret)>;
    using WriteDone = std::function<void(bool ok)>;

    // Secrets are filed under the app's bundle identifier and the key.
    static void read(const QString &key, QObject *context, ReadDone done);
    static void write(const QString &key, const QString &secret, QObject *context, WriteDone done);
    // Removing a secret that is not there succeeds.
    static void remove(const QString &key, QObject *context, WriteDone done);
};
