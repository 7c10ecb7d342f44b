#include "kit/ListScreen.h"

#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/kernel/ViewController.h"

void ListScreen::prepareTable(TableView *table, TableViewDataSource *dataSource,
                                 TableViewDelegate *delegate)
{
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    auto *footer = new QWidget;
    footer->resize(320, 0);
    // The footer has no height, so it takes no room below the rows.
    table->setTableFooterView(footer);
    table->setBackgroundColor(QColor(0, 0, 0, 0));
    table->setOpaque(false);
}

void ListScreen::push(ViewController *from, ViewController *next)
{
    // The caller gives `next` away either way.
    if (NavigationController *navigation = from->navigationController())
        navigation->pushViewController(next, true);
    else
        delete next;
}
