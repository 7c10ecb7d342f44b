#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QVariantList>

#include <memory>

class SearchBar;

namespace Ui {
class CraftingMenuView;
}

// The earlier crafting browser's root: the top-level records of "Crafting.plist" in the documents
// folder, searchable by name and picture id. Goes back to the root and reads the file again on
// "RefreshData".
class CraftingMenuViewController final : public UIViewControllerWithAd,
                                         public TableViewDataSource,
                                         public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CraftingMenuViewController)

public:
    explicit CraftingMenuViewController(QObject *parent = nullptr);
    ~CraftingMenuViewController() override;

    // The outlets, null until the view has loaded.
    TableView *craftingTableView() const;
    SearchBar *searchBar() const;

    // The rows shown: the file's records or the current hits; null while the file is missing.
    QVariant craftingData() const { return m_craftingData; }

    void refreshData();
    void searchTextDidChange(const QString &text);
    void searchCancelled();

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(TableView *tableView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void readCraftingData();
    void dismissSearchKeyboard();
    void setNavigationBarHidden(bool hidden);

    std::unique_ptr<Ui::CraftingMenuView> m_ui;
    QVariant m_craftingData;
};
