#include "forum/RegisterViewController.h"

#include "forum/ForumAccount.h"
#include "forum/MembershipOptionsViewController.h"
#include "forum/PWForumService.h"
#include "kit/KeyPath.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/net/FormDataRequest.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"

#include "ui_RegisterView.h"

RegisterViewController::RegisterViewController(QObject *parent) : PWFormViewController(parent) {}

// A registration still under way is dropped with its screen: nothing of it reaches the player.
RegisterViewController::~RegisterViewController()
{
    // A QPointer becomes null when its request is deleted, so a request that has already been
    // released is not touched here.
    if (m_registration) {
        m_registration->cancel();
        m_registration->deleteLater();
    }
}

// The entries have to stay in lower case, because registerDetails lowers the typed password before
// it looks it up; an entry with a capital letter would never match.
const QStringList &RegisterViewController::weakPasswords()
{
    static const QStringList list{"123",    "1234",     "12345",  "123456",   "12345678",
                                  "121212", "password", "passwd", "test",     "testing",
                                  "qwerty", "dragon",   "monkey", "sunshine", "fuckyou"};
    return list;
}

void RegisterViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::RegisterView>();
    m_ui->setupUi(view);
    setView(view);
}

TextField *RegisterViewController::username() const
{
    return m_ui ? m_ui->username : nullptr;
}

TextField *RegisterViewController::email() const
{
    return m_ui ? m_ui->email : nullptr;
}

TextField *RegisterViewController::password() const
{
    return m_ui ? m_ui->password : nullptr;
}

TextField *RegisterViewController::confirmPassword() const
{
    return m_ui ? m_ui->confirmPassword : nullptr;
}

void RegisterViewController::viewDidLoad()
{
    // Both settings come before the base class's viewDidLoad, so they are in place when it runs.
    setEdgeInsets(QMargins(0, 0, 0, 10));
    setDisableBackground(true);
    PWFormViewController::viewDidLoad();
    navigationItem()->setTitle(QStringLiteral("Register"));
    auto *submit =
        new BarButtonItem(QStringLiteral("Register"), BarButtonItem::Style::Done, navigationItem());
    connect(submit, &BarButtonItem::triggered, this, &RegisterViewController::registerDetails);
    navigationItem()->setRightBarButtonItem(submit);
}

bool RegisterViewController::comparePasswords(TextField *) const
{
    // Needs the loaded view: m_ui is read here without the null check the field getters have. The
    // field passed in is ignored, since the rule concerns both password fields together.
    return m_ui->password->text() == m_ui->confirmPassword->text();
}

void RegisterViewController::registerDetails()
{
    // A second press does nothing while a request is alive. Both answer handlers call deleteLater
    // on the request, which empties m_registration again and allows another attempt.
    if (m_registration)
        return;
    QString messages = validateForm();
    // Looked up only when the form's own rules pass, so those messages come first. Whole entries
    // are compared: "PassWord" becomes "password" and is refused, while "password1" is not in the
    // list.
    if (messages.isEmpty() && weakPasswords().contains(m_ui->password->text().toLower())) {
        m_ui->password->clear();
        m_ui->confirmPassword->clear();
        m_ui->password->becomeFirstResponder();
        messages = QStringLiteral("Your password isn't very secure, please try a different one.");
    }
    // Messages from the form rules and from the password list both end here, before a HUD is shown
    // or a request is made.
    if (!messages.isEmpty()) {
        ForumAccount::warn(messages);
        return;
    }
    showHudOnWindow(QStringLiteral("Registering"));
    auto *request =
        new FormDataRequest(QUrl(PWForumService::baseAddress() + QStringLiteral("/users/add.json")));
    PWForumService::addCredential(request);
    request->addPostValue(m_ui->username->text(), QStringLiteral("username"));
    request->addPostValue(m_ui->password->text(), QStringLiteral("password"));
    request->addPostValue(m_ui->email->text(), QStringLiteral("email_address"));
    request->addPostValue(Device::identifier(), QStringLiteral("udid"));
    request->addPostValue(Device::identifier(), QStringLiteral("device_serial"));
    request->setDelegate(this);
    // Remembered before the start, so that a second press and the destructor can find the running
    // request.
    m_registration = request;
    request->startAsynchronous();
}

void RegisterViewController::cancel()
{
    dismissModalViewController(true);
}

// Only a JSON object that is no refusal and names the new account (user name, e-mail address and a
// non-empty id, all texts) is a success; anything else leaves the stored account as it was.
void RegisterViewController::requestFinished(HttpRequest *request)
{
    hideHud();
    // Deletion waits for the event loop, because the request's data is still read below and the
    // request may still be in the middle of calling this method.
    request->deleteLater();
    const QVariant parsed = JSONReader::parse(request->responseData());
    const QVariantMap reply = parsed.toMap();
    // The refusal is looked for first, as it can carry the forum's own explanation; a fixed
    // sentence stands in when that text is empty.
    if (KeyPath::objectForKeyPath(reply, QStringLiteral("data/user/status")).toString() ==
        QLatin1String("failure")) {
        const QString message = KeyPath::text(reply, QStringLiteral("data/user/message"));
        ForumAccount::warn(message.isEmpty() ? QStringLiteral("The forum did not accept the registration.")
                                             : message);
        return;
    }
    // An answer that is not an object, such as a JSON array, stops at the type test, so store is
    // not called for it.
    if (parsed.typeId() != QMetaType::QVariantMap ||
        !ForumAccount::store(
            KeyPath::objectForKeyPath(reply, QStringLiteral("data/user/entity/User/username")),
            KeyPath::objectForKeyPath(reply, QStringLiteral("data/user/entity/User/email_address")),
            KeyPath::objectForKeyPath(reply, QStringLiteral("data/user/id")))) {
        ForumAccount::warn(
            QStringLiteral("The forum's answer could not be read, so your account was not stored. Please try "
                           "again later."));
        return;
    }
    // Reached only once the account has been stored, so no password is kept for a registration
    // that failed.
    ForumAccount::keepPassword(m_ui->password->text());
    presentModalViewController(new MembershipOptionsViewController, ModalWrap::WithNavigationController,
                               QStringLiteral("Membership Options"), QString());
}

// Releasing the request empties m_registration, so the player can press Register again with the
// form still filled in.
void RegisterViewController::requestFailed(HttpRequest *request)
{
    Log::write(QStringLiteral("Failed, response %1").arg(request->responseStatusCode()));
    hideHud();
    request->deleteLater();
}
