#pragma once

#include "kit/PWFormViewController.h"
#include "platform/ui/sheets/MailComposeViewControllerDelegate.h"

#include <memory>

namespace Ui {
class ServerSubmitView;
}
class ImageView;
class Label;
class Switch;

// The form in which a player adds a server to the directory's submitted list. It validates its
// fields with the rules of its interface file, sends the add-server request and, when the directory
// confirms the server under the name that was sent, thanks the player and closes; otherwise it offers
// a mail that carries the entered values.
class ServerSubmitViewController final : public PWFormViewController, public MailComposeViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerSubmitViewController)

public:
    explicit ServerSubmitViewController(QObject *parent = nullptr);
    ~ServerSubmitViewController() override;

    // Null until the view has loaded.
    TextField *nameField() const;
    TextField *hostField() const;
    TextField *portField() const;
    TextField *websiteField() const;
    TextField *emailAddress() const;
    Switch *rightsSwitch() const;
    Switch *modsSwitch() const;
    Switch *whitelistSwitch() const;
    ImageView *imageView() const;
    Label *labelName() const;
    Label *labelHostname() const;
    Label *labelPort() const;
    Label *labelURL() const;
    Label *labelEmail() const;

    void submitPressed(QObject *sender);
    void saveToServer();
    // The fallback mail's HTML: the entered values, each escaped, in the directory's eight pieces.
    QString mailBody() const;

    // Rules of the interface file: a name of more than blanks, and an empty port or one from 1 to
    // 65535.
    Q_INVOKABLE bool isNameNotBlank(TextField *field) const;
    Q_INVOKABLE bool isPortValid(TextField *field) const;

    void requestFinished(HttpRequest *request) override;
    void mailComposeControllerDidFinishWithResult(MailComposeViewController *controller,
                                                  MailComposeResult result, const QString &error) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void offerMail();
    void showNoMailProgram();

    std::unique_ptr<Ui::ServerSubmitView> m_ui;
    // What the request carried, so the reply is judged against it and not against later typing.
    QString m_sentName;
    bool m_added = false;
};
