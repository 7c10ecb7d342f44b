#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/kernel/ViewController.h"
#include "platform/ui/sheets/MailComposeViewControllerDelegate.h"

#include <QStringList>
#include <QUrl>

class Label;
class NavigationBar;
class TextView;

// The platform's mail composer, a modal screen: recipients, subject and body as the caller gives
// them, the body shown read-only (rendered when it is HTML). The desktop sends mail through its own
// mail program, so Send hands the mail over as a mailto: address with the body as plain text; every
// part is percent-encoded, so no typed text can add recipients or headers. The end reaches the
// delegate, which dismisses the composer.
class MailComposeViewController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MailComposeViewController)

public:
    explicit MailComposeViewController(QObject *parent = nullptr);
    ~MailComposeViewController() override;

    // Whether the desktop has a program for mailto: addresses (an association in the XDG mime lists
    // or an installed application that declares it).
    static bool canSendMail();

    MailComposeViewControllerDelegate *mailComposeDelegate() const { return m_delegate.get(); }
    void setMailComposeDelegate(MailComposeViewControllerDelegate *delegate) { m_delegate = delegate; }

    QStringList toRecipients() const { return m_recipients; }
    void setToRecipients(const QStringList &recipients);
    QString subject() const { return m_subject; }
    void setSubject(const QString &subject);
    QString messageBody() const { return m_body; }
    bool isBodyHTML() const { return m_bodyIsHTML; }
    void setMessageBody(const QString &body, bool isHTML);

    // The body as the mail program receives it.
    QString plainTextBody() const;
    QUrl mailtoURL() const;

    // Whether a mail that the desktop cannot hand to a mail program is told in the platform's alert;
    // on unless the delegate shows a text of its own on a failed end.
    bool alertsSendFailure() const { return m_alertsSendFailure; }
    void setAlertsSendFailure(bool alerts) { m_alertsSendFailure = alerts; }

    // What the bar's buttons do.
    void send();
    void cancel();

    NavigationBar *navigationBar() const { return m_bar; }
    TextView *bodyView() const { return m_bodyView; }

protected:
    void loadView() override;

private:
    void refresh();
    void finish(MailComposeResult result, const QString &error);

    DelegatePointer<MailComposeViewControllerDelegate> m_delegate;
    QStringList m_recipients;
    QString m_subject;
    QString m_body;
    bool m_bodyIsHTML = false;
    bool m_alertsSendFailure = true;
    NavigationBar *m_bar = nullptr;
    Label *m_toLabel = nullptr;
    Label *m_subjectLabel = nullptr;
    TextView *m_bodyView = nullptr;
};
