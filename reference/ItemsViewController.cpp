/*
 * Loads one data file into m_items and serves it to a table view, which calls back here as its
 * data source and delegate. The category id and the two mode flags choose the file and the key
 * under which an entry keeps its fields, so they have to be set before the view loads, when
 * viewDidLoad runs downloadData. A tap then passes a record on to a new ItemViewController,
 * together with the key to read it by.
 */
#include "reference/ItemsViewController.h"

#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/JSONReader.h"
#include "platform/ui/tables/TableView.h"
#include "reference/ItemManager.h"
#include "reference/ItemViewController.h"
#include "reference/ReferenceCell.h"

#include "ui_ItemsView.h"

#include <QFile>

ItemsViewController::ItemsViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

// Defined here and not in the header, where Ui::ItemsView is only declared: deleting m_ui needs
// the whole type from ui_ItemsView.h.
ItemsViewController::~ItemsViewController() = default;

TableView *ItemsViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

void ItemsViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ItemsView>();
    m_ui->setupUi(view);
    ListScreen::prepareTable(m_ui->itemsTableView, this, this);
    setView(view);
}

void ItemsViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    downloadData();
}

void ItemsViewController::downloadData()
{
    // Category 12 reads c_12.dat, creature type 12 reads mob_12.dat, and the legacy mode reads
    // mobs.dat and leaves the id out.
    QString stem;
    QString keyPath;
    if (!m_isMobs) {
        stem = QStringLiteral("c_%1").arg(m_categoryId);
        keyPath = QStringLiteral("data/items");
    } else {
        stem = m_ignoreLegacyMobs ? QStringLiteral("mob_%1").arg(m_categoryId) : QStringLiteral("mobs");
        keyPath = QStringLiteral("data/mobs");
    }
    QFile file(FileSystemHelper::dataFilePathInBundleForName(stem, QStringLiteral("dat")));
    // A file that is not found, cannot be opened or is empty leaves m_items and the table as they
    // were.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return;
    m_items = KeyPath::array(JSONReader::parse(text).toMap(), keyPath);
    // Without a view there is nothing to reload; the entries then wait in m_items.
    if (m_ui)
        m_ui->itemsTableView->reloadData();
}

int ItemsViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int ItemsViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_items.size());
}

TableViewCell *ItemsViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    SCCell *cell = ReferenceCell::dequeue(tableView, QStringLiteral("ItemCell"));
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    const QVariantMap entry = m_items.value(indexPath.row()).toMap();
    QString title;
    QString picture;
    QString value;
    if (m_isMobs) {
        title = KeyPath::text(entry, QStringLiteral("Mob/name"));
        picture = KeyPath::text(entry, QStringLiteral("Mob/image_file"));
    } else {
        title = KeyPath::text(entry, QStringLiteral("Item/name"));
        picture = KeyPath::text(entry, QStringLiteral("Item/image_file"));
        value = KeyPath::text(entry, QStringLiteral("Item/data_value"));
        // These four texts count as no value: a "0" is cleared before formatDataValue sees it,
        // while "10" goes through, as the whole text has to match.
        static const QStringList hidden{QStringLiteral("0"), QStringLiteral("(nil)"),
                                        QStringLiteral("(null)"), QStringLiteral("?")};
        if (hidden.contains(value))
            value.clear();
        value = Edition::formatDataValue(value);
    }
    ReferenceCell::fill(cell, ReferenceCell::displayTitle(title),
                        QStringLiteral("pellworks_tx50_%1").arg(picture), value);
    return cell;
}

void ItemsViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    const QVariantMap entry = m_items.value(indexPath.row()).toMap();
    QVariant record;
    QString nodeKey;
    if (m_isMobs) {
        record = entry;
        nodeKey = QStringLiteral("Mob");
    } else {
        const QString itemId = KeyPath::text(entry, QStringLiteral("Item/id"));
        // The list entry itself serves as the record of a creature, but an item page gets the
        // record that ItemManager finds by the id.
        record = ItemManager::sharedItemManager().getItemDictionaryForId(itemId);
        nodeKey = QStringLiteral("Item");
    }
    auto *page = new ItemViewController;
    page->setTitle(KeyPath::text(record.toMap(), QStringLiteral("%1/name").arg(nodeKey)));
    page->setItemDictionary(record);
    page->setNodeKey(nodeKey);
    ListScreen::push(this, page);
}
