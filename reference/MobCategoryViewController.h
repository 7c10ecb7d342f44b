#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QVariantList>

#include <memory>

namespace Ui {
class MobCategoryView;
}

// The Mobs tab's root screen: the creature types of "mob_types.dat"; a type opens its creatures.
class MobCategoryViewController final : public UIViewControllerWithAd,
                                        public TableViewDataSource,
                                        public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobCategoryViewController)

public:
    explicit MobCategoryViewController(QObject *parent = nullptr);
    ~MobCategoryViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;
    // The {"MobType": ...} entries, in file order.
    QVariantList items() const { return m_items; }

    void refreshItems();

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::MobCategoryView> m_ui;
    QVariantList m_items;
};
