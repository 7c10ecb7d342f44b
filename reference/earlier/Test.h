#pragma once

#include "platform/ui/tables/TableViewController.h"

// A bare table screen of the earlier browser: ten empty rows that do nothing.
class Test final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Test)

public:
    explicit Test(QObject *parent = nullptr);
    ~Test() override;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
};
