/*
 * Feeds one table from three sources chosen by a segmented control: two paged directory lists and
 * the stored favourites. The table callbacks share shownList() as their pivot: a null answer means
 * the favourites, so sections, rows, cells and taps branch on it and have to agree with one
 * another. Directory loads go through loadPage, which marks the list as loading; requestFinished
 * or requestFailed takes the mark away and ends the reload. A search is held in m_searchOptions,
 * which each directory request is built with, so it has to be changed before a load starts.
 */
#include "servers/ServerListViewController.h"

#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "kit/PWLingusticsManager.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/SegmentedControl.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/PullToRefreshHeader.h"
#include "platform/ui/tables/TableView.h"
#include "servers/ServerDetailViewController.h"
#include "servers/ServerFavourites.h"
#include "servers/ServerRecord.h"
#include "servers/ServerSearchViewController.h"
#include "servers/ServerSubmitViewController.h"

#include "ui_ServerListView.h"

namespace {
const QString CellIdentifier = QStringLiteral("Cell");
const QColor Blue(0, 0, 255);
const QColor Orange = QColor::fromRgbF(1, 0.5, 0);
const QColor RowBackground = QColor::fromRgbF(1, 1, 1, 0.85);

// A recycled cell still carries the state of the row it last showed, so accessory, delegate and id
// are reset here. Without that, a cell once used for the button row could go on reporting presses
// to this controller from a server row.
SCCell *dequeueCell(TableView *tableView)
{
    auto *cell = qobject_cast<SCCell *>(tableView->dequeueReusableCellWithIdentifier(CellIdentifier));
    if (!cell)
        cell = new SCCell(TableViewCell::CellStyle::Subtitle, CellIdentifier);
    cell->setAccessoryType(TableViewCell::AccessoryType::None);
    cell->setDelegate(nullptr);
    cell->setCellId(0);
    return cell;
}

void centreTitle(SCCell *cell, int type, const QString &text)
{
    cell->setCellType(type, QSizeF(320, 44));
    cell->titleLabel()->setText(text);
    cell->titleLabel()->setTextAlignment(Qt::AlignHCenter);
}

// The premium argument picks the layout: type 5 with a coloured title and an icon, or the plain
// type 1. Within type 5 the record's payment flag decides the rest, so a paying server gets a blue
// title and the flag icon, any other an orange title and the goblet.
void fillServerRow(SCCell *cell, const QVariantMap &record, bool premium)
{
    cell->setCellType(premium ? 5 : 1, QSizeF(320, 44));
    cell->titleLabel()->setText(ServerRecord::displayName(record));
    if (premium) {
        const bool paying = ServerRecord::hasPayment(record);
        const QColor colour = paying ? Blue : Orange;
        cell->setTitleLabelColor(colour);
        cell->titleLabel()->setTextColor(colour);
        cell->iconImageView()->setImage(UIImage_Helper::imageNamed(
            paying ? QStringLiteral("premiumflag.png") : QStringLiteral("goblet_gold.png")));
    }
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
}
} // namespace

ServerListViewController::ServerListViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

ServerListViewController::~ServerListViewController() = default;

TableView *ServerListViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

void ServerListViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ServerListView>();
    m_ui->setupUi(view);
    m_ui->itemsTableView->setDataSource(this);
    m_ui->itemsTableView->setDelegate(this);
    setView(view);
}

// The base set-up comes first: it gives the screen the sender id that its first request carries.
void ServerListViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    TableView *table = itemsTableView();
    table->setBackgroundColor(Color::clear());
    table->setOpaque(false);
    // refreshAutoServers() below asks for whatever page number the list holds, so it has to be
    // zero before that call.
    m_community.pageNumber = 0;
    m_auto.pageNumber = 0;
    setupSegmentedController();
    // Just the found list is loaded up front, as it is the segment selected here; the submitted
    // list waits until its segment is shown.
    refreshAutoServers();
    // Keeps the favourites rows in step with changes made elsewhere, such as in a detail screen
    // pushed on top; reloadFavourites() skips the read when another segment is shown.
    registerNofication(ServerFavourites::ChangedNotification, [this] { reloadFavourites(); });
    if (!m_refreshHeaderView) {
        // The header is as tall as the table and sits directly above the first row, out of sight
        // until the table is pulled down. For a table 400 high it spans -400 to 0.
        const int height = table->height();
        m_refreshHeaderView = new PullToRefreshHeader(QRect(0, -height, view()->width(), height));
        m_refreshHeaderView->setDelegate(this);
        m_refreshHeaderView->setTranslator(&PWLingusticsManager::translated);
        table->addSubview(m_refreshHeaderView);
    }
    m_refreshHeaderView->refreshLastUpdatedDate();
    registerNofication(QStringLiteral("ApplicationDidBecomeActive"), [this] { appBecameActive(); });
}

void ServerListViewController::setupSegmentedController()
{
    navigationItem()->setTitle(PWLingusticsManager::translated(QStringLiteral("Back")));
    m_segmentedControl = new SegmentedControl({PWLingusticsManager::translated(QStringLiteral("Submitted")),
                                               PWLingusticsManager::translated(QStringLiteral("Lorebook")),
                                               PWLingusticsManager::translated(QStringLiteral("Favorites"))});
    m_segmentedControl->setSegmentedControlStyle(SegmentedControl::Style::Bar);
    // Each segment gets the same width, however long its translated caption is; sizeToFit()
    // follows so that it works with these widths.
    for (int i = 0; i < m_segmentedControl->numberOfSegments(); ++i)
        m_segmentedControl->setWidth(85, i);
    m_segmentedControl->sizeToFit();
    // Selected before the signal is connected, so this initial choice cannot reach
    // segmentedControlChanged() and start a load of its own.
    m_segmentedControl->setSelectedSegmentIndex(FoundSegment);
    connect(m_segmentedControl, &SegmentedControl::valueChanged, this,
            [this] { segmentedControlChanged(m_segmentedControl); });
    navigationItem()->setTitleView(m_segmentedControl);
}

// Without a control the answer is FoundSegment, the same segment setupSegmentedController()
// selects, so code that runs before the set-up already agrees with what will be shown.
int ServerListViewController::shownSegment() const
{
    return m_segmentedControl ? m_segmentedControl->selectedSegmentIndex() : FoundSegment;
}

// Points into this controller's own members, so the result is not to be deleted. Null stands for
// the favourites, which have no pages and no request.
ServerListViewController::DirectoryList *ServerListViewController::shownList()
{
    switch (shownSegment()) {
    case SubmittedSegment:
        return &m_community;
    case FoundSegment:
        return &m_auto;
    default:
        return nullptr;
    }
}

// Favourites are read again on each switch to them, while a directory list is loaded just when it
// holds no value and has no load under way. A list that was answered with zero servers does hold a
// value, so returning to it sends nothing; one whose first load failed is tried again.
void ServerListViewController::segmentedControlChanged(SegmentedControl *control)
{
    const int segment = control->selectedSegmentIndex();
    if (segment == FavoritesSegment)
        reloadFavourites();
    else if (DirectoryList *list = shownList(); list && !list->servers && !list->loading)
        loadPage(*list, 0);
    // Needed even when a load has just started, since the table would otherwise keep showing the
    // rows of the segment that was left.
    reloadTable();
}

void ServerListViewController::refreshAutoServers()
{
    loadPage(m_auto, m_auto.pageNumber);
}

void ServerListViewController::refreshCommunityServers()
{
    loadPage(m_community, m_community.pageNumber);
}

void ServerListViewController::loadPage(DirectoryList &list, int page)
{
    // A further page asked for during a load is dropped, not queued, so a double tap on "Load
    // More..." cannot append the same page twice. Page 0 goes ahead, because the rows being
    // fetched are about to be replaced anyway.
    if (list.loading) {
        if (page != 0)
            return;
        auto *superseded = qobject_cast<PWHTTPRequest *>(list.loading.data());
        // Cleared before the request is removed: should the old request still deliver a callback,
        // it fails the handlers' test against list.loading and is ignored.
        list.loading = nullptr;
        if (superseded)
            PWHTTPRequestStack::sharedPWHTTPRequestStack().removeRequestWithID(
                superseded->requestIdentification());
    }
    PWHTTPRequest *request = ServerDirectory::listRequest(list.kind, page, m_searchOptions);
    // Recorded before the request starts, so that a reply finds itself to be the current load
    // however soon it comes. The page goes into loadingPage, and pageNumber stays as it is until a
    // usable reply arrives.
    list.loading = request;
    list.loadingPage = page;
    startRequest(request, PWLingusticsManager::translated(QStringLiteral("Refreshing...")));
}

// The flag stays set until doneLoadingTableViewData() runs: after the reply for a directory list,
// but at once for the favourites, which are read locally. The old rows remain visible during the
// load, as the list is emptied only when its new first page arrives.
void ServerListViewController::reloadTableViewDataSource()
{
    m_reloading = true;
    if (DirectoryList *list = shownList())
        loadPage(*list, 0);
    else
        reloadFavourites();
    reloadTable();
}

// An absent store counts as an empty list, which the table shows as "No favorites added". The
// closing call runs even when another segment is shown and nothing was read, so a reload begun on
// the favourites always ends.
void ServerListViewController::reloadFavourites()
{
    if (shownSegment() == FavoritesSegment) {
        m_favouriteServers = ServerFavourites::read().value_or(QVariantList());
        reloadTable();
    }
    doneLoadingTableViewData();
}

// Ends a reload for both sides: the flag that the header asks for, and the header's own display.
// The checks let it run before the view and the header exist.
void ServerListViewController::doneLoadingTableViewData()
{
    m_reloading = false;
    if (m_refreshHeaderView && itemsTableView())
        m_refreshHeaderView->scrollViewDataSourceDidFinishedLoading(itemsTableView());
}

// Starts again from the first page, so rows gathered through "Load More..." are replaced once the
// reply arrives.
void ServerListViewController::appBecameActive()
{
    reloadTableViewDataSource();
}

void ServerListViewController::reloadTable()
{
    if (TableView *table = itemsTableView())
        table->reloadData();
}

// ---- Buttons and search --------------------------------------------------------------------------

void ServerListViewController::showAddServer()
{
    presentModalViewController(new ServerSubmitViewController, ModalWrap::WithNavigationController,
                               PWLingusticsManager::translated(QStringLiteral("Add Server")),
                               PWLingusticsManager::translated(QStringLiteral("Cancel")));
}

void ServerListViewController::showSearch()
{
    auto *form = new ServerSearchViewController;
    // Without this the form's search button would reach nobody, and the form would stay open,
    // since it is closed by this controller when the parameters arrive.
    form->setSearchDelegate(this);
    presentModalViewController(form, ModalWrap::WithNavigationController,
                               PWLingusticsManager::translated(QStringLiteral("Search")),
                               PWLingusticsManager::translated(QStringLiteral("Cancel")));
}

void ServerListViewController::clearSearch()
{
    // Dropped before the reload, because loadPage() builds the request from m_searchOptions.
    m_searchOptions.reset();
    reloadTableViewDataSource();
    reloadTable();
}

// Button two has two meanings, decided by whether a search is set. cellForRowAtIndexPath() picks
// its caption by the same test, so the two have to change together.
void ServerListViewController::scCellDidPressButtonNumber(SCCell *, int buttonNumber)
{
    if (buttonNumber == 1)
        showAddServer();
    else if (buttonNumber == 2 && m_searchOptions)
        clearSearch();
    else if (buttonNumber == 2)
        showSearch();
}

void ServerListViewController::serverSearchViewControllerDidReceiveSearchParams(
    ViewController *, const QVariantMap &searchParams)
{
    // Whatever map arrives counts as an active search, even one without a "term", and turns button
    // two into "Clear Search" on the redraw that the reload brings.
    m_searchOptions = searchParams;
    reloadTableViewDataSource();
    dismissModalViewController(true);
}

// ---- Replies -------------------------------------------------------------------------------------

ServerListViewController::DirectoryList *ServerListViewController::listOfReply(HttpRequest *request)
{
    // Null for a type that names neither list; the reply handlers then leave both lists alone and
    // just end the reload.
    switch (request->userInfo().value(QStringLiteral("type")).toInt()) {
    case int(ServerDirectory::List::Submitted):
        return &m_community;
    case int(ServerDirectory::List::Found):
        return &m_auto;
    default:
        return nullptr;
    }
}

void ServerListViewController::requestFinished(HttpRequest *request)
{
    DirectoryList *list = listOfReply(request);
    // A superseded reply stops here, before it can touch the rows or end the reload that now
    // belongs to the newer request.
    if (list && list->loading != request)
        return;
    if (list) {
        list->loading = nullptr;
        if (const std::optional<QVariantMap> reply = ServerDirectory::readReply(request)) {
            const ServerDirectory::ListPage page = ServerDirectory::readListPage(*reply);
            // Page 0 replaces the rows and a later page is appended: with 20 rows shown, a page 1
            // of 20 gives 40. The second test gives the optional a value before append() reaches
            // into it.
            if (list->loadingPage == 0 || !list->servers)
                list->servers = QVariantList();
            list->servers->append(page.servers);
            list->hasMore = page.hasMore;
            // Kept apart from servers, which also gets an empty value when the first answer is
            // unreadable. A tap can then still tell that page 0 has to be asked for.
            list->hasPage = true;
            list->pageNumber = list->loadingPage;
        } else {
            Log::write(QStringLiteral("Server list answer %1 is no directory page")
                           .arg(request->responseStatusCode()));
            // Rows already shown stay; a list that never had any stops saying it is finding some.
            if (!list->servers)
                list->servers = QVariantList();
        }
    }
    reloadTable();
    doneLoadingTableViewData();
}

// Rows, hasMore and pageNumber stay untouched. If page 3 fails while pageNumber is 2, the next tap
// on "Load More..." asks for 2 + 1 = 3 again.
void ServerListViewController::requestFailed(HttpRequest *request)
{
    DirectoryList *list = listOfReply(request);
    if (list && list->loading != request)
        return;
    if (list)
        list->loading = nullptr;
    doneLoadingTableViewData();
}

// ---- Table ---------------------------------------------------------------------------------------

int ServerListViewController::numberOfSectionsInTableView(TableView *)
{
    // The directory lists have a section 0 with the single button row and a section 1 with the
    // servers; the favourites have just their rows.
    return shownSegment() == FavoritesSegment ? 1 : 2;
}

int ServerListViewController::numberOfRowsInSection(TableView *, int section)
{
    const DirectoryList *list = shownList();
    if (!list)
        return qMax(1, int(m_favouriteServers.value_or(QVariantList()).size()));
    if (section == 0)
        return 1;
    // The extra row is "Load More...": 25 servers with more to come make 26 rows. The minimum of
    // one leaves room for a placeholder when there is nothing to list.
    const int rows = int(list->servers.value_or(QVariantList()).size()) + (list->hasMore ? 1 : 0);
    return qMax(1, rows);
}

qreal ServerListViewController::heightForRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    // The heights repeat those of the sizes passed to setCellType(): 50 for the button row, 44 for
    // the others.
    return shownList() && indexPath.section() == 0 ? 50 : 44;
}

// Rows are told apart by position, in the order numberOfRowsInSection() counts them: first the
// records, then one row for "Load More..." or a placeholder. With 25 servers, rows 0 to 24 are
// records and row 25 is the extra one.
TableViewCell *ServerListViewController::cellForRowAtIndexPath(TableView *tableView,
                                                               const IndexPath &indexPath)
{
    SCCell *cell = dequeueCell(tableView);
    const DirectoryList *list = shownList();
    const int row = indexPath.row();
    if (list && indexPath.section() == 0) {
        cell->setCellType(8, QSizeF(320, 50), false);
        cell->titleLabel()->setText(QString());
        // dequeueCell() has cleared the delegate, so of the cells built here just the button row
        // reports its presses.
        cell->setDelegate(this);
        cell->setCellId(0);
        cell->buttonOne()->setTitle(PWLingusticsManager::translated(QStringLiteral("Add Server")));
        if (m_searchOptions) {
            cell->buttonTwo()->setTitle(PWLingusticsManager::translated(QStringLiteral("Clear Search")));
            cell->buttonTwo()->setTitleColor(Blue);
        } else {
            cell->buttonTwo()->setTitle(PWLingusticsManager::translated(QStringLiteral("Search")));
        }
    } else if (list) {
        const QVariantList servers = list->servers.value_or(QVariantList());
        if (row < servers.size()) {
            const QVariantMap record = ServerRecord::unwrap(servers.at(row));
            fillServerRow(cell, record, ServerRecord::isPremium(record));
        } else if (list->hasMore) {
            centreTitle(cell, 3, PWLingusticsManager::translated(QStringLiteral("Load More...")));
        } else {
            // No value means that no answer has come yet; an empty list means that one has come
            // and held no servers.
            centreTitle(cell, 3,
                        list->servers
                            ? PWLingusticsManager::translated(QStringLiteral("No Results"))
                            : PWLingusticsManager::translated(QStringLiteral("Finding Servers...")));
        }
    } else {
        const QVariantList favourites = m_favouriteServers.value_or(QVariantList());
        if (row < favourites.size()) {
            // Favourites take the premium layout whatever their is_premium flag says, so their
            // colour and icon depend on payment alone.
            fillServerRow(cell, ServerRecord::unwrap(favourites.at(row)), true);
        } else {
            centreTitle(cell, 4, PWLingusticsManager::translated(QStringLiteral("No favorites added")));
            cell->iconImageView()->setImage(UIImage_Helper::imageNamed(QStringLiteral("sad_heart.png")));
        }
    }
    cell->setBackgroundColor(RowBackground);
    return cell;
}

IndexPath ServerListViewController::willSelectRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    // An empty index path refuses the selection, so the button row reacts through its buttons and
    // not as a row.
    if (shownList() && indexPath.section() == 0)
        return {};
    return indexPath;
}

void ServerListViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    DirectoryList *list = shownList();
    const int row = indexPath.row();
    if (list && indexPath.section() == 0) {
        tableView->deselectRowAtIndexPath(indexPath, false);
        return;
    }
    const QVariantList entries =
        list ? list->servers.value_or(QVariantList()) : m_favouriteServers.value_or(QVariantList());
    if (row < entries.size()) {
        auto *detail = new ServerDetailViewController;
        detail->setServerInfo(ServerRecord::unwrap(entries.at(row)));
        // Taken from the segment the row was tapped in: a null list means the favourites. The
        // favourites store is not consulted.
        detail->setIsFavourite(!list);
        // The detail screen is created without a parent, so when there is no navigation controller
        // to take it, it has to be deleted here.
        if (NavigationController *navigation = navigationController())
            navigation->pushViewController(detail, true);
        else
            delete detail;
    } else if (list) {
        // A list that never loaded asks for its first page again rather than skipping it.
        loadPage(*list, list->hasPage ? list->pageNumber + 1 : 0);
    }
    tableView->deselectRowAtIndexPath(indexPath, false);
}

void ServerListViewController::scrollViewDidScroll(TableView *tableView)
{
    if (m_refreshHeaderView)
        m_refreshHeaderView->scrollViewDidScroll(tableView);
}

void ServerListViewController::scrollViewDidEndDragging(TableView *tableView, bool)
{
    if (m_refreshHeaderView)
        m_refreshHeaderView->scrollViewDidEndDragging(tableView);
}

void ServerListViewController::pullToRefreshHeaderDidTriggerRefresh(PullToRefreshHeader *)
{
    // The reload starts 0.4 seconds after the pull, and m_reloading, which the header reads
    // through the method below, stays unchanged until then.
    DelayedCall::perform(this, QStringLiteral("reloadTableViewDataSource"), 0.4,
                         [this] { reloadTableViewDataSource(); });
}

bool ServerListViewController::pullToRefreshHeaderDataSourceIsLoading(PullToRefreshHeader *)
{
    return m_reloading;
}
