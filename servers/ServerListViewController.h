#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "kit/cells/SCCellDelegate.h"
#include "platform/ui/controls/SegmentedControl.h"
#include "platform/ui/tables/PullToRefreshHeader.h"
#include "platform/ui/tables/PullToRefreshHeaderDelegate.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"
#include "servers/ServerDirectory.h"
#include "servers/ServerListViewControllerDelegate.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace Ui {
class ServerListView;
}
class TableView;

// The Servers tab's root screen: the submitted list, the found list (both from the directory, page
// by page) and the favourite servers, switched by a segmented control in the navigation bar. A pull
// reloads the shown list; a server row opens its detail.
//
// Each directory list has at most one load under way. Its reply fills that list (by the request's
// "type") whatever segment is shown, and only then does the list take the page it asked for, so a
// failed page is asked for again on the next tap. A reload or a new search supersedes the load
// under way.
class ServerListViewController final : public UIViewControllerWithAd,
                                       public TableViewDataSource,
                                       public TableViewDelegate,
                                       public SCCellDelegate,
                                       public PullToRefreshHeaderDelegate,
                                       public ServerListViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerListViewController)

public:
    enum Segment { SubmittedSegment = 0, FoundSegment = 1, FavoritesSegment = 2 };

    explicit ServerListViewController(QObject *parent = nullptr);
    ~ServerListViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;
    SegmentedControl *segmentedControl() const { return m_segmentedControl; }
    PullToRefreshHeader *refreshHeaderView() const { return m_refreshHeaderView; }

    int pageNumberCommunity() const { return m_community.pageNumber; }
    // None while the list has not been loaded.
    const std::optional<QVariantList> &communityServers() const { return m_community.servers; }
    bool hasMoreCommunityServers() const { return m_community.hasMore; }
    int pageNumberAuto() const { return m_auto.pageNumber; }
    const std::optional<QVariantList> &autoServers() const { return m_auto.servers; }
    bool hasMoreLorebookServers() const { return m_auto.hasMore; }
    const std::optional<QVariantList> &favouriteServers() const { return m_favouriteServers; }
    const std::optional<QVariantMap> &searchOptions() const { return m_searchOptions; }
    bool isReloading() const { return m_reloading; }

    void setupSegmentedController();
    void segmentedControlChanged(SegmentedControl *control);
    void refreshAutoServers();
    void refreshCommunityServers();
    void reloadTableViewDataSource();
    void reloadFavourites();
    void doneLoadingTableViewData();
    void appBecameActive();

    // The first row's buttons: the add-server form, and the search form or clearing the search.
    void showAddServer();
    void showSearch();
    void clearSearch();

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    IndexPath willSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void scrollViewDidScroll(TableView *tableView) override;
    void scrollViewDidEndDragging(TableView *tableView, bool willDecelerate) override;

    void scCellDidPressButtonNumber(SCCell *cell, int buttonNumber) override;

    void pullToRefreshHeaderDidTriggerRefresh(PullToRefreshHeader *header) override;
    bool pullToRefreshHeaderDataSourceIsLoading(PullToRefreshHeader *header) override;

    void serverSearchViewControllerDidReceiveSearchParams(ViewController *form,
                                                          const QVariantMap &searchParams) override;

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    struct DirectoryList
    {
        explicit DirectoryList(ServerDirectory::List list) : kind(list) {}
        ServerDirectory::List kind;
        std::optional<QVariantList> servers;
        // A directory page has arrived; until then a tap on the placeholder asks for page 0.
        bool hasPage = false;
        int pageNumber = 0;
        bool hasMore = false;
        // The load whose reply this list takes, and the page it asked for.
        QPointer<HttpRequest> loading;
        int loadingPage = 0;
    };

    int shownSegment() const;
    DirectoryList *shownList();
    DirectoryList *listOfReply(HttpRequest *request);
    // Page 0 supersedes a load under way; a further page waits for it.
    void loadPage(DirectoryList &list, int page);
    void reloadTable();

    std::unique_ptr<Ui::ServerListView> m_ui;
    QPointer<SegmentedControl> m_segmentedControl;
    QPointer<PullToRefreshHeader> m_refreshHeaderView;
    DirectoryList m_community{ServerDirectory::List::Submitted};
    DirectoryList m_auto{ServerDirectory::List::Found};
    std::optional<QVariantList> m_favouriteServers;
    std::optional<QVariantMap> m_searchOptions;
    bool m_reloading = false;
};
