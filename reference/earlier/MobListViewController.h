#pragma once

#include "platform/ui/tables/TableViewController.h"

#include <QVariantList>

// The creatures of one group of "Mobs.plist" with their pictures; a creature opens its page.
class MobListViewController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobListViewController)

public:
    explicit MobListViewController(QObject *parent = nullptr);
    ~MobListViewController() override;

    // The group's creatures, set by whoever opens the list.
    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items) { m_items = items; }

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

private:
    QVariantList m_items;
};
