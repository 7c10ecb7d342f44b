/*
 * Loads a ranked server list page by page over HTTP and shows it in a table with a closing "Load
 * More..." row. A request carries its page number with it; the reply is checked, turned into
 * Server objects and either replaces the list (page 1) or extends it. m_request names the one load
 * whose answer counts, and both callbacks compare against it before they touch anything. Success
 * and failure alike hide the progress overlay and put the refresh button back, so the screen can
 * be used again after either.
 */
#include "servers/earlier/ServersViewController.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "servers/earlier/ServerInfoViewController.h"

#include "ui_ServersView.h"

#include <QUrl>

namespace {
const QString pageKey = QStringLiteral("page");
const QString hidePromptName = QStringLiteral("hidePrompt");
const QString cellIdentifier = QStringLiteral("Cell");

// Escapes a value for the query string: "a b" becomes "a%20b". The result is pure ASCII, so the
// Latin-1 conversion loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The "Servers" array of a well-formed reply: a JSON array whose first element is an object holding it.
std::optional<QVariantList> serversOfReply(const HttpRequest *request)
{
    // No value means a failed load, while an empty list is a valid page without servers. The
    // caller keeps the two apart: the first shows the failure prompt, the second still advances
    // the current page.
    if (request->responseStatusCode() != 200)
        return std::nullopt;
    const QVariant reply = JSONReader::parse(request->responseData());
    if (reply.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList elements = reply.toList();
    if (elements.isEmpty()) {
        Log::write(QStringLiteral("Load failed - too small"));
        return std::nullopt;
    }
    // Just the first element is read; further ones in the array are ignored.
    if (elements.first().typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant servers = elements.first().toMap().value(QStringLiteral("Servers"));
    if (servers.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return servers.toList();
}
} // namespace

ServersViewController::ServersViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

ServersViewController::~ServersViewController()
{
    // The request is a child of this controller and would be deleted later by QObject, when this
    // class's part is already gone. Cancelling and deleting it here happens while the delegate is
    // still whole.
    if (m_request) {
        m_request->cancel();
        delete m_request;
    }
}

TableView *ServersViewController::serversTableView() const
{
    return m_ui ? m_ui->serversTableView : nullptr;
}

void ServersViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ServersView>();
    m_ui->setupUi(view);
    m_ui->serversTableView->setDataSource(this);
    m_ui->serversTableView->setDelegate(this);
    setView(view);
}

void ServersViewController::viewDidLoad()
{
    setDisableBackground(true);
    UIViewControllerWithAd::viewDidLoad();
    navigationItem()->setTitle(QStringLiteral("Servers"));
    m_servers.clear();
    // Comes after the base class's viewDidLoad, with the view in place, because the progress
    // overlay is laid over view().
    requestServersForPageNo(1);
    showRefreshButton();
}

void ServersViewController::setRightItem(BarButtonItem *item, bool animated)
{
    // The item replaced may be the one whose tap led here.
    if (BarButtonItem *old = navigationItem()->rightBarButtonItem())
        old->deleteLater();
    navigationItem()->setRightBarButtonItem(item, animated);
}

void ServersViewController::showRefreshButton()
{
    // A new button is made each time, since setRightItem schedules the replaced item for deletion.
    auto *button = new BarButtonItem(BarButtonItem::SystemItem::Refresh, this);
    connect(button, &BarButtonItem::triggered, this, &ServersViewController::refresh);
    setRightItem(button, false);
}

void ServersViewController::refresh()
{
    // The spinner takes the button's place, so a second refresh cannot be tapped until the load
    // ends. The old rows stay in the table meanwhile: the list is cleared only when page 1
    // arrives, and a failed refresh therefore loses nothing.
    auto *spinner = new ActivityIndicator(ActivityIndicator::Style::White);
    spinner->startAnimating();
    auto *item = new BarButtonItem(spinner, this);
    item->setWidth(100);
    setRightItem(item, true);
    requestServersForPageNo(1);
}

void ServersViewController::requestServersForPageNo(int page)
{
    // A new load replaces a running one, which then reports nothing.
    if (m_request) {
        m_request->cancel();
        m_request->deleteLater();
    }
    // A load that replaces a running one keeps the overlay already on screen instead of stacking a
    // second. The lambda holds the overlay it was made for, so a late signal from an older one
    // cannot reset the pointer to a newer one.
    if (!m_hud) {
        m_hud = new ProgressOverlay(view());
        m_hud->setRemoveFromSuperViewOnHide(true);
        connect(m_hud, &ProgressOverlay::wasHidden, this, [this, hud = m_hud] { hudWasHidden(hud); });
        m_hud->showAnimated(true);
    }
    // The four values must go in with one arg call. Chained calls would search the text again and
    // could take the "%20" of an already encoded value for a placeholder.
    const QString address =
        BundleInfo::setting(QStringLiteral("ScrapeBaseURL")) +
        QStringLiteral("/scrape.php?page=%1&version=%2&lang=%3&udid=%4")
            .arg(
                QString::number(page),
                encoded(BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion")).toString()),
                encoded(Device::preferredLanguages().value(0)), encoded(Device::identifier()));
    auto *request = new HttpRequest(QUrl(address, QUrl::StrictMode), this);
    // The page number travels with the request because m_currentPage still names the last page
    // that arrived.
    request->setUserInfo({{pageKey, page}});
    request->setDelegate(this);
    // Set before the start, so that a callback passes the identity check however early it comes.
    m_request = request;
    request->startAsynchronous();
}

void ServersViewController::requestFinished(HttpRequest *request)
{
    if (request != m_request)
        return;
    // Cleared first, so that "Load More..." works again. The request itself may still be read
    // below, because deleteLater waits for the event loop.
    m_request = nullptr;
    request->deleteLater();
    Log::write(QStringLiteral("Parsing data..."));
    const std::optional<QVariantList> entries = serversOfReply(request);
    if (!entries) {
        showLoadFailure();
        return;
    }
    const int page = request->userInfo().value(pageKey).toInt();
    // Page 1 starts the list afresh and later pages append: pages of 20 and 15 servers give 35
    // rows of servers. Entries that are not JSON objects are left out without failing the page.
    if (page == 1)
        m_servers.clear();
    for (const QVariant &entry : *entries)
        if (entry.typeId() == QMetaType::QVariantMap)
            m_servers.append(Server(entry.toMap()));
    m_currentPage = page;
    if (m_ui)
        m_ui->serversTableView->reloadData();
    if (m_hud)
        m_hud->hideAnimated(true);
    showRefreshButton();
}

void ServersViewController::requestFailed(HttpRequest *request)
{
    if (request != m_request)
        return;
    m_request = nullptr;
    request->deleteLater();
    Log::write(QStringLiteral("Request failed"));
    showLoadFailure();
}

void ServersViewController::showLoadFailure()
{
    if (m_hud)
        m_hud->hideAnimated(true);
    showRefreshButton();
    navigationItem()->setPrompt(QStringLiteral("Can not refresh at this time"));
    // Restarts the wait when a failure follows another: with failures at 0 and 2, the prompt goes
    // at 5 and not at 3.
    DelayedCall::cancelPreviousPerformRequests(this, hidePromptName);
    DelayedCall::perform(this, hidePromptName, 3, [this] { hidePrompt(); });
}

void ServersViewController::hidePrompt()
{
    // Also drops a pending call, so hiding the prompt by hand leaves no timer to clear a later
    // message early.
    DelayedCall::cancelPreviousPerformRequests(this, hidePromptName);
    navigationItem()->setPrompt(QString());
}

void ServersViewController::hudWasHidden(ProgressOverlay *hud)
{
    if (m_hud == hud)
        m_hud = nullptr;
}

int ServersViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int ServersViewController::numberOfRowsInSection(TableView *, int)
{
    // An empty list has no "Load More..." row. With 20 servers there are 21 rows, and row 20, the
    // first index past the list, is the extra one.
    return m_servers.isEmpty() ? 0 : int(m_servers.size()) + 1;
}

TableViewCell *ServersViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(cellIdentifier);
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, cellIdentifier);
    // Cells are reused between both kinds of row, so both branches set the same five properties;
    // one left out would show the value of the cell's former row.
    if (indexPath.row() < m_servers.size()) {
        const Server &server = m_servers.at(indexPath.row());
        cell->textLabel()->setText(server.name());
        cell->textLabel()->setFont(Font::boldSystemFontOfSize(14));
        cell->textLabel()->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        cell->detailTextLabel()->setText(
            QStringLiteral("Rank: %1 %2").arg(server.rank(), server.propertyDescription()));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    } else {
        cell->textLabel()->setText(QStringLiteral("Load More..."));
        cell->textLabel()->setFont(Font::boldSystemFontOfSize(16));
        cell->textLabel()->setTextAlignment(Qt::AlignCenter);
        cell->detailTextLabel()->setText(QStringLiteral(""));
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
    }
    return cell;
}

void ServersViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row() < m_servers.size()) {
        auto *page = new ServerInfoViewController;
        // The page keeps its own copy of the server, so a refresh that rebuilds the list does not
        // change what it shows. It is set before the push because the page reads it when its view
        // loads.
        page->setServer(m_servers.at(indexPath.row()));
        if (NavigationController *navigation = navigationController())
            navigation->pushViewController(page, true);
        else
            delete page;
        return;
    }
    Log::write(QStringLiteral("User requested more..."));
    // "Load More..." waits for the load that runs.
    if (!m_request)
        requestServersForPageNo(m_currentPage + 1);
}
