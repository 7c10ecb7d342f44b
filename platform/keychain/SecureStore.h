#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The platform's secure credential store: secrets kept by the desktop's secret service (over
// D-Bus), under a service name and an account. Every call is asynchronous and answers on the main
// thread, and never while the context object is gone. There is no plain-text fallback: when the
// store is locked or absent, the answer says so and nothing is written anywhere else.
class SecureStore final
{
public:
    SecureStore() = delete;

    enum class Status { Ok, NotFound, Unavailable };

    using ReadHandler = std::function<void(Status, const QString &secret)>;
    using WriteHandler = std::function<void(Status)>;

    static void readPassword(const QString &service, const QString &account, QObject *context,
                             ReadHandler handler);
    static void writePassword(const QString &service, const QString &account, const QString &password,
                              QObject *context, WriteHandler handler);
    static void deletePassword(const QString &service, const QString &account, QObject *context,
                               WriteHandler handler);

    // For tests of what the app does without a store: while on, every call answers Unavailable
    // and touches nothing.
    static void setUnavailableForTesting(bool unavailable);
};
