#pragma once

#include "forum/ForumListLoad.h"
#include "forum/QuickReplyViewController.h"
#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace Ui {
class PWMessagesView;
}

// The messages of one forum thread, a page at a time: each row shows the author line, the
// membership badge, the avatar and the text; "Next Page..." replaces the page with the next one,
// fading the list out and in. "Reply" opens the new-message form.
class PWMessagesViewController final : public UIViewControllerWithAd,
                                       public TableViewDataSource,
                                       public TableViewDelegate,
                                       public QuickReplyViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWMessagesViewController)

public:
    explicit PWMessagesViewController(QObject *parent = nullptr);
    ~PWMessagesViewController() override;

    // Null until the view has loaded.
    TableView *messagesTableView() const;

    // The {"Thread": ...} record; set before the screen is shown.
    QVariantMap threadInfo() const { return m_threadInfo; }
    void setThreadInfo(const QVariantMap &threadInfo) { m_threadInfo = threadInfo; }
    // The message elements ({"Message": ..., "User": ...}) of the page shown.
    QVariantList messages() const { return m_messages; }
    // The page shown; while a page loads, the one asked for.
    int currentPage() const { return m_currentPage; }
    bool hasMore() const { return m_hasMore; }

    // The quick reply box, when the screen has one; the interface file gives none, so this list
    // shows no box and the keyboard never moves it.
    QuickReplyViewController *messageInputView() const { return m_messageInputView; }
    void setMessageInputView(QuickReplyViewController *box) { m_messageInputView = box; }
    // The keyboard's frame as last reported; zero, since no box listens to the keyboard.
    QRect keyboardSize() const { return m_keyboardSize; }

    void refreshMessages();
    // Opens the new-message form.
    void newMessage();
    // Reloads the list and fades it back in.
    void tableRefresh();

    void requestStarted(HttpRequest *request) override;
    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

    // 44 for the "Next Page..." row; for a message, the height its text takes in a chart cell.
    qreal calculateHeightForIndexPath(const IndexPath &indexPath) const;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    // Grows the box (and shrinks the list) to fit the text, up to 100 points.
    void quickReplyViewControllerDidEditText(QuickReplyViewController *box, TextView *textView) override;

    IndexPath willSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    bool isNextPageRow(const IndexPath &indexPath) const;
    void failed();

    std::unique_ptr<Ui::PWMessagesView> m_ui;
    QPointer<QuickReplyViewController> m_messageInputView;
    QRect m_keyboardSize;
    ForumListLoad m_load{this, [this] { failed(); }};
    QVariantMap m_threadInfo;
    QVariantList m_messages;
    // The text height of each message of the page, measured once when the page arrives.
    QList<qreal> m_textHeights;
    int m_currentPage = 0;
    int m_shownPage = 0;
    bool m_hasMore = false;
    bool m_fadingOut = false;
};
