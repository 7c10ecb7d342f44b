/*
 * Feeds the table one section of ten cells, each taken from those the table can reuse or made new
 * under the same identifier; no text is set on them here.
 */
#include "reference/earlier/Test.h"

#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"

Test::Test(QObject *parent) : TableViewController(parent) {}

Test::~Test() = default;

int Test::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int Test::numberOfRowsInSection(TableView *, int)
{
    return 10;
}

TableViewCell *Test::cellForRowAtIndexPath(TableView *tableView, const IndexPath &)
{
    const QString identifier = QStringLiteral("Cell");
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    return cell ? cell : new TableViewCell(TableViewCell::CellStyle::Default, identifier);
}
