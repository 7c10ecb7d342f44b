#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/tables/SearchDisplayDelegate.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class ItemSearchIndex;
class SearchBar;
class SearchDisplayController;

namespace Ui {
class CategoriesView;
}

// The Crafting tab's root screen: the crafting categories, the potion categories or the favourite
// items by the segment in the navigation bar, and a search over every item by name or data value.
// It also runs the text broadcast check: the status service's message and settings.
class CategoriesViewController final : public UIViewControllerWithAd,
                                       public TableViewDataSource,
                                       public TableViewDelegate,
                                       public SearchDisplayDelegate,
                                       public AlertViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoriesViewController)

public:
    enum DisplayMode { Crafting = 0, Potions = 1, Favorites = 2 };

    explicit CategoriesViewController(QObject *parent = nullptr);
    ~CategoriesViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;
    SearchBar *searchBar() const;
    SearchDisplayController *searchDisplayController() const { return m_searchDisplay; }

    // The {"Category": ...} entries of the current segment.
    QVariantList items() const { return m_items; }
    // Every {"Item": ...} entry of "search.dat".
    QVariantList searchItems() const;
    // The item-file names of "FaveItems", in the order stored.
    QVariantList favoriteItems() const { return m_favoriteItems; }
    // One {"name": lower-cased name, "result": entry} per hit of the current search text.
    QVariantList searchResults() const { return m_searchResults; }
    int displayMode() const { return m_displayMode; }

    // The last broadcast reply that passed its display rules; its actions serve the alert's buttons.
    QVariantMap patchInfo() const { return m_patchInfo; }
    void setPatchInfo(const QVariantMap &info) { m_patchInfo = info; }
    // The message alert shown last; null once it has gone.
    AlertView *messageAlertView() const { return m_messageAlertView; }
    void setMessageAlertView(AlertView *alert) { m_messageAlertView = alert; }

    // Asks the status service for its message and settings; an alert of an earlier check goes away
    // first, as if dismissed.
    void checkForUpdate();
    void requestStarted(HttpRequest *request) override;
    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;
    void alertViewDidDismissWithButtonIndex(AlertView *alertView, int buttonIndex) override;

    void setupSegmentedController();
    // Ignores senders that are no segmented control.
    void segmentedControlChanged(QObject *sender);
    void downloadData();
    void reloadFavorites();

    bool shouldReloadTableForSearchString(SearchDisplayController *controller,
                                          const QString &searchString) override;
    void searchDisplayControllerWillBeginSearch(SearchDisplayController *controller) override;
    void searchDisplayControllerDidBeginSearch(SearchDisplayController *controller) override;
    void searchDisplayControllerWillEndSearch(SearchDisplayController *controller) override;
    void searchDisplayControllerDidEndSearch(SearchDisplayController *controller) override;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    bool isMainTable(const TableView *tableView) const;
    // Opens the item page of an item file read as text; nothing for a missing file.
    void openItemFile(const QString &path, const QString &logName);
    void broadcastReplied(HttpRequest *request);
    void showMessage(const QVariantMap &reply);

    std::unique_ptr<Ui::CategoriesView> m_ui;
    SearchDisplayController *m_searchDisplay = nullptr;
    std::shared_ptr<const ItemSearchIndex> m_searchIndex;
    QVariantList m_items;
    QVariantList m_favoriteItems;
    QVariantList m_searchResults;
    int m_displayMode = Crafting;
    QVariantMap m_patchInfo;
    QPointer<AlertView> m_messageAlertView;
};
