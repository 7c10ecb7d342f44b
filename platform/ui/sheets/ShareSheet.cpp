/*
 * Shows an action sheet for one link and carries out the button the user picks. showInView builds
 * the sheet with this object as its delegate; once the sheet is dismissed, the delegate call runs
 * the matching action, emits finished and schedules this object's deletion. Mail and browser go
 * through URLOpener, whose result is not used here.
 */
#include "platform/ui/sheets/ShareSheet.h"

#include "platform/ui/sheets/MicroblogSharer.h"
#include "platform/ui/sheets/URLOpener.h"

#include <QClipboard>
#include <QGuiApplication>

ShareSheet::ShareSheet(const QUrl &link, const QString &title, QObject *parent)
    : QObject(parent), m_link(link), m_title(title)
{
}

ShareSheet::~ShareSheet()
{
    // The sheet may still be on screen when this object goes, and must not call back into it.
    if (m_sheet)
        m_sheet->setDelegate(nullptr);
}

void ShareSheet::showFromTabBar(QWidget *tabBar)
{
    showInView(tabBar);
}

void ShareSheet::showInView(QWidget *view)
{
    if (m_sheet)
        return;
    // The button order has to match the Action enum: Copy Link is 0, Microblog 3.
    m_sheet = new ActionSheet(m_title, this, QStringLiteral("Cancel"), QString(),
                              {QStringLiteral("Copy Link"), QStringLiteral("Mail Link"),
                               QStringLiteral("Open in Browser"), QStringLiteral("Microblog")});
    m_sheet->showInView(view);
}

void ShareSheet::copyLink()
{
    QGuiApplication::clipboard()->setText(m_link.toString(QUrl::FullyEncoded));
}

void ShareSheet::mailLink()
{
    URLOpener::openURL(mailURL(m_link, m_title));
}

void ShareSheet::openInBrowser()
{
    URLOpener::openURL(m_link);
}

void ShareSheet::shareToMicroblog()
{
    (new MicroblogSharer)->share(m_link, m_title);
}

QUrl ShareSheet::mailURL(const QUrl &link, const QString &title)
{
    const QString body = title.isEmpty() ? link.toString(QUrl::FullyEncoded)
                                         : title + '\n' + link.toString(QUrl::FullyEncoded);
    // Encoding each part keeps a title's own & from starting a new mail field: "A&B" becomes
    // A%26B.
    const QByteArray encoded =
        "mailto:?subject=" + QUrl::toPercentEncoding(title) + "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void ShareSheet::actionSheetDidDismissWithButtonIndex(ActionSheet *, int buttonIndex)
{
    switch (buttonIndex) {
    case CopyLink:
        copyLink();
        break;
    case MailLink:
        mailLink();
        break;
    case OpenInBrowser:
        openInBrowser();
        break;
    case Microblog:
        shareToMicroblog();
        break;
    default:
        break;
    }
    // Cancel gets here too, through the default case.
    emit finished();
    deleteLater();
}
