#pragma once

#include "kit/PWFormViewController.h"

#include <memory>

namespace Ui {
class LoginView;
}
class Button;
class NavigationController;

// The forum's login form: e-mail address and password, validated by the rules of its interface
// file and sent to the forum's login. A confirmed login keeps the account on the device (the
// password in the secure credential store), announces "kNotificationUserLoggedIn" and closes.
class LoginViewController final : public PWFormViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginViewController)

public:
    static inline const QString userLoggedInNotification = QStringLiteral("kNotificationUserLoggedIn");
    static inline const QString userRegisteredNotification = QStringLiteral("kNotificationUserRegistered");

    explicit LoginViewController(QObject *parent = nullptr);
    ~LoginViewController() override;

    // A new form as the root of a new navigation stack, for presenting modally.
    static NavigationController *loginViewController();
    static NavigationController *loginViewControllerNoWelcome();

    TextField *emailAddressText() const;
    TextField *passwordText() const;
    Button *registerButton() const;
    bool doNotWelcome() const { return m_doNotWelcome; }
    void setDoNotWelcome(bool doNotWelcome) { m_doNotWelcome = doNotWelcome; }

    // From a button (or nothing): validate and send. From the registered notification: fill the
    // fields from the stored account and log in half a second later.
    void loginPressed(QObject *sender);
    void loginFromStoredAccount();
    void cancelPressed();
    void registerPressed();

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void prefill();

    std::unique_ptr<Ui::LoginView> m_ui;
    bool m_doNotWelcome = false;
};
