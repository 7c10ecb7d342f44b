#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"
#include "servers/earlier/Server.h"

#include <QList>
#include <QPointer>

#include <memory>

class BarButtonItem;
class ProgressOverlay;

namespace Ui {
class ServersView;
}

// The earlier ranked server list: pages of the scrape service, a last row that loads the next page,
// and a refresh button that brings the first page back alone. One page load runs at a time; a page
// becomes the current one only once its reply has been handled, so a failed page is asked again.
class ServersViewController final : public UIViewControllerWithAd,
                                    public TableViewDataSource,
                                    public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServersViewController)

public:
    explicit ServersViewController(QObject *parent = nullptr);
    // Cancels a running page load.
    ~ServersViewController() override;

    // Null until the view has loaded.
    TableView *serversTableView() const;
    ProgressOverlay *HUD() const { return m_hud; }
    int currentPage() const { return m_currentPage; }
    const QList<Server> &servers() const { return m_servers; }
    // The page load running, if any.
    HttpRequest *runningRequest() const { return m_request; }

    void refresh();
    void requestServersForPageNo(int page);
    void hidePrompt();
    void hudWasHidden(ProgressOverlay *hud);

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void setRightItem(BarButtonItem *item, bool animated);
    void showRefreshButton();
    void showLoadFailure();

    std::unique_ptr<Ui::ServersView> m_ui;
    QPointer<ProgressOverlay> m_hud;
    QPointer<HttpRequest> m_request;
    int m_currentPage = 0;
    QList<Server> m_servers;
};
