/*
 * Runs the login form from filling its fields to keeping the confirmed account. viewDidLoad()
 * wires the buttons and prefills from ForumAccount; loginPressed() validates and sends, and
 * requestFinished() judges the reply, stores the account, then announces it and closes. A
 * registration notice enters the same path through loginFromStoredAccount(), which refills the
 * fields and calls loginPressed() after a delay. The views exist only once loadView() has run.
 */
#include "forum/LoginViewController.h"

#include "forum/ForumAccount.h"
#include "forum/PWForumService.h"
#include "forum/RegisterViewController.h"
#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/JSONReader.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/kernel/StretchableImage.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"

#include "ui_LoginView.h"

namespace {
// Names the pending delayed login; the destructor cancels by this same key, so both uses must
// match.
const QString delayedLogin = QStringLiteral("loginPressed");

NavigationController *newStack(bool doNotWelcome)
{
    auto *form = new LoginViewController;
    // Set before the form is handed out, since requestFinished() reads it only after a confirmed
    // login.
    form->setDoNotWelcome(doNotWelcome);
    auto *stack = new NavigationController(form);
    stack->navigationBar()->setTintColor(QColor(42, 30, 26));
    return stack;
}
} // namespace

LoginViewController::LoginViewController(QObject *parent) : PWFormViewController(parent) {}

LoginViewController::~LoginViewController()
{
    // The delayed call captures this form, so it must not outlive it.
    DelayedCall::cancelPreviousPerformRequests(this, delayedLogin);
}

NavigationController *LoginViewController::loginViewController()
{
    return newStack(false);
}

NavigationController *LoginViewController::loginViewControllerNoWelcome()
{
    return newStack(true);
}

void LoginViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::LoginView>();
    m_ui->setupUi(view);
    setView(view);
}

TextField *LoginViewController::emailAddressText() const
{
    // Null until loadView() has built the interface, as for the other two accessors.
    return m_ui ? m_ui->emailAddressText : nullptr;
}

TextField *LoginViewController::passwordText() const
{
    return m_ui ? m_ui->passwordText : nullptr;
}

Button *LoginViewController::registerButton() const
{
    return m_ui ? m_ui->registerButton : nullptr;
}

void LoginViewController::viewDidLoad()
{
    // Both settings are in place before the base class's viewDidLoad() runs.
    setEdgeInsets(QMargins(0, 0, 0, 10));
    setDisableBackground(true);
    PWFormViewController::viewDidLoad();
    navigationItem()->setTitle(QStringLiteral("Login"));
    auto *cancel =
        new BarButtonItem(QStringLiteral("Cancel"), BarButtonItem::Style::Bordered, navigationItem());
    connect(cancel, &BarButtonItem::triggered, this, &LoginViewController::cancelPressed);
    auto *login = new BarButtonItem(QStringLiteral("Login"), BarButtonItem::Style::Done, navigationItem());
    // The bar button passes itself as the sender, which loginPressed() takes as a request to send
    // what is typed.
    connect(login, &BarButtonItem::triggered, this, [this, login] { loginPressed(login); });
    navigationItem()->setLeftBarButtonItem(cancel);
    navigationItem()->setRightBarButtonItem(login);
    m_ui->registerButton->setTitle(QStringLiteral("Register a new account"));
    m_ui->registerButton->setTitleColor(Qt::white);
    m_ui->registerButton->setBackgroundImage(
        StretchableImage(UIImage_Helper::imageNamed(QStringLiteral("BrownButton.png")), 7, 10));
    connect(m_ui->registerButton, &Button::clicked, this, &LoginViewController::registerPressed);
    registerNofication(userRegisteredNotification, [this] { loginFromStoredAccount(); });
    prefill();
}

// The password stored for the address shown only ever goes into a field that is still empty, and
// only while that address is still shown, so it never overwrites what the player typed meanwhile
// nor joins another account.
void LoginViewController::prefill()
{
    if (m_ui->emailAddressText->text().isEmpty())
        m_ui->emailAddressText->setText(ForumAccount::storedEmailAddress());
    // The address is copied for the callback, which may run later, when the field could hold a
    // different one.
    const QString address = m_ui->emailAddressText->text();
    ForumAccount::readPassword(address, this, [this, address](const QString &password) {
        if (m_ui->passwordText->text().isEmpty() && m_ui->emailAddressText->text() == address)
            m_ui->passwordText->setText(password);
    });
}

void LoginViewController::loginPressed(QObject *sender)
{
    // Only a non-null sender that is neither kind of button leads to the stored account. Null goes
    // on to validation, which keeps the delayed call from scheduling itself again.
    if (sender && !qobject_cast<BarButtonItem *>(sender) && !qobject_cast<Button *>(sender)) {
        loginFromStoredAccount();
        return;
    }
    if (!validateFormAutoAlert())
        return;
    PWHTTPRequest *request = PWForumService::newRequest(QStringLiteral("/users/login.json"));
    request->addPostValue(m_ui->emailAddressText->text(), QStringLiteral("email_address"));
    request->addPostValue(m_ui->passwordText->text(), QStringLiteral("password"));
    request->setPrivateReply(true);
    submitRequest(request, QStringLiteral("Logging In"));
}

void LoginViewController::loginFromStoredAccount()
{
    m_ui->emailAddressText->setText(ForumAccount::storedEmailAddress());
    // prefill() fills only an empty password field, so without this a password typed earlier would
    // stay and be sent with the newly stored address.
    m_ui->passwordText->clear();
    prefill();
    showHud(QStringLiteral("Logging In"));
    // Passes no sender, so the form is validated and sent with whatever the fields hold after half
    // a second.
    DelayedCall::perform(this, delayedLogin, 0.5, [this] { loginPressed(nullptr); });
}

void LoginViewController::cancelPressed()
{
    dismissModalViewController(true);
}

void LoginViewController::registerPressed()
{
    // The registration form is pushed above this one, which stays in the stack and can hear the
    // registered notification. Outside a navigation stack the button does nothing.
    if (NavigationController *stack = navigationController())
        stack->pushViewController(new RegisterViewController, true);
}

void LoginViewController::requestFinished(HttpRequest *request)
{
    hideHud();
    // A reply that is not a JSON object becomes an empty map, so it fails the status check below
    // and is not taken for a login.
    const QVariantMap reply = JSONReader::parse(request->responseData()).toMap();
    if (KeyPath::text(reply, QStringLiteral("data/response/status")) != QLatin1String("success")) {
        const QString message = KeyPath::text(reply, QStringLiteral("data/response/message"));
        // The forum's own message is preferred; the fixed text stands in when it sent none.
        ForumAccount::warn(
            message.isEmpty() ? QStringLiteral("The forum did not accept the login. Please check your e-mail "
                                               "address and password.")
                              : message);
        return;
    }
    const QVariant username =
        KeyPath::objectForKeyPath(reply, QStringLiteral("data/response/entity/User/username"));
    // store() accepts only non-empty texts, so a "success" reply with a missing field or a numeric
    // id stops here: nothing is stored, no password is kept and the form stays open.
    if (!ForumAccount::store(
            username,
            KeyPath::objectForKeyPath(reply, QStringLiteral("data/response/entity/User/email_address")),
            KeyPath::objectForKeyPath(reply, QStringLiteral("data/response/entity/User/id")))) {
        ForumAccount::warn(
            QStringLiteral("The forum's answer could not be read, so you are not logged in. Please try again "
                           "later."));
        return;
    }
    // Must follow store(), because the password is filed under the address just stored there and
    // not under the one in the field.
    ForumAccount::keepPassword(m_ui->passwordText->text());
    // Posted once the account fields are stored, so listeners can read them. The password write
    // reports through a callback and may still be under way.
    postNotification(userLoggedInNotification);
    if (!m_doNotWelcome) {
        // The name can be shown as it is, since store() has just confirmed that it is a non-empty
        // text.
        auto *welcome = new AlertView(QStringLiteral("Welcome back, %1!").arg(username.toString()), QString(),
                                      nullptr, QStringLiteral("Dismiss"));
        welcome->show();
    }
    dismissModalViewController(true);
}

void LoginViewController::requestFailed(HttpRequest *)
{
    hideHud();
    ForumAccount::warn(QStringLiteral("Please try again later"));
}
