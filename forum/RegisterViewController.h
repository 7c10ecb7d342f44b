#pragma once

#include "kit/PWFormViewController.h"
#include "platform/net/FormDataRequest.h"

#include <QPointer>
#include <QStringList>

#include <memory>

namespace Ui {
class RegisterView;
}

// The form on which a player creates a forum account: user name, e-mail address, password and its
// confirmation. Well-known weak passwords are refused; the registration goes straight to the HTTP
// client, and a confirmed account is kept on the device before the membership tiers open.
class RegisterViewController final : public PWFormViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterViewController)

public:
    explicit RegisterViewController(QObject *parent = nullptr);
    ~RegisterViewController() override;

    // Fifteen well-known weak passwords, in lower case.
    static const QStringList &weakPasswords();

    TextField *username() const;
    TextField *email() const;
    TextField *password() const;
    TextField *confirmPassword() const;
    // The registration under way, if any.
    FormDataRequest *registration() const { return m_registration; }

    // The rule of the confirmation field.
    Q_INVOKABLE bool comparePasswords(TextField *field) const;
    void registerDetails();
    void cancel();

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::RegisterView> m_ui;
    QPointer<FormDataRequest> m_registration;
};
