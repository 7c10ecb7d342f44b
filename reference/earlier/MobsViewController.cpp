/*
 * Reads the creature groups once, when the view loads, and serves the table from that copy. A tap
 * passes the group's own "Items" on to a new list, so the next screen does not read the file
 * again. Changes to the file show up only in a newly opened screen.
 */
#include "reference/earlier/MobsViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/ListScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/ui/tables/TableView.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/MobListViewController.h"

MobsViewController::MobsViewController(QObject *parent) : TableViewController(parent) {}

MobsViewController::~MobsViewController() = default;

void MobsViewController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    setTitle(QStringLiteral("Mobs"));
    const QVariant file =
        PropertyList::readFile(FileSystemHelper::dataFilePathInDocuments(QStringLiteral("Mobs.plist")));
    m_items = file.typeId() == QMetaType::QVariantList ? file.toList() : QVariantList();
    // The table may have asked for its row count while m_items was still empty, so it has to ask
    // again now.
    tableView()->reloadData();
    Log::write(QStringLiteral("MOBS: %1").arg(m_items.size()));
}

int MobsViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int MobsViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_items.size());
}

TableViewCell *MobsViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    return EarlierPlist::defaultCell(tableView, EarlierPlist::text(m_items.value(indexPath.row()), "Title"));
}

void MobsViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const QVariant group = m_items.value(indexPath.row());
    auto *list = new MobListViewController;
    // Rows and title are set before the push, so the new list is complete by the time its table
    // asks for cells.
    list->setItems(EarlierPlist::list(group, "Items"));
    list->setTitle(EarlierPlist::text(group, "Title"));
    ListScreen::push(this, list);
}
