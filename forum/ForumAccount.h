#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The forum account kept on the device: user name, e-mail address and customer id in the
// user-defaults store, written together or not at all, and the password in the secure credential
// store, never anywhere else.
class ForumAccount final
{
public:
    ForumAccount() = delete;

    static inline const QString usernameKey = QStringLiteral("Username");
    static inline const QString emailAddressKey = QStringLiteral("EmailAddress");
    static inline const QString customerIDKey = QStringLiteral("CustomerID");
    // Where the password lies in the secure credential store.
    static inline const QString secretService = QStringLiteral("Stoneholm Lorebook Forum");
    static inline const QString secretAccount = QStringLiteral("forum-account");

    // Stores the three fields when each is a non-empty text; otherwise stores none and says so.
    static bool store(const QVariant &username, const QVariant &emailAddress, const QVariant &customerID);
    static QString storedEmailAddress();

    // Answers whether the password could be kept in the secure credential store.
    static void storePassword(const QString &password, std::function<void(bool saved)> done);
    // Keeps the password, telling the player when the store could not take it (the account
    // itself stands).
    static void keepPassword(const QString &password);
    // The stored password, or the empty text when none is stored or the store cannot be read.
    static void readPassword(QObject *context, std::function<void(const QString &password)> done);
    // The forum account screens' "Warning" alert.
    static void warn(const QString &message);
};
