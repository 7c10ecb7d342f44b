/*
 * Shows the records given to setItems() and opens a page for the tapped one. Row numbers index
 * m_items directly, and nothing here reloads the table, so the list has to be set before the table
 * first asks for its rows. The opened page gets the creature's name as its title and no other part
 * of the record.
 */
#include "reference/earlier/MobListViewController.h"

#include "kit/ListScreen.h"
#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/MobViewController.h"

MobListViewController::MobListViewController(QObject *parent) : TableViewController(parent) {}

MobListViewController::~MobListViewController() = default;

int MobListViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int MobListViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_items.size());
}

TableViewCell *MobListViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    // For a row outside the list, value() gives a null variant, where at() would require a valid
    // index.
    const QVariant creature = m_items.value(indexPath.row());
    TableViewCell *cell = EarlierPlist::defaultCell(tableView, EarlierPlist::text(creature, "Name"));
    cell->imageView()->setImage(UIImage_Helper::imageNamed(EarlierPlist::text(creature, "Image")));
    return cell;
}

void MobListViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    auto *page = new MobViewController;
    page->setTitle(EarlierPlist::text(m_items.value(indexPath.row()), "Name"));
    ListScreen::push(this, page);
}
