/*
 * Keeps the account's three text fields in the user defaults and its password in the secure store,
 * where the e-mail address serves as the account name. The address links the two halves:
 * keepPassword() reads it back from the defaults, so store() has to succeed first. Password calls
 * answer through a callback, and an empty address is answered at once without touching the secure
 * store.
 */
#include "forum/ForumAccount.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/keychain/SecureStore.h"
#include "platform/ui/sheets/AlertView.h"

namespace {
// The type is checked as well as the content: the text "42" passes, while the number 42 is
// refused.
bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString && !value.toString().isEmpty();
}
} // namespace

bool ForumAccount::store(const QVariant &username, const QVariant &emailAddress, const QVariant &customerID)
{
    // All three are checked before the first write, so a refused call leaves the previous account
    // whole.
    if (!isText(username) || !isText(emailAddress) || !isText(customerID))
        return false;
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    defaults.setObject(username, usernameKey);
    defaults.setObject(emailAddress, emailAddressKey);
    defaults.setObject(customerID, customerIDKey);
    return true;
}

QString ForumAccount::storedEmailAddress()
{
    const QVariant stored = UserDefaults::standardUserDefaults().objectForKey(emailAddressKey);
    // A missing or non-text entry reads as the empty address, which both password calls turn away.
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

void ForumAccount::storePassword(const QString &emailAddress, const QString &password,
                                 std::function<void(bool saved)> done)
{
    if (emailAddress.isEmpty()) {
        done(false);
        return;
    }
    SecureStore::writePassword(
        secretService, emailAddress, password, nullptr,
        [done](SecureStore::Status status) { done(status == SecureStore::Status::Ok); });
}

void ForumAccount::readPassword(const QString &emailAddress, QObject *context,
                                std::function<void(const QString &password)> done)
{
    if (emailAddress.isEmpty()) {
        done(QString());
        return;
    }
    SecureStore::readPassword(secretService, emailAddress, context,
                              [done](SecureStore::Status, const QString &password) { done(password); });
}

void ForumAccount::keepPassword(const QString &password)
{
    storePassword(storedEmailAddress(), password, [](bool saved) {
        if (saved) {
            // Runs only after a successful write, so a failed one leaves the old entry in place;
            // the outcome of the deletion is ignored.
            SecureStore::deletePassword(secretService, legacySecretAccount, nullptr,
                                        [](SecureStore::Status) {});
            return;
        }
        auto *alert =
            new AlertView(QStringLiteral("Password not saved"),
                          QStringLiteral("Your password could not be kept in the desktop's secret store, "
                                         "so you will need to type it again next time."),
                          nullptr, QStringLiteral("Dismiss"));
        alert->show();
    });
}

void ForumAccount::warn(const QString &message)
{
    auto *alert = new AlertView(QStringLiteral("Warning"), message, nullptr, QStringLiteral("Dismiss"));
    alert->show();
}
