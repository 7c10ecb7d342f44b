/*
 * Describes the simplest table: a single section without titles or index.
 */
#include "platform/ui/tables/TableViewDataSource.h"

int TableViewDataSource::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

QString TableViewDataSource::titleForHeaderInSection(TableView *, int)
{
    return {};
}

QString TableViewDataSource::titleForFooterInSection(TableView *, int)
{
    return {};
}

QStringList TableViewDataSource::sectionIndexTitlesForTableView(TableView *)
{
    return {};
}

// Title 2 leads to section 2, so override this unless the titles match the sections one to one.
int TableViewDataSource::sectionForSectionIndexTitle(TableView *, const QString &, int index)
{
    return index;
}
