/*
 * Reads the creature types into m_items, shows one row for each and, on a tap, opens an
 * ItemsViewController for the creatures of that type. viewDidLoad fills the list through
 * refreshItems, which can also be called later to read the file again. The table asks this object
 * for its rows, so m_items has to change before reloadData is called. The id in the tapped entry
 * is what links the two screens.
 */
#include "reference/MobCategoryViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/PWLingusticsManager.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/tables/TableView.h"
#include "reference/ItemManager.h"
#include "reference/ItemsViewController.h"
#include "reference/ReferenceCell.h"

#include "ui_MobCategoryView.h"

#include <exception>

MobCategoryViewController::MobCategoryViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

// The header only declares Ui::MobCategoryView, so m_ui has to be destroyed where
// ui_MobCategoryView.h is included.
MobCategoryViewController::~MobCategoryViewController() = default;

TableView *MobCategoryViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

void MobCategoryViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::MobCategoryView>();
    m_ui->setupUi(view);
    ListScreen::prepareTable(m_ui->itemsTableView, this, this);
    setView(view);
}

void MobCategoryViewController::viewDidLoad()
{
    navigationItem()->setTitle(PWLingusticsManager::translated(QStringLiteral("Mobs")));
    refreshItems();
    UIViewControllerWithAd::viewDidLoad();
}

void MobCategoryViewController::refreshItems()
{
    const QString path = FileSystemHelper::dataFilePathInBundleForName(QStringLiteral("mob_types.dat"));
    if (FileSystemHelper::fileExistsAtPath(path)) {
        m_items =
            ItemManager::contentOfFile(path, QStringLiteral("data/mobtypes"), KeyPath::Kind::Array).toList();
    } else {
        // These three texts stay English in every edition.
        auto *alert = new AlertView(
            QStringLiteral("File missing"),
            QStringLiteral("The mob type file is missing.  Mobs cannot be displayed at this time."), nullptr,
            QStringLiteral("Dismiss"), {}, this);
        // m_items is not touched on this path, so a refresh that finds no file keeps the earlier
        // rows.
        alert->show();
    }
    if (m_ui)
        m_ui->itemsTableView->reloadData();
}

int MobCategoryViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int MobCategoryViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_items.size());
}

TableViewCell *MobCategoryViewController::cellForRowAtIndexPath(TableView *tableView,
                                                                const IndexPath &indexPath)
{
    SCCell *cell = ReferenceCell::dequeue(tableView, QStringLiteral("Cell"));
    try {
        const QVariantMap entry = m_items.value(indexPath.row()).toMap();
        // fill sets a slightly clear background of its own, so the white below has to come after
        // it.
        ReferenceCell::fill(cell, KeyPath::text(entry, QStringLiteral("MobType/name")),
                            KeyPath::text(entry, QStringLiteral("MobType/image_file")), QString());
        // No tint as on the other lists, but a plain white row: over the tiled backdrop a clear row
        // would leave black titles on dark brown.
        cell->setBackgroundColor(Qt::white);
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    } catch (const std::exception &error) {
        // A row that throws is logged and its cell still returned, marked as an error, so that one
        // bad entry does not stop the table.
        Log::write(QStringLiteral("Creature type row %1 failed: %2")
                       .arg(indexPath.row())
                       .arg(QString::fromUtf8(error.what())));
        cell->titleLabel()->setText(QStringLiteral("Error!"));
    }
    return cell;
}

void MobCategoryViewController::didSelectRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    const QVariantMap entry = m_items.value(indexPath.row()).toMap();
    auto *list = new ItemsViewController;
    list->setTitle(PWLingusticsManager::translated(QStringLiteral("Mobs")));
    // The mode and the id go in before the push, because the list picks its file when its view
    // loads: type 5 with both flags set reads mob_5.dat.
    list->setIsMobs(true);
    list->setCategoryId(KeyPath::text(entry, QStringLiteral("MobType/id")));
    list->setIgnoreLegacyMobs(true);
    ListScreen::push(this, list);
}
