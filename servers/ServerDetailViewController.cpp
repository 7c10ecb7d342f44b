/*
 * Shows one server record as a table and lets the user rate it, share it and keep or drop it as a
 * favourite. The record and the favourite flag are set first; viewDidLoad then has configureView
 * turn the record into m_options, the list of row kinds that the table methods read. Presses on a
 * cell come in through scCellDidPressButtonNumber, and the answers to requests built by
 * ServerDirectory arrive in requestFinished, told apart by their "type". An accepted refresh with
 * a readable record replaces m_serverInfo and reloads the table, while an accepted rating starts a
 * new refresh.
 */
#include "servers/ServerDetailViewController.h"

#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWLingusticsManager.h"
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/StringValue.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ShareSheet.h"
#include "platform/ui/tables/TableView.h"
#include "servers/ServerDirectory.h"
#include "servers/ServerFavourites.h"
#include "servers/ServerRecord.h"

#include "ui_ServerDetailView.h"

namespace {
const QString CellIdentifier = QStringLiteral("Cell");
const QString Placeholder = QStringLiteral("ServerImage.png");
} // namespace

ServerDetailViewController::ServerDetailViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

ServerDetailViewController::~ServerDetailViewController() = default;

TableView *ServerDetailViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

void ServerDetailViewController::loadView()
{
    auto *view = new QWidget;
    // Ui::ServerDetailView only points at the widgets; setupUi makes them descendants of view, so
    // they live as long as view does and not as long as m_ui.
    m_ui = std::make_unique<Ui::ServerDetailView>();
    m_ui->setupUi(view);
    m_ui->itemsTableView->setDataSource(this);
    m_ui->itemsTableView->setDelegate(this);
    setView(view);
}

void ServerDetailViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    itemsTableView()->setBackgroundColor(Color::clear());
    itemsTableView()->setOpaque(false);
    navigationItem()->setTitle(PWLingusticsManager::translated(QStringLiteral("Server Info")));
    configureView();
    registerNofication(QStringLiteral("ApplicationDidBecomeActive"), [this] { refreshServer(); });
    // A favourite is asked for again at once; any other record is shown as it was handed in until
    // the application becomes active again or a rating is accepted.
    if (m_isFavourite)
        refreshServer();
}

// Decides which rows section 1 has, in display order. Address, Uptime, Rating and Buttons are
// always there, the others depend on the record: one with none of the optional facts gives 4 rows,
// one with all of them 7. The list is cleared first, so a repeated call does not double the rows,
// but the table is not reloaded here; whoever calls this while the table is shown must do that.
void ServerDetailViewController::configureView()
{
    m_options.clear();
    if (ServerRecord::hasPayment(m_serverInfo))
        m_options.append(Payment);
    m_options.append(Address);
    m_options.append(Uptime);
    if (StringValue::intValue(KeyPath::text(m_serverInfo, QStringLiteral("whitelist_on"))) == 1)
        m_options.append(Whitelist);
    if (!KeyPath::text(m_serverInfo, QStringLiteral("last_checked_epoch")).isEmpty())
        m_options.append(Checked);
    m_options.append(Rating);
    m_options.append(Buttons);
}

QString ServerDetailViewController::serverId() const
{
    return KeyPath::text(m_serverInfo, QStringLiteral("id"));
}

// A record without an id cannot be asked for, rated or shared.
void ServerDetailViewController::refreshServer()
{
    if (serverId().isEmpty())
        return;
    startRequest(ServerDirectory::serverRequest(serverId()),
                 PWLingusticsManager::translated(QStringLiteral("Refreshing Server...")));
}

void ServerDetailViewController::showRating()
{
    if (serverId().isEmpty())
        return;
    // The position of each title is its meaning: actionSheetDidDismissWithButtonIndex sends the
    // index plus 1 as the number of stars, so the five titles must keep this order.
    auto *sheet = new ActionSheet(
        QStringLiteral("Select a server rating..."), this, QStringLiteral("Cancel"), QString(),
        {QStringLiteral("1 Star"), QStringLiteral("2 Star"), QStringLiteral("3 Star"),
         QStringLiteral("4 Star"), QStringLiteral("5 Star")},
        this);
    if (TabBarController *tabs = tabBarController())
        sheet->showFromTabBar(tabs->tabBar());
    else
        sheet->showInView(view());
}

void ServerDetailViewController::actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex)
{
    // Lets only the five rating buttons through: index 0 sends 1 star and index 4 sends 5, while a
    // negative index, the cancel button and anything from 5 up send nothing.
    if (buttonIndex < 0 || buttonIndex >= 5 || buttonIndex == sheet->cancelButtonIndex())
        return;
    startRequest(ServerDirectory::ratingRequest(serverId(), buttonIndex + 1),
                 PWLingusticsManager::translated(QStringLiteral("Loading...")));
}

void ServerDetailViewController::share()
{
    if (serverId().isEmpty())
        return;
    const QString name = KeyPath::text(m_serverInfo, QStringLiteral("name"));
    auto *sheet = new ShareSheet(
        ServerDirectory::shareLink(serverId()),
        QStringLiteral("Check out this Stoneholm server: %1, using Stoneholm Lorebook").arg(name), this);
    if (TabBarController *tabs = tabBarController())
        sheet->showFromTabBar(tabs->tabBar());
    else
        sheet->showInView(view());
}

// Only a change that reached the file is reported, posted and left; one that did not is told as such.
void ServerDetailViewController::toggleFavourite()
{
    // The flag itself is not changed in this method: after a success the screen is left, and after
    // a failure the old flag still fits the title on the button.
    const bool stored =
        m_isFavourite ? ServerFavourites::remove(m_serverInfo) : ServerFavourites::add(m_serverInfo);
    if (!stored) {
        showAlert(PWLingusticsManager::translated(QStringLiteral("Favorites Not Saved")),
                  PWLingusticsManager::translated(
                      QStringLiteral("The change to your favorites could not be saved.")),
                  PWLingusticsManager::translated(QStringLiteral("Dismiss")));
        return;
    }
    if (m_isFavourite)
        showAlert(QStringLiteral("Favorite Removed"), QString(), QStringLiteral("Dismiss"));
    else
        showAlert(PWLingusticsManager::translated(QStringLiteral("Favorite Added!")), QString(),
                  PWLingusticsManager::translated(QStringLiteral("Dismiss")));
    // Comes after the file has taken the change, so a listener that reads the favourites again
    // finds the new state.
    postNotification(ServerFavourites::ChangedNotification);
    popView();
}

void ServerDetailViewController::showAlert(const QString &title, const QString &message,
                                           const QString &cancelButtonTitle)
{
    (new AlertView(title, message, nullptr, cancelButtonTitle))->show();
}

void ServerDetailViewController::scCellDidPressButtonNumber(SCCell *cell, int buttonNumber)
{
    // Cell id 1 marks the rating row, where any button opens the rating sheet; id 0 marks a row of
    // buttons, where 1 shares and 2 toggles the favourite. cellForRowAtIndexPath gives out these
    // ids.
    if (cell->cellId() != 0)
        showRating();
    else if (buttonNumber == 1)
        share();
    else if (buttonNumber == 2)
        toggleFavourite();
}

// An answer that is no 2xx one counts as a failed request: nothing shown, nothing changed. A refresh
// also needs a JSON object holding one record.
void ServerDetailViewController::requestFinished(HttpRequest *request)
{
    if (!ServerDirectory::isAccepted(request)) {
        Log::write(QStringLiteral("Server directory answered %1").arg(request->responseStatusCode()));
        return;
    }
    // A request without a "type" would read as 0, which is RatingType, so each request sent from
    // this screen has to carry one.
    if (request->userInfo().value(QStringLiteral("type")).toInt() != ServerDirectory::RatingType) {
        // An unreadable body becomes an empty map, which holds no record for readServer, so the
        // one on screen stays.
        const QVariantMap reply = ServerDirectory::readReply(request).value_or(QVariantMap());
        if (const std::optional<QVariantMap> record = ServerDirectory::readServer(reply)) {
            m_serverInfo = *record;
            if (itemsTableView())
                itemsTableView()->reloadData();
        }
        return;
    }
    // The rating's body is not read: an accepted answer counts, whatever it holds.
    showAlert(PWLingusticsManager::translated(QStringLiteral("Thank you for your rating!")), QString(),
              PWLingusticsManager::translated(QStringLiteral("Dismiss")));
    // Fetches the record again so that the rating row can follow the directory's figure. That
    // answer comes back as RefreshType and so starts no further request.
    refreshServer();
}

// ---- Rows ----------------------------------------------------------------------------------------

QString ServerDetailViewController::labelForRow(int kind) const
{
    const char *label = "";
    switch (kind) {
    case Payment:
        label = "Payment";
        break;
    case Address:
        label = "Address";
        break;
    case Uptime:
        label = "Uptime";
        break;
    case Whitelist:
        label = "Whitelist";
        break;
    case Checked:
        label = "Checked";
        break;
    case Rating:
        label = "Rating";
        break;
    default:
        // Covers Buttons and the -1 that cellForRowAtIndexPath uses; leaving early keeps a lone
        // ":" from being shown.
        return QString();
    }
    return QStringLiteral("%1:").arg(PWLingusticsManager::translated(QString::fromUtf8(label)));
}

QString ServerDetailViewController::valueForRow(int kind) const
{
    switch (kind) {
    case Payment:
        return PWLingusticsManager::translated(QStringLiteral("Yes"));
    case Address: {
        const QString host = KeyPath::text(m_serverInfo, QStringLiteral("host"));
        const QString port = KeyPath::text(m_serverInfo, QStringLiteral("port"));
        // A port of "-1" means that none is shown: host "play.test" gives "play.test", but with
        // port "25565" it gives "play.test:25565". Both values go into one arg() call, so a "%2"
        // inside the host is not filled in by mistake.
        return port == QLatin1String("-1") ? host : QStringLiteral("%1:%2").arg(host, port);
    }
    case Uptime:
        return KeyPath::text(m_serverInfo, QStringLiteral("uptime_percent")) + QLatin1Char('%');
    case Whitelist:
        return ServerRecord::flag(m_serverInfo, QStringLiteral("has_whitelist"))
                   ? PWLingusticsManager::translated(QStringLiteral("Yes"))
                   : PWLingusticsManager::translated(QStringLiteral("No"));
    case Checked: {
        // Read whole: a single-precision read would round present-day times to 128 seconds.
        const QString epoch = KeyPath::text(m_serverInfo, QStringLiteral("last_checked_epoch"));
        // The Checked row is chosen when the view loads, but a later refresh can bring a record
        // without the time; the row then stays with an empty value instead of a date in 1970.
        if (epoch.isEmpty())
            return QString();
        return DateFormatter::mediumDateShortTime(
            DateFormatter::dateWithTimeIntervalSince1970(epoch.trimmed().toDouble()));
    }
    default:
        return QString();
    }
}

int ServerDetailViewController::numberOfSectionsInTableView(TableView *)
{
    return 2;
}

int ServerDetailViewController::numberOfRowsInSection(TableView *, int section)
{
    // Section 0 is fixed: the header and a row of buttons. Section 1 follows m_options, whose last
    // entry is Buttons as well, so the same buttons stand above and below the facts.
    return section == 0 ? 2 : int(m_options.size());
}

qreal ServerDetailViewController::heightForRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    // These heights have to agree with the sizes that cellForRowAtIndexPath passes to setCellType:
    // 80 for the header, 44 for the other rows.
    return indexPath.section() == 0 && indexPath.row() == 0 ? 80 : 44;
}

TableViewCell *ServerDetailViewController::cellForRowAtIndexPath(TableView *tableView,
                                                                 const IndexPath &indexPath)
{
    // One identifier serves all the cell layouts, so a reused cell may have been of another kind
    // before. The cast gives null both for no cell and for one of another class, and either way a
    // new cell is made.
    auto *cell = qobject_cast<SCCell *>(tableView->dequeueReusableCellWithIdentifier(CellIdentifier));
    if (!cell)
        cell = new SCCell(TableViewCell::CellStyle::Subtitle, CellIdentifier);
    // A reused cell may still carry the delegate and id of a button or rating row; without this
    // reset a plain row could go on reporting presses as if it were one.
    cell->setDelegate(nullptr);
    cell->setCellId(0);
    // Here -1 stands for the header and, as the default of value(), for a row past the end of
    // m_options, which becomes a plain cell without text instead of an out-of-range read.
    const int kind = indexPath.section() == 0 ? (indexPath.row() == 0 ? -1 : Buttons)
                                              : m_options.value(indexPath.row(), -1);
    if (indexPath.section() == 0 && indexPath.row() == 0) {
        cell->setCellType(9, QSizeF(320, 80), false);
        cell->titleLabel()->setText(ServerRecord::displayName(m_serverInfo));
        PWRemoteImageView *picture = cell->remoteImage();
        picture->setPlaceholderImage(Placeholder);
        if (ServerRecord::hasPicture(m_serverInfo))
            picture->setRemoteImageURL(ServerDirectory::pictureURL(m_serverInfo), true);
        else
            picture->setPath(Paths::resourcesDirectory() + QLatin1Char('/') + Placeholder);
    } else if (kind == Buttons) {
        cell->setCellType(8, QSizeF(320, 44), false);
        cell->setDelegate(this);
        cell->setCellId(0);
        cell->buttonOne()->setTitle(PWLingusticsManager::translated(QStringLiteral("Share")));
        cell->buttonTwo()->setTitle(m_isFavourite
                                        ? PWLingusticsManager::translated(QStringLiteral("Remove Favorite"))
                                        : PWLingusticsManager::translated(QStringLiteral("Favorite")));
    } else if (kind == Rating) {
        cell->setCellType(10, QSizeF(320, 44), false);
        cell->setDelegate(this);
        cell->setCellId(1);
        cell->titleLabel()->setText(labelForRow(kind));
        // Held within 0 to 5 because the number picks the image file: 7 gives "stars_5.png" and -2
        // gives "stars_0.png".
        const int stars =
            qBound(0, StringValue::intValue(KeyPath::number(m_serverInfo, QStringLiteral("rating"))), 5);
        cell->iconImageView()->setImage(
            UIImage_Helper::imageNamed(QStringLiteral("stars_%1.png").arg(stars)));
    } else {
        cell->setCellType(2, QSizeF(320, 44), false);
        cell->titleLabel()->setText(labelForRow(kind));
        cell->amountLabel()->setText(valueForRow(kind));
    }
    // White at 85% opacity lets what lies behind show through, which works because viewDidLoad
    // made the table's own background clear.
    cell->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.85));
    return cell;
}
