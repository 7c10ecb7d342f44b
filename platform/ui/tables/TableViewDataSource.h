#pragma once

#include "platform/ui/tables/IndexPath.h"

#include <QString>
#include <QStringList>

class TableView;
class TableViewCell;

// What a table asks of the object that supplies its rows. Only the row count and the cells are
// required; the table holds its data source without owning it.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView *tableView);
    virtual int numberOfRowsInSection(TableView *tableView, int section) = 0;
    // Usually a dequeued cell (TableView::dequeueReusableCellWithIdentifier) or a new one; the table
    // takes it over.
    virtual TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) = 0;

    virtual QString titleForHeaderInSection(TableView *tableView, int section);
    virtual QString titleForFooterInSection(TableView *tableView, int section);

    // The titles of the index strip along the right edge; none shows no strip.
    virtual QStringList sectionIndexTitlesForTableView(TableView *tableView);
    // The section a tap on an index title scrolls to; by default the title's position.
    virtual int sectionForSectionIndexTitle(TableView *tableView, const QString &title, int index);
};
