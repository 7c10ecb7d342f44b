#pragma once

#include "platform/ui/tables/TableViewController.h"

#include <QVariantList>

// The earlier creature browser's first screen: the creature groups of "Mobs.plist" in the documents
// folder; a group opens its creatures.
class MobsViewController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobsViewController)

public:
    explicit MobsViewController(QObject *parent = nullptr);
    ~MobsViewController() override;

    // The groups as read; empty when the file is missing or no array.
    QVariantList items() const { return m_items; }

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QVariantList m_items;
};
