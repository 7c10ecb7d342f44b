/*
 * Shows a draft mail under a bar with Cancel and Send and turns it into a mailto: address for the
 * desktop's mail program. The setters store the draft and call refresh(), which copies it into the
 * widgets once loadView() has built them, so they work before and after the view exists. Send
 * builds the address from the stored fields, not from the widgets, and hands it to an opener;
 * Cancel skips that. Both end in finish(), which reports one result to the delegate and leaves
 * closing the screen to it. A separate static check searches the desktop's association files for a
 * mail handler.
 */
#include "platform/ui/sheets/MailComposeViewController.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/URLOpener.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextStream>

namespace {
const QString mailtoType = QStringLiteral("x-scheme-handler/mailto");

// A mime list (mimeapps.list, defaults.list, mimeinfo.cache) that names a program for mailto:.
bool listNamesMailProgram(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    // Entries under [Removed Associations] name programs taken away from a type, so they are
    // skipped until the next section header resets the flag.
    bool removed = false;
    while (!in.atEnd()) {
        // More than semicolons must follow the '=': "x-scheme-handler/mailto=mail.desktop;" leaves
        // "mail.desktop" and counts, while "x-scheme-handler/mailto=;" leaves nothing and the
        // search goes on.
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'['))
            removed = line == QLatin1String("[Removed Associations]");
        else if (!removed && line.startsWith(mailtoType + u'='))
            if (!line.mid(mailtoType.size() + 1).remove(u';').trimmed().isEmpty())
                return true;
    }
    return false;
}

// The first MimeType= line decides. Its value, after the 9 characters of the key and '=', is split
// at the semicolons and compared entry by entry, so a longer type that only contains the mailto
// one does not match. A file that cannot be opened counts as no.
bool desktopFileDeclaresMail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1String("MimeType=")))
            return line.mid(9).split(u';').contains(mailtoType);
    }
    return false;
}

// RFC 6068: every octet outside the unreserved set is percent-encoded.
QByteArray encoded(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}
} // namespace

MailComposeViewController::MailComposeViewController(QObject *parent) : ViewController(parent) {}

MailComposeViewController::~MailComposeViewController() = default;

// Ends at the first hit. Within a directory the .desktop files are opened one by one only when its
// lists name no program. Nothing is cached, so a later call sees a newly installed program.
bool MailComposeViewController::canSendMail()
{
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        if (listNamesMailProgram(dir + QStringLiteral("/mimeapps.list")))
            return true;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        for (const char *list : {"mimeapps.list", "defaults.list", "mimeinfo.cache"})
            if (listNamesMailProgram(dir + u'/' + QLatin1String(list)))
                return true;
        for (const QString &entry : QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files))
            if (desktopFileDeclaresMail(dir + u'/' + entry))
                return true;
    }
    return false;
}

void MailComposeViewController::setToRecipients(const QStringList &recipients)
{
    m_recipients = recipients;
    refresh();
}

void MailComposeViewController::setSubject(const QString &subject)
{
    m_subject = subject;
    refresh();
}

void MailComposeViewController::setMessageBody(const QString &body, bool isHTML)
{
    m_body = body;
    m_bodyIsHTML = isHTML;
    refresh();
}

QString MailComposeViewController::plainTextBody() const
{
    if (!m_bodyIsHTML)
        return m_body;
    // The document parses the HTML and gives back its text alone: "<b>Hi</b>" becomes "Hi".
    QTextDocument document;
    document.setHtml(m_body);
    return document.toPlainText();
}

QUrl MailComposeViewController::mailtoURL() const
{
    QByteArray address = "mailto:";
    // Recipients are encoded before they are joined: a comma inside one becomes %2C, so only the
    // joining commas separate addresses.
    QByteArrayList recipients;
    for (const QString &recipient : m_recipients)
        recipients.append(encoded(recipient));
    address += recipients.join(',');
    QByteArrayList fields;
    if (!m_subject.isEmpty())
        fields.append("subject=" + encoded(m_subject));
    QString body = plainTextBody();
    // Going through "\n" first keeps an existing "\r\n" from turning into "\r\r\n". Both "a\nb"
    // and "a\r\nb" end up as body=a%0D%0Ab.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
    if (!body.isEmpty())
        fields.append("body=" + encoded(body));
    if (!fields.isEmpty())
        address += '?' + fields.join('&');
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void MailComposeViewController::send()
{
    const QUrl url = mailtoURL();
    // Sent means that the opener took the address, not that the mail has left the mail program.
    if (m_alertsSendFailure ? URLOpener::openURL(url) : Application::sharedApplication().openURL(url))
        finish(MailComposeResult::Sent, QString());
    else
        finish(MailComposeResult::Failed, QStringLiteral("No mail program could take the message."));
}

void MailComposeViewController::cancel()
{
    finish(MailComposeResult::Cancelled, QString());
}

// Without a delegate the result is dropped and the screen stays. Callers do nothing after this
// call, as the delegate may dismiss the composer in it.
void MailComposeViewController::finish(MailComposeResult result, const QString &error)
{
    if (MailComposeViewControllerDelegate *d = mailComposeDelegate())
        d->mailComposeControllerDidFinishWithResult(this, result, error);
}

void MailComposeViewController::loadView()
{
    auto *view = new QWidget;
    view->resize(Geometry::ScreenWidth, Geometry::ScreenHeight - Geometry::StatusBarHeight);
    view->setAutoFillBackground(true);
    QPalette white = view->palette();
    white.setColor(QPalette::Window, Qt::white);
    view->setPalette(white);

    m_bar = new NavigationBar(view);
    m_bar->setGeometry(0, 0, Geometry::ScreenWidth, Geometry::NavigationBarHeight);
    auto *item = new NavigationItem(m_bar);
    auto *cancelButton = new BarButtonItem(BarButtonItem::SystemItem::Cancel, item);
    connect(cancelButton, &BarButtonItem::triggered, this, &MailComposeViewController::cancel);
    auto *sendButton = new BarButtonItem(QStringLiteral("Send"), BarButtonItem::Style::Done, item);
    connect(sendButton, &BarButtonItem::triggered, this, &MailComposeViewController::send);
    item->setLeftBarButtonItem(cancelButton);
    item->setRightBarButtonItem(sendButton);
    m_bar->pushNavigationItem(item);

    // The lambda holds y by reference, so each row moves it down by 41: 40 for the label and 1 for
    // the rule. The body view thus starts 82 below the bar and fills what is left.
    int y = Geometry::NavigationBarHeight;
    const auto addRow = [view, &y](Label **label) {
        *label = new Label(view);
        (*label)->setFont(Font::systemFontOfSize(15));
        (*label)->setGeometry(8, y, Geometry::ScreenWidth - 16, 40);
        auto *rule = new QWidget(view);
        rule->setGeometry(0, y + 40, Geometry::ScreenWidth, 1);
        rule->setAutoFillBackground(true);
        QPalette grey = rule->palette();
        grey.setColor(QPalette::Window, QColor(200, 200, 200));
        rule->setPalette(grey);
        y += 41;
    };
    addRow(&m_toLabel);
    addRow(&m_subjectLabel);
    m_bodyView = new TextView(view);
    m_bodyView->setGeometry(0, y, Geometry::ScreenWidth, view->height() - y);
    m_bodyView->setFont(Font::systemFontOfSize(15));
    setView(view);
    // Brings in whatever the setters stored before the view existed.
    refresh();
}

void MailComposeViewController::refresh()
{
    // The bar stands for the whole view: loadView() sets it first but calls refresh() only when
    // the labels and the body view exist too.
    if (!m_bar)
        return;
    m_bar->topItem()->setTitle(m_subject.isEmpty() ? QStringLiteral("New Message") : m_subject);
    m_toLabel->setText(QStringLiteral("To: ") + m_recipients.join(QStringLiteral(", ")));
    m_subjectLabel->setText(QStringLiteral("Subject: ") + m_subject);
    if (m_bodyIsHTML)
        m_bodyView->setHtml(m_body);
    else
        m_bodyView->setPlainText(m_body);
}
