/*
 * Collects the details of a new server, sends them to the directory and offers a mail with the
 * same details when the reply does not confirm the addition. Save runs validation, then
 * saveToServer(); the reply comes back to requestFinished(), which either thanks the user and
 * closes the form or starts the mail path. Two fields link these steps: m_sentName is what the
 * reply is checked against, and m_added blocks a second submission.
 */
#include "servers/ServerSubmitViewController.h"

#include "kit/PWHTTPRequest.h"
#include "kit/PWLingusticsManager.h"
#include "kit/html/HTMLText.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/MailComposeViewController.h"
#include "servers/ServerDirectory.h"
#include "servers/ServerFormSupport.h"
#include "ui_ServerSubmitView.h"

namespace {
QString translated(const QString &english)
{
    return PWLingusticsManager::translated(english);
}

// The colon is added after translation, so the lookup key stays free of it: "Hostname" is looked
// up and, untranslated, becomes "Hostname:".
QString caption(const QString &english)
{
    return QStringLiteral("%1:").arg(translated(english));
}
} // namespace

ServerSubmitViewController::ServerSubmitViewController(QObject *parent) : PWFormViewController(parent) {}

ServerSubmitViewController::~ServerSubmitViewController() = default;

void ServerSubmitViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ServerSubmitView>();
    m_ui->setupUi(view);
    setView(view);
}

TextField *ServerSubmitViewController::nameField() const
{
    return m_ui ? m_ui->nameField : nullptr;
}
TextField *ServerSubmitViewController::hostField() const
{
    return m_ui ? m_ui->hostField : nullptr;
}
TextField *ServerSubmitViewController::portField() const
{
    return m_ui ? m_ui->portField : nullptr;
}
TextField *ServerSubmitViewController::websiteField() const
{
    return m_ui ? m_ui->websiteField : nullptr;
}
TextField *ServerSubmitViewController::emailAddress() const
{
    return m_ui ? m_ui->emailAddress : nullptr;
}
Switch *ServerSubmitViewController::rightsSwitch() const
{
    return m_ui ? m_ui->rightsSwitch : nullptr;
}
Switch *ServerSubmitViewController::modsSwitch() const
{
    return m_ui ? m_ui->modsSwitch : nullptr;
}
Switch *ServerSubmitViewController::whitelistSwitch() const
{
    return m_ui ? m_ui->whitelistSwitch : nullptr;
}
ImageView *ServerSubmitViewController::imageView() const
{
    return m_ui ? m_ui->imageView : nullptr;
}
Label *ServerSubmitViewController::labelName() const
{
    return m_ui ? m_ui->labelName : nullptr;
}
Label *ServerSubmitViewController::labelHostname() const
{
    return m_ui ? m_ui->labelHostname : nullptr;
}
Label *ServerSubmitViewController::labelPort() const
{
    return m_ui ? m_ui->labelPort : nullptr;
}
Label *ServerSubmitViewController::labelURL() const
{
    return m_ui ? m_ui->labelURL : nullptr;
}
Label *ServerSubmitViewController::labelEmail() const
{
    return m_ui ? m_ui->labelEmail : nullptr;
}

void ServerSubmitViewController::viewDidLoad()
{
    // Set before the base set-up so that it is in place when that runs.
    setDisableBackground(true);
    PWFormViewController::viewDidLoad();
    auto *save =
        new BarButtonItem(translated(QStringLiteral("Save")), BarButtonItem::Style::Done, navigationItem());
    connect(save, &BarButtonItem::triggered, this, [this, save] { submitPressed(save); });
    navigationItem()->setRightBarButtonItem(save);
    ServerFormSupport::showBlock(m_ui->imageView, QStringLiteral("BgBlock.png"), 124);
    ServerFormSupport::styleCaptions(
        view(), {m_ui->labelName, m_ui->labelHostname, m_ui->labelPort, m_ui->labelURL, m_ui->labelEmail});
    m_ui->labelName->setText(caption(QStringLiteral("Server name")));
    m_ui->labelHostname->setText(caption(QStringLiteral("Hostname")));
    m_ui->labelPort->setText(caption(QStringLiteral("Server port")));
    m_ui->labelURL->setText(caption(QStringLiteral("Website URL")));
    m_ui->labelEmail->setText(caption(QStringLiteral("Email address")));
}

// True when the field holds more than white space; a name of three spaces is refused.
bool ServerSubmitViewController::isNameNotBlank(TextField *field) const
{
    return !field->text().trimmed().isEmpty();
}

bool ServerSubmitViewController::isPortValid(TextField *field) const
{
    const QString port = field->text();
    // The port is optional: an empty field passes and is sent as it is.
    if (port.isEmpty())
        return true;
    // toInt() alone would accept a sign or surrounding spaces, such as "+80" or " 80". The loop
    // lets just the digits 0 to 9 through.
    for (const QChar c : port)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    // Digits can still overflow an int: "99999999999" sets ok to false. "0" and "65536" convert
    // but fall outside the range, while "0080" reads as 80 and passes.
    const int value = port.toInt(&ok);
    return ok && value >= 1 && value <= 65535;
}

// A confirmed server is in the directory: a Save before the form has closed would add it again.
void ServerSubmitViewController::submitPressed(QObject *)
{
    // Tested before validation, so a late press on Save brings up no alert either.
    if (m_added)
        return;
    if (!validateFormAutoAlert())
        return;
    saveToServer();
}

// The texts go out as typed, without trimming, and the port stays a string. The fields are read
// directly, so the view has to be loaded.
void ServerSubmitViewController::saveToServer()
{
    ServerDirectory::NewServer server;
    server.name = m_ui->nameField->text();
    server.host = m_ui->hostField->text();
    server.port = m_ui->portField->text();
    server.website = m_ui->websiteField->text();
    server.hasRights = m_ui->rightsSwitch->isOn();
    server.hasMods = m_ui->modsSwitch->isOn();
    server.hasWhitelist = m_ui->whitelistSwitch->isOn();
    server.emailAddress = m_ui->emailAddress->text();
    // The name is remembered just when the request was accepted for sending. The reply is checked
    // against this copy, so editing the field in the meantime does not change the outcome.
    if (submitRequest(ServerDirectory::addServerRequest(server), translated(QStringLiteral("Loading..."))))
        m_sentName = server.name;
}

void ServerSubmitViewController::requestFinished(HttpRequest *request)
{
    // An unconfirmed reply leaves m_added false, so the form stays open with its entries and Save
    // can be tried again.
    if (!ServerDirectory::isServerAdded(request, m_sentName)) {
        offerMail();
        return;
    }
    // Set at once, because the form stays on screen for another 1.5 seconds, during which Save can
    // still be pressed.
    m_added = true;
    auto *thanks =
        new AlertView(translated(QStringLiteral("Server was added!")),
                      translated(QStringLiteral(
                          "Thank you for submitting your server.  It will appear within the 'submitted' "
                          "section within a few minutes.")),
                      nullptr, translated(QStringLiteral("Dismiss")));
    thanks->show();
    showTick(QStringLiteral("Server added!"));
    dismissViewAfterDelay(1.5f);
}

// Builds an HTML body from what the fields hold now, which may differ from what was sent if they
// were edited since. Switches are written as 1 or 0.
QString ServerSubmitViewController::mailBody() const
{
    // The body is HTML, so typed text is escaped to keep its special characters from being read as
    // markup.
    const auto text = [](const TextField *field) { return HTMLText::escape(field->text()); };
    const auto flag = [](const Switch *toggle) { return toggle->isOn() ? 1 : 0; };
    // Each line fills its own placeholder before the lines are joined. With one chained template,
    // a "%1" typed into a field could be taken for the place of a later value.
    return QStringLiteral("<p><b>There was an error with the Stoneholm Lorebook server, please add this "
                          "information to the server list:</b></p>") +
           QStringLiteral("<p>Name: %1</p>").arg(text(m_ui->nameField)) +
           QStringLiteral("<p>Host: %1</p>").arg(text(m_ui->hostField)) +
           QStringLiteral("<p>Port: %1</p>").arg(text(m_ui->portField)) +
           QStringLiteral("<p>Build Rights: %1</p>").arg(flag(m_ui->rightsSwitch)) +
           QStringLiteral("<p>Whitelist: %1</p>").arg(flag(m_ui->whitelistSwitch)) +
           QStringLiteral("<p>Mods: %1</p>").arg(flag(m_ui->modsSwitch)) +
           QStringLiteral("<p>URL: %1</p>").arg(text(m_ui->websiteField));
}

void ServerSubmitViewController::offerMail()
{
    // Checked before the composer is created; without a way to send mail the user gets an alert
    // instead of an empty attempt.
    if (!MailComposeViewController::canSendMail()) {
        showNoMailProgram();
        return;
    }
    auto *composer = new MailComposeViewController;
    composer->setMessageBody(mailBody(), true);
    // The composer is closed from mailComposeControllerDidFinishWithResult(), so it needs this
    // form as its delegate.
    composer->setMailComposeDelegate(this);
    // A mail the desktop does not take gets this form's own text instead.
    composer->setAlertsSendFailure(false);
    presentModalViewController(composer, true);
}

// Serves two cases: no mail can be sent at all, and a mail that was composed but failed.
void ServerSubmitViewController::showNoMailProgram()
{
    auto *alert = new AlertView(translated(QStringLiteral("Server not added")),
                                translated(QStringLiteral("The server list did not confirm your server, and "
                                                          "there is no mail program to send its details by "
                                                          "mail. Please try again later.")),
                                nullptr, translated(QStringLiteral("Dismiss")));
    alert->show();
}

void ServerSubmitViewController::mailComposeControllerDidFinishWithResult(MailComposeViewController *,
                                                                          MailComposeResult result,
                                                                          const QString &)
{
    // The composer is closed first, whatever the result, so that the alert comes up over the form.
    // Results other than Failed end without a message, and the form keeps its entries.
    dismissModalViewController(true);
    if (result == MailComposeResult::Failed)
        showNoMailProgram();
}
