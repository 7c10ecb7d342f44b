#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The forum account kept on the device: user name, e-mail address and customer id in the
// user-defaults store, written together or not at all, and the password in the secure credential
// store, never anywhere else. The password is kept under the e-mail address it was typed for, so a
// password is only ever offered with its own account, even when keeping a newer one failed.
class ForumAccount final
{
public:
    ForumAccount() = delete;

    static inline const QString usernameKey = QStringLiteral("Username");
    static inline const QString emailAddressKey = QStringLiteral("EmailAddress");
    static inline const QString customerIDKey = QStringLiteral("CustomerID");
    // Where the passwords lie in the secure credential store, one per e-mail address.
    static inline const QString secretService = QStringLiteral("Stoneholm Lorebook Forum");
    // Earlier versions kept one password under this name for whichever account logged in last; it
    // cannot be told whose it is, so it is never offered, and it goes once a password is kept.
    static inline const QString legacySecretAccount = QStringLiteral("forum-account");

    // Stores the three fields when each is a non-empty text; otherwise stores none and says so.
    static bool store(const QVariant &username, const QVariant &emailAddress, const QVariant &customerID);
    static QString storedEmailAddress();

    // Answers whether the password could be kept for the address in the secure credential store.
    static void storePassword(const QString &emailAddress, const QString &password,
                              std::function<void(bool saved)> done);
    // Keeps the password for the stored account, telling the player when the store could not take
    // it (the account itself stands).
    static void keepPassword(const QString &password);
    // The password stored for the address, or the empty text when none is stored for it or the
    // store cannot be read.
    static void readPassword(const QString &emailAddress, QObject *context,
                             std::function<void(const QString &password)> done);
    // The forum account screens' "Warning" alert.
    static void warn(const QString &message);
};
