#pragma once

#include "platform/ui/sheets/ActionSheet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;

// The system's share sheet for one link: copy it, send it by mail, open it in the browser, or post
// it to the microblog (through a MicroblogSharer, which outlives the sheet). It
// lives until the player picks a button (or cancels), then deletes itself; hold it in a QPointer.
class ShareSheet final : public QObject, public ActionSheetDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShareSheet)

public:
    // Button indexes of the sheet.
    enum Action { CopyLink = 0, MailLink = 1, OpenInBrowser = 2, Microblog = 3, Cancel = 4 };

    ShareSheet(const QUrl &link, const QString &title, QObject *parent = nullptr);
    ~ShareSheet() override;

    QUrl link() const { return m_link; }
    QString title() const { return m_title; }

    void showFromTabBar(QWidget *tabBar);
    void showInView(QWidget *view);
    // The sheet on screen, or null before it shows and after it is gone.
    ActionSheet *actionSheet() const { return m_sheet; }

    void copyLink();
    void mailLink();
    void openInBrowser();
    void shareToMicroblog();

    // A mail with the title as subject and the title and link as body, every part percent-encoded.
    static QUrl mailURL(const QUrl &link, const QString &title);

    void actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex) override;

signals:
    void finished();

private:
    QUrl m_link;
    QString m_title;
    QPointer<ActionSheet> m_sheet;
};
