#pragma once

#include "platform/ui/kernel/ViewController.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QPointer>

class TableView;

// A screen whose whole view is one plain table, with the screen as its data source and delegate.
// Subclasses answer the rows.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableViewController)

public:
    explicit TableViewController(QObject *parent = nullptr);
    ~TableViewController() override;

    // Loads the view on first use.
    TableView *tableView();

protected:
    void loadView() override;

private:
    QPointer<TableView> m_tableView;
};
