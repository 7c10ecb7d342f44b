#pragma once

#include "forum/ForumListLoad.h"
#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace Ui {
class PWThreadsView;
}

// The threads of one forum topic, 25 a page: page 0 replaces the list, every later page ("Show
// More...") goes below it; a thread opens its messages.
class PWThreadsViewController final : public UIViewControllerWithAd,
                                      public TableViewDataSource,
                                      public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWThreadsViewController)

public:
    explicit PWThreadsViewController(QObject *parent = nullptr);
    ~PWThreadsViewController() override;

    // Null until the view has loaded.
    TableView *threadsTableView() const;

    // The {"Topic": ...} record; set before the screen is shown.
    QVariantMap topicInfo() const { return m_topicInfo; }
    void setTopicInfo(const QVariantMap &topicInfo) { m_topicInfo = topicInfo; }
    // Every {"Thread": ...} record loaded so far, in page order.
    QVariantList threads() const { return m_threads; }
    // The last page asked for; after a failed page, the last one that arrived.
    int currentPage() const { return m_currentPage; }
    bool hasMore() const { return m_hasMore; }

    void refreshThreads();

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void failed();

    std::unique_ptr<Ui::PWThreadsView> m_ui;
    ForumListLoad m_load{this, [this] { failed(); }};
    QVariantMap m_topicInfo;
    QVariantList m_threads;
    int m_currentPage = 0;
    int m_shownPage = 0;
    bool m_hasMore = false;
};
