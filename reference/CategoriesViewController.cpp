/*
 * Fills one list with item categories or saved favorites, picked by a segmented control, and
 * searches items over it; separately it asks a status service for a broadcast message. The main
 * table and the search results table share the same callbacks: isMainTable tells them apart, then
 * m_displayMode picks between m_items and m_favoriteItems, while search rows come from
 * m_searchResults. So the mode and the matching list must be set before a reload. A tapped row
 * opens either a category's list or an item page read from its data file. A broadcast reply passes
 * a chain of checks, is kept in m_patchInfo, and supplies the links opened when its alert is
 * dismissed.
 */
#include "reference/CategoriesViewController.h"

#include "kit/BroadcastFields.h"
#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWLingusticsManager.h"
#include "kit/ServiceLink.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/ExceptionGuard.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/SearchBar.h"
#include "platform/ui/controls/SegmentedControl.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/tables/SearchDisplayController.h"
#include "platform/ui/tables/TableView.h"
#include "reference/ItemManager.h"
#include "reference/ItemSearchIndex.h"
#include "reference/ItemViewController.h"
#include "reference/ItemsViewController.h"
#include "reference/ReferenceCell.h"

#include "ui_CategoriesView.h"

#include <QFile>

#include <limits>

namespace {

// Ties the alert made in showMessage to alertViewDidDismissWithButtonIndex, which ignores alerts
// with any other tag.
constexpr int MessageAlertTag = 1000;

// Compares ids as text, so only exactly "18" and "19" count; downloadData uses this to split the
// categories between two segments.
bool isPotionCategory(const QString &id)
{
    return id == QLatin1String("18") || id == QLatin1String("19");
}

// A whole data file as text; null when there is no file.
QByteArray readText(const QString &path)
{
    QFile file(path);
    // The empty path is tested before open, so no open is tried without a name. A file that exists
    // but holds nothing also gives an empty result, and openItemFile treats the two alike.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

CategoriesViewController::CategoriesViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

// Defined here because deleting m_ui needs the complete Ui::CategoriesView type, which
// ui_CategoriesView.h supplies.
CategoriesViewController::~CategoriesViewController() = default;

// Null until loadView has made m_ui, so callers must be ready for that; searchBar follows the same
// rule.
TableView *CategoriesViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

SearchBar *CategoriesViewController::searchBar() const
{
    return m_ui ? m_ui->searchBar : nullptr;
}

// Empty until downloadData has fetched the index, which first happens in viewDidLoad.
QVariantList CategoriesViewController::searchItems() const
{
    return m_searchIndex ? m_searchIndex->entries() : QVariantList();
}

void CategoriesViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::CategoriesView>();
    m_ui->setupUi(view);
    ListScreen::prepareTable(m_ui->itemsTableView, this, this);
    // The search bar heads the list and scrolls with it.
    m_ui->itemsTableView->setTableHeaderView(m_ui->searchBar);
    // The results table gets this same object as its data source and delegate, which is why the
    // table callbacks below must first ask which table is calling.
    m_searchDisplay = new SearchDisplayController(m_ui->searchBar, view, this);
    m_searchDisplay->setDelegate(this);
    m_searchDisplay->setSearchResultsDataSource(this);
    m_searchDisplay->setSearchResultsDelegate(this);
    setView(view);
}

void CategoriesViewController::viewDidLoad()
{
    TableView *table = m_ui->itemsTableView;
    m_ui->searchBar->setPlaceholder(PWLingusticsManager::translated(QStringLiteral("Search")));
    m_ui->searchBar->setCancelButtonTitle(PWLingusticsManager::translated(QStringLiteral("Cancel")));

    // Shows only when the list is pulled down past its top.
    auto *header = new ImageView(UIImage_Helper::imageNamed(QStringLiteral("Gloomer.png")));
    header->sizeToFit();
    header->setBackgroundColor(QColor(37, 27, 23));
    header->move(0, -314);
    table->addSubview(header);

    // Lets a change to the favorites made on another screen show here; reloadFavorites ignores it
    // unless the favorites are on display.
    registerNofication(QStringLiteral("ReloadFavorites"), [this] { reloadFavorites(); });
    // Fills the list and fetches the search index, so rows are there before the segmented control
    // exists.
    downloadData();
    setupSegmentedController();
    UIViewControllerWithAd::viewDidLoad();
}

void CategoriesViewController::setupSegmentedController()
{
    navigationItem()->setTitle(PWLingusticsManager::translated(QStringLiteral("Back")));
    // The order of these labels must match the values of Crafting, Potions and Favorites, because
    // segmentedControlChanged compares the selected index with them directly.
    auto *control = new SegmentedControl({PWLingusticsManager::translated(QStringLiteral("Crafting")),
                                          PWLingusticsManager::translated(QStringLiteral("Potions")),
                                          PWLingusticsManager::translated(QStringLiteral("Favorites"))});
    control->setSegmentedControlStyle(SegmentedControl::Style::Bar);
    // Widths are set before sizeToFit so that the control is measured with them: three segments of
    // 85 come to 255.
    for (int segment = 0; segment < control->numberOfSegments(); ++segment)
        control->setWidth(85, segment);
    control->setSelectedSegmentIndex(0);
    control->sizeToFit();
    // Connected after the first segment is selected, so that selection does not run downloadData a
    // second time.
    connect(control, &SegmentedControl::valueChanged, this,
            [this, control] { segmentedControlChanged(control); });
    navigationItem()->setTitleView(control);
}

void CategoriesViewController::segmentedControlChanged(QObject *sender)
{
    auto *control = qobject_cast<SegmentedControl *>(sender);
    if (!control)
        return;
    switch (control->selectedSegmentIndex()) {
    case Crafting:
        // The mode goes first because downloadData filters by it.
        m_displayMode = Crafting;
        downloadData();
        break;
    case Potions:
        m_displayMode = Potions;
        downloadData();
        break;
    case Favorites:
        // Read again from the defaults at each switch, so favorites changed while another segment
        // was shown are picked up. List and mode are both set before the reload, whose callbacks
        // read them.
        m_favoriteItems = UserDefaults::standardUserDefaults().arrayForKey(QStringLiteral("FaveItems"));
        m_displayMode = Favorites;
        if (m_ui)
            m_ui->itemsTableView->reloadData();
        break;
    default:
        break;
    }
}

// Rebuilds m_items for the current mode from the "base" data file, keeping the file's order.
// Potions keeps only categories 18 and 19 and Crafting keeps all the others: ids 3, 18 and 7 give
// one row under Potions and two under Crafting.
void CategoriesViewController::downloadData()
{
    const QVariantList categories =
        ItemManager::contentOfDataFile(QStringLiteral("base"), QStringLiteral("dat"),
                                       QStringLiteral("data/categories"), KeyPath::Kind::Array)
            .toList();
    QVariantList shown;
    for (const QVariant &category : categories) {
        const QString id = KeyPath::text(category.toMap(), QStringLiteral("Category/id"));
        const bool potion = isPotionCategory(id);
        if (m_displayMode == Potions) {
            if (!potion)
                continue;
            Log::write(QStringLiteral("Cat %1").arg(id));
        } else if (m_displayMode == Crafting && potion) {
            continue;
        }
        shown.append(category);
    }
    m_items = shown;
    if (m_ui)
        m_ui->itemsTableView->reloadData();

    // The index does not depend on the mode, so a search covers its entries whichever segment is
    // selected.
    m_searchIndex = ItemManager::sharedItemManager().searchIndex();
    Log::write(QStringLiteral("SEARCH ITEMS: %1").arg(m_searchIndex->count()));
}

void CategoriesViewController::reloadFavorites()
{
    // In the other modes nothing is lost by returning, since switching to the favorites reads them
    // afresh.
    if (m_displayMode != Favorites)
        return;
    m_favoriteItems = UserDefaults::standardUserDefaults().arrayForKey(QStringLiteral("FaveItems"));
    if (m_ui)
        m_ui->itemsTableView->reloadData();
}

// Rebuilds the results from nothing for each new search text; with no index yet the list stays
// empty.
bool CategoriesViewController::shouldReloadTableForSearchString(SearchDisplayController *,
                                                                const QString &searchString)
{
    m_searchResults.clear();
    if (m_searchIndex) {
        const QVariantList &entries = m_searchIndex->entries();
        // Each hit is a position in entries, and lowerName takes the same position. The entry is
        // wrapped under "result", the key that the cell and selection code look under, so the two
        // must change together.
        for (int hit : m_searchIndex->search(searchString))
            m_searchResults.append(QVariantMap{{QStringLiteral("name"), m_searchIndex->lowerName(hit)},
                                               {QStringLiteral("result"), entries.at(hit)}});
    }
    setDisableResize(true);
    return true;
}

void CategoriesViewController::searchDisplayControllerWillBeginSearch(SearchDisplayController *)
{
    Log::write(QStringLiteral("searchDisplayControllerWillBeginSearch:"));
    setDisableResize(true);
}

void CategoriesViewController::searchDisplayControllerDidBeginSearch(SearchDisplayController *)
{
    Log::write(QStringLiteral("searchDisplayControllerDidBeginSearch:"));
    setDisableResize(true);
}

void CategoriesViewController::searchDisplayControllerWillEndSearch(SearchDisplayController *)
{
    Log::write(QStringLiteral("searchDisplayControllerWillEndSearch:"));
    setDisableResize(true);
}

void CategoriesViewController::searchDisplayControllerDidEndSearch(SearchDisplayController *)
{
    Log::write(QStringLiteral("searchDisplayControllerDidEndSearch:"));
    // The other search callbacks keep resizing disabled; this one allows it again once the search
    // is over, and only then is the banner toggled.
    setDisableResize(false);
    toggleBannerAnimated(false);
}

// Also false before the view is loaded; callers take false to mean the search results table.
bool CategoriesViewController::isMainTable(const TableView *tableView) const
{
    return m_ui && tableView == m_ui->itemsTableView;
}

int CategoriesViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int CategoriesViewController::numberOfRowsInSection(TableView *tableView, int)
{
    if (!isMainTable(tableView))
        return int(m_searchResults.size());
    switch (m_displayMode) {
    case Crafting:
    case Potions:
        return int(m_items.size());
    case Favorites:
        // An empty favorites list still has one row, which cellForRowAtIndexPath fills with the
        // "No favorites" text and didSelectRowAtIndexPath ignores.
        return m_favoriteItems.isEmpty() ? 1 : int(m_favoriteItems.size());
    default:
        return 0;
    }
}

TableViewCell *CategoriesViewController::cellForRowAtIndexPath(TableView *tableView,
                                                               const IndexPath &indexPath)
{
    SCCell *cell = ReferenceCell::dequeue(tableView, QStringLiteral("ItemCell"));
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    QString title;
    QString picture;
    QString value;
    // The search table is handled first because the mode says nothing about it: a search can run
    // while any segment is selected.
    if (!isMainTable(tableView)) {
        const QVariantMap entry =
            KeyPath::dictionary(m_searchResults.value(indexPath.row()).toMap(), QStringLiteral("result"));
        title = KeyPath::text(entry, QStringLiteral("Item/name"));
        picture = KeyPath::text(entry, QStringLiteral("Item/image_file"));
        value = KeyPath::text(entry, QStringLiteral("Item/data_value"));
    } else if (m_displayMode == Favorites && m_favoriteItems.isEmpty()) {
        title = PWLingusticsManager::translated(QStringLiteral("No favorites to display."));
        picture = QStringLiteral("sad_heart.png");
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
    } else if (m_displayMode == Favorites) {
        // A favorite is stored as a file name, not a record, so its file is read and parsed each
        // time its row is built. The record sits under "data/item" there, unlike in the search
        // entries.
        const QString path =
            FileSystemHelper::dataFilePathInBundleForName(m_favoriteItems.value(indexPath.row()).toString());
        const QVariantMap root = JSONReader::parse(readText(path)).toMap();
        title = KeyPath::text(root, QStringLiteral("data/item/Item/name"));
        picture = KeyPath::text(root, QStringLiteral("data/item/Item/image_file"));
        value = KeyPath::text(root, QStringLiteral("data/item/Item/data_value"));
    } else {
        const QVariantMap entry = m_items.value(indexPath.row()).toMap();
        title = KeyPath::text(entry, QStringLiteral("Category/name"));
        picture = KeyPath::text(entry, QStringLiteral("Category/image_file"));
    }
    title = ReferenceCell::displayTitle(title);
    // Tested on the display title, after the picture was chosen, so a title such as "Update 1.9"
    // gets this picture whatever image its record names.
    if (title.contains(QStringLiteral("1.9")))
        picture = QStringLiteral("1_9_update.png");
    // These two values are not shown as data values; they are cleared before formatting, so such a
    // row is treated like a category row, which has no value.
    if (value == QLatin1String("0") || value == QLatin1String("?"))
        value.clear();
    ReferenceCell::fill(cell, title, picture, Edition::formatDataValue(value));
    return cell;
}

void CategoriesViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    if (!isMainTable(tableView)) {
        const QString itemId =
            KeyPath::text(m_searchResults.value(indexPath.row()).toMap(), QStringLiteral("result/Item/id"));
        // The item id gives the file name: id 5 opens "i_5" with the extension "dat". The stem is
        // also passed on as the log name.
        const QString stem = QStringLiteral("i_%1").arg(itemId);
        openItemFile(FileSystemHelper::dataFilePathInBundleForName(stem, QStringLiteral("dat")), stem);
        return;
    }
    if (m_displayMode == Favorites) {
        if (m_favoriteItems.isEmpty())
            return;
        const QString name = m_favoriteItems.value(indexPath.row()).toString();
        if (name.isEmpty())
            return;
        // The empty log name keeps a favorite's content out of the log.
        openItemFile(FileSystemHelper::dataFilePathInBundleForName(name), QString());
        return;
    }
    const QVariantMap entry = m_items.value(indexPath.row()).toMap();
    auto *list = new ItemsViewController;
    list->setTitle(KeyPath::text(entry, QStringLiteral("Category/name")));
    list->setCategoryId(KeyPath::text(entry, QStringLiteral("Category/id")));
    ListScreen::push(this, list);
}

// Opens an item page from a data file. A missing or empty file leaves the user on the list; text
// that parses to null still opens a page, but without a title or record.
void CategoriesViewController::openItemFile(const QString &path, const QString &logName)
{
    const QByteArray text = readText(path);
    if (text.isEmpty())
        return;
    if (!logName.isEmpty())
        Log::write(QStringLiteral("(%1) JSON: %2").arg(logName, QString::fromUtf8(text)));
    const QVariant root = JSONReader::parse(text);
    auto *page = new ItemViewController;
    if (!root.isNull()) {
        const QVariantMap record = KeyPath::dictionary(root.toMap(), QStringLiteral("data/item"));
        page->setTitle(KeyPath::text(record, QStringLiteral("Item/name")));
        page->setItemDictionary(record);
    }
    ListScreen::push(this, page);
}

void CategoriesViewController::checkForUpdate()
{
    Log::write(QStringLiteral("CHECKING FOR UPDATE..."));
    ExceptionGuard::run([this] {
        // An alert left from an earlier reply is closed with its cancel button's index before the
        // new request starts, so the next message does not appear on top of it.
        if (m_messageAlertView)
            m_messageAlertView->dismissWithClickedButtonIndex(m_messageAlertView->cancelButtonIndex(), false);
        auto *request = new PWHTTPRequest(BroadcastFields::statusServiceURL(QStringLiteral("broadcast.php")));
        BroadcastFields::add(request, true);
        startRequest(request, false);
    });
}

void CategoriesViewController::requestStarted(HttpRequest *request)
{
    Log::write(QStringLiteral("STARTED: %1").arg(request->url().toString()));
}

// A failure is only logged: the saved settings and m_patchInfo keep what the last good reply gave
// them.
void CategoriesViewController::requestFailed(HttpRequest *request)
{
    Log::write(QStringLiteral("FAILED: %1").arg(request->responseStatusCode()));
}

// The reply carries the microblog keys: it is never written to the log.
void CategoriesViewController::requestFinished(HttpRequest *request)
{
    ExceptionGuard::run([this, request] { broadcastReplied(request); });
}

// Works as a chain of early returns. Only a 200 reply holding a JSON object is used; the settings
// are saved first, and the checks after that decide whether this run shows the message.
void CategoriesViewController::broadcastReplied(HttpRequest *request)
{
    if (request->responseStatusCode() != 200)
        return;
    QString error;
    const QVariant parsed = JSONReader::parse(request->responseData(), &error);
    if (!error.isNull() || parsed.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap reply = parsed.toMap();
    auto flag = [&reply](const char *key) { return KeyPath::number(reply, QString::fromLatin1(key)) != 0; };
    auto text = [&reply](const char *key) { return KeyPath::text(reply, QString::fromLatin1(key)); };
    // Stops before anything is saved, so a disabled message also leaves the stored settings as
    // they were.
    if (flag("message_disabled"))
        return;

    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    // Saved ahead of the frequency check, so the settings are refreshed even on runs that show no
    // message.
    defaults.setObject(text("feedback_badge"), QStringLiteral("FeedbackBadge"));
    defaults.setObject(text("pk_1"), QStringLiteral("pk_1"));
    defaults.setObject(text("pk_2"), QStringLiteral("pk_2"));
    defaults.setObject(KeyPath::objectForKeyPath(reply, QStringLiteral("show_santa"), KeyPath::Kind::Number),
                       QStringLiteral("show_santa"));
    defaults.setObject(text("santa_uri"), QStringLiteral("santa_uri"));
    defaults.synchronize();
    Log::write(QStringLiteral("CANCEL ACTION: %1").arg(text("message_cancel_action")));

    const qlonglong runCount = defaults.integerForKey(QStringLiteral("AppRuncount"));
    // Judged before the conversion, so a number out of range cannot become a frequency.
    const double frequencyNumber = KeyPath::number(reply, QStringLiteral("show_frequency"));
    // Written as a negated comparison so that NaN is refused too. Values below 1 must stop here:
    // 0.5 would become 0 and the remainder below would divide by zero.
    if (!(frequencyNumber >= 1))
        return;
    // Fractions are cut off, so 3.7 becomes 3. Numbers from 1e18 up become the largest qlonglong
    // instead of overflowing in the conversion.
    const qlonglong frequency =
        frequencyNumber < 1e18 ? qlonglong(frequencyNumber) : std::numeric_limits<qlonglong>::max();
    // The first run always passes, then each multiple of the frequency: with 3, runs 1, 3, 6 and 9
    // go on, while 2, 4 and 5 stop.
    if (runCount != 1 && runCount % frequency != 0)
        return;
    // With the check switched on, the message is dropped when some program here can already open
    // the given address.
    const QString schemeURL = text("check_scheme_url");
    if (flag("check_scheme_on") && !schemeURL.isEmpty() &&
        Application::sharedApplication().canOpenURL(QUrl(schemeURL)))
        return;
    Log::write(QStringLiteral("RUN COUNT: %1 - SHOW: %2").arg(runCount).arg(frequency));
    // A title or a body alone is enough; only a message lacking both is dropped.
    if (text("message_title").isEmpty() && text("message_body").isEmpty())
        return;
    if (!flag("show_to_pro"))
        return;

    // This stored flag silences the alert only; the notifications below are still posted and the
    // reply is still kept.
    if (!defaults.objectForKey(QStringLiteral("will_cancel_text_bc")).toBool())
        showMessage(reply);
    postNotification(QStringLiteral("UpdateBroadcast"));
    postNotification(QStringLiteral("show_santa"));
    // The dismissal handler takes its links and the hide_cancel flag from here. A reply stopped by
    // an earlier check leaves the previous one in place.
    m_patchInfo = reply;
}

void CategoriesViewController::showMessage(const QVariantMap &reply)
{
    QString confirm = KeyPath::text(reply, QStringLiteral("message_ok"));
    if (confirm.isEmpty())
        confirm = QStringLiteral("Okay");
    QString cancel = KeyPath::text(reply, QStringLiteral("message_cancel"));
    if (cancel.isEmpty())
        cancel = QStringLiteral("Dismiss");
    // Without an action link the confirm button is left out and its text goes unused, because
    // pressing it would have nothing to open.
    const bool hasAction = !KeyPath::text(reply, QStringLiteral("message_ok_action")).isEmpty();
    const bool hideCancel = KeyPath::number(reply, QStringLiteral("hide_cancel")) != 0;

    // Only an alert with an action hears its dismissal, and it carries the tag its handler looks for.
    auto *alert =
        new AlertView(KeyPath::text(reply, QStringLiteral("message_title")),
                      KeyPath::text(reply, QStringLiteral("message_body")), hasAction ? this : nullptr,
                      hideCancel ? QString() : cancel, hasAction ? QStringList{confirm} : QStringList());
    if (hasAction)
        alert->setTag(MessageAlertTag);
    m_messageAlertView = alert;
    alert->show();
}

void CategoriesViewController::alertViewDidDismissWithButtonIndex(AlertView *alertView, int buttonIndex)
{
    if (!alertView || alertView->tag() != MessageAlertTag)
        return;
    const bool hideCancel = KeyPath::number(m_patchInfo, QStringLiteral("hide_cancel")) != 0;
    // The cancel button, when present, takes index 0 and pushes confirm to 1; when it is hidden,
    // confirm is the first button at 0. Any other index is treated as a cancel.
    const int confirmIndex = hideCancel ? 0 : 1;
    ServiceLink::open(KeyPath::text(m_patchInfo, buttonIndex == confirmIndex
                                                     ? QStringLiteral("message_ok_action")
                                                     : QStringLiteral("message_cancel_action")));
}
