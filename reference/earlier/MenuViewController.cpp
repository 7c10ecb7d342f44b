/*
 * Reads a JSON menu when the view loads and serves the table straight from the parsed entries,
 * with row numbers as indexes into m_items. A tap turns the entry's class name into a screen
 * through MenuScreenRegistry, hands it data by Qt property name and pushes it. Failures to load
 * the menu or to find a screen end in the same alert.
 */
#include "reference/earlier/MenuViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/MenuScreenRegistry.h"

#include "ui_MenuView.h"

#include <QFile>

namespace {
const QString cellIdentifier = QStringLiteral("Cell");
} // namespace

MenuViewController::MenuViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

MenuViewController::~MenuViewController() = default;

TableView *MenuViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

void MenuViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::MenuView>();
    m_ui->setupUi(view);
    m_ui->itemsTableView->setDataSource(this);
    m_ui->itemsTableView->setDelegate(this);
    setView(view);
}

void MenuViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    // Needs the m_ui made by loadView(), since a successful load ends with a reload of the table.
    loadItems();
}

void MenuViewController::loadItems()
{
    // The name is checked before it becomes a path, because a nested menu's name comes out of the
    // JSON of the menu above it.
    if (m_infoFilename.isEmpty() || !FileSystemHelper::isDocumentsName(m_infoFilename)) {
        showErrorMessage();
        return;
    }
    QFile file(FileSystemHelper::dataFilePathInDocuments(m_infoFilename));
    // A file that cannot be opened counts as empty text and is left to the parser, so it needs no
    // error branch of its own.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    Log::write(QStringLiteral("JSON: \n%1").arg(QString::fromUtf8(text)));
    QString error;
    const QVariant menu = JSONReader::parse(text, &error);
    if (menu.isNull()) {
        Log::write(QStringLiteral("ERROR: %1").arg(error));
        showErrorMessage();
        return;
    }
    // A root that is not an object, such as a bare array, converts to an empty map, in which no
    // "items" can be found.
    m_items = KeyPath::array(menu.toMap(), QStringLiteral("items"));
    Log::write(QStringLiteral("ITEMS: %1").arg(m_items.size()));
    if (m_items.isEmpty()) {
        showErrorMessage();
        return;
    }
    m_ui->itemsTableView->reloadData();
}

void MenuViewController::showErrorMessage()
{
    auto *alert = new AlertView(
        QStringLiteral("Alert"),
        QStringLiteral("Sorry, the information you have requested didn't load correctly. Please use the "
                       "feedback section to report which information you requested and we'll fix it as soon "
                       "as possible for you."),
        this, QStringLiteral("Dismiss"));
    alert->show();
}

// Serves the alert of a failed tap as well as that of a failed load, so dismissing it after
// choosing an entry with an unknown screen name also leaves this menu.
void MenuViewController::alertViewClickedButtonAtIndex(AlertView *, int)
{
    popView();
}

int MenuViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int MenuViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_items.size());
}

TableViewCell *MenuViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(cellIdentifier);
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, cellIdentifier);
    // A reused cell still shows its previous row, so title and picture are both set each time,
    // even when the entry lacks them.
    const QVariantMap entry = m_items.value(indexPath.row()).toMap();
    cell->textLabel()->setText(KeyPath::text(entry, QStringLiteral("title")));
    cell->imageView()->setImage(UIImage_Helper::imageNamed(KeyPath::text(entry, QStringLiteral("img"))));
    // Last, so that the cell lays itself out for its texts.
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

void MenuViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const QVariantMap entry = m_items.value(indexPath.row()).toMap();
    ViewController *screen =
        MenuScreenRegistry::create(KeyPath::text(entry, QStringLiteral("viewController")));
    if (!screen) {
        showErrorMessage();
        return;
    }
    screen->setTitle(KeyPath::text(entry, QStringLiteral("title")));
    // The property checks let the menu fill screens whose classes it does not know: a nested menu
    // takes "infoFilename", an information page "itemSections", and a screen with neither just the
    // title. Without them, setProperty() would attach a dynamic property to a screen that declares
    // none. Both values go in before the push, because those screens read them when their view
    // loads.
    const QMetaObject *meta = screen->metaObject();
    if (meta->indexOfProperty("infoFilename") >= 0)
        screen->setProperty("infoFilename", KeyPath::text(entry, QStringLiteral("infoFilename")));
    if (meta->indexOfProperty("itemSections") >= 0)
        screen->setProperty("itemSections", KeyPath::array(entry, QStringLiteral("sections")));
    ListScreen::push(this, screen);
}
