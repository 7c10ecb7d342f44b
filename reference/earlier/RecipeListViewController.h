#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QVariant>

#include <memory>

namespace Ui {
class RecipeListViewController;
}

// The members or the variants of one record of "Crafting.plist"; a group opens a further list, a
// recipe or a variant the recipe page.
class RecipeListViewController final : public UIViewControllerWithAd,
                                       public TableViewDataSource,
                                       public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecipeListViewController)

public:
    explicit RecipeListViewController(QObject *parent = nullptr);
    ~RecipeListViewController() override;

    // Null until the view has loaded.
    TableView *craftingTableView() const;

    // The record whose `Variants` (or, without them, `Items`) are listed; null when unset.
    QVariant itemData() const { return m_itemData; }
    void setItemData(const QVariant &itemData) { m_itemData = itemData; }

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // What the rows list: the variants when the record has them, else its members.
    QVariantList rows() const;
    bool listsVariants() const;

    std::unique_ptr<Ui::RecipeListViewController> m_ui;
    QVariant m_itemData;
};
