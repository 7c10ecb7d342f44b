/*
 * Shows one record as a generated page and acts on the links tapped in it. On load, viewDidLoad()
 * settles the node key, has ItemPageBuilder turn the record into markup, and adds the favourite
 * button where it applies. Marked links come back through webViewShouldStartLoadWithRequest(),
 * which pushes another controller of this class or opens a browser. The title, node key and record
 * must be set before the view loads, because the page is built then. Favourites live in the user
 * defaults, shared by all pages, and a notification announces each change.
 */
#include "reference/ItemViewController.h"

#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/PWLingusticsManager.h"
#include "kit/WebPageViewController.h"
#include "kit/html/HTMLKitHelpers.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/URLOpener.h"
#include "platform/web/WebView.h"
#include "reference/ItemManager.h"
#include "reference/ItemPageBuilder.h"

#include "ui_ItemView.h"

#include <QRegularExpression>

namespace {

// Separates the page address from the parameters in links meant for this controller; an address
// without it is ordinary navigation.
const QString LinkMarker = QStringLiteral("#slb?");
// Defaults key of the favourites, a list of data file names as favouriteEntry() forms them.
const QString FaveItems = QStringLiteral("FaveItems");
const QString ShowItemInfo = QStringLiteral("kNotificationShowItemInfo");

} // namespace

ItemViewController::ItemViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

ItemViewController::~ItemViewController()
{
    // The web view holds this object as its delegate, so the link is cut before the object goes.
    // The guarded pointer is null if the view was destroyed first or never loaded.
    if (m_itemWebView)
        m_itemWebView->setDelegate(nullptr);
}

WebView *ItemViewController::itemWebView() const
{
    return m_itemWebView;
}

void ItemViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ItemView>();
    m_ui->setupUi(view);
    m_itemWebView = m_ui->itemWebView;
    m_itemWebView->setDelegate(this);
    setView(view);
}

void ItemViewController::viewDidLoad()
{
    // The favourite check below compares the key with "Item", so an unset key must be filled in
    // first.
    if (m_nodeKey.isEmpty())
        m_nodeKey = QStringLiteral("Item");
    createWebContent();
    // Until the page paints its own background the screen shows through.
    m_itemWebView->setOpaque(false);
    UIViewControllerWithAd::viewDidLoad();

    // Only a page with an item of its own can be a favourite.
    if (m_nodeKey == QLatin1String("Item") && !favouriteEntry().isEmpty()) {
        // The stored list decides the first title; from then on faveItem() keeps the title in
        // step. The title names what a tap will do, not the present state.
        const bool isFavourite =
            UserDefaults::standardUserDefaults().arrayForKey(FaveItems).contains(QVariant(favouriteEntry()));
        m_favouriteButton =
            new BarButtonItem(PWLingusticsManager::translated(isFavourite ? QStringLiteral("Unfavorite")
                                                                          : QStringLiteral("Favorite")),
                              BarButtonItem::Style::Plain, this);
        connect(m_favouriteButton, &BarButtonItem::triggered, this, [this] { faveItem(m_favouriteButton); });
        navigationItem()->setRightBarButtonItem(m_favouriteButton);
    }
}

// Keeps "no record" apart from "empty record": null clears the optional, and createWebContent()
// then builds nothing. A value that is not a map converts to an empty map and still gives the
// skeleton page.
void ItemViewController::setItemDictionary(const QVariant &content)
{
    if (content.isNull())
        m_itemDictionary.reset();
    else
        m_itemDictionary = content.toMap();
}

void ItemViewController::createWebContent()
{
    // Without a record the markup and recipe fields keep their former values, and the web view is
    // left alone.
    if (!m_itemDictionary)
        return;
    ItemPageBuilder builder(*m_itemDictionary, m_nodeKey);
    const HTMLPagePtr page = builder.createWebContent();
    // The builder fills its recipe fields while building the page, so they can be copied only
    // after its createWebContent() has run.
    m_recipeDictionary = builder.recipeDictionary();
    m_recipeItemsDictionary = builder.recipeItemsDictionary();
    m_otherRecipes = builder.otherRecipes();
    m_totalRecipes = builder.totalRecipes();
    // Kept even when there is no web view yet; viewDidLoad() builds again once there is one.
    m_pageMarkup = page->serialise();
    if (WebView *webView = itemWebView())
        webView->loadHTMLString(m_pageMarkup, HTMLKitHelpers::getBaseURL());
}

QString ItemViewController::nodePath(const QString &field) const
{
    return (m_nodeKey.isEmpty() ? QStringLiteral("Item") : m_nodeKey) + u'/' + field;
}

QString ItemViewController::localPathForImage(const QString &name)
{
    return ItemPageBuilder::localPathForImage(name);
}

// The name under which an item is stored as a favourite: id "264" gives "i_264.dat". Empty when
// the record has no "Item/id", which means no button and no toggling.
QString ItemViewController::favouriteEntry() const
{
    const QString itemId = KeyPath::text(itemDictionary(), QStringLiteral("Item/id"));
    return itemId.isEmpty() ? QString() : QStringLiteral("i_%1.dat").arg(itemId);
}

// For "page#slb?file=i_5.dat&param=item" the result is file = "i_5.dat" and param = "item". Two
// markers make three parts and give an empty map. A piece without exactly one "=" is dropped, and
// a repeated name keeps its last value.
QMap<QString, QString> ItemViewController::linkParameters(const QString &address)
{
    QMap<QString, QString> parameters;
    const QStringList parts = address.split(LinkMarker);
    if (parts.size() != 2)
        return parameters;
    for (const QString &piece : parts.at(1).split(u'&')) {
        const QStringList pair = piece.split(u'=');
        // The page script percent-encodes both values, so an address may carry "&" and "=".
        if (pair.size() == 2)
            parameters.insert(pair.at(0), QUrl::fromPercentEncoding(pair.at(1).toUtf8()));
    }
    return parameters;
}

bool ItemViewController::isDataFileName(const QString &name)
{
    // The pattern is anchored at both ends, so the whole name must fit: "i_5.dat" matches,
    // "../i_5.dat" does not. Being static, it is compiled once.
    static const QRegularExpression dataFile(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+\\.dat")));
    return dataFile.match(name).hasMatch();
}

bool ItemViewController::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url, WebViewNavigationType)
{
    // The fully encoded form keeps an escaped "&" or "=" inside a value escaped until
    // linkParameters() has split the pieces.
    const QString address = url.toString(QUrl::FullyEncoded);
    Log::write(QStringLiteral("URL: %1").arg(address));
    if (!address.contains(LinkMarker))
        return true;
    const QMap<QString, QString> parameters = linkParameters(address);
    const QString file = parameters.value(QStringLiteral("file"));
    if (file.isEmpty())
        return true;
    const QString kind = parameters.value(QStringLiteral("param"));
    if (kind == QLatin1String("mob") || kind == QLatin1String("item")) {
        openRecordPage(file, kind);
    } else if (kind == QLatin1String("wiki")) {
        if (isStoreAddress(file)) {
            Log::write(QStringLiteral("Open: %1").arg(file));
            URLOpener::openURL(QUrl(file));
        } else {
            openInAppBrowser(file);
        }
    }
    return true;
}

void ItemViewController::openRecordPage(const QString &file, const QString &kind)
{
    // Only a plain data file name is looked up; anything else opens an empty page, as a missing
    // file does.
    const bool mob = kind == QLatin1String("mob");
    // The kind selects the root to read within the file, and below also the title's path and the
    // node key; all three must agree.
    const QVariant record =
        isDataFileName(file)
            ? ItemManager::contentOfDataFile(file, QString(),
                                             mob ? QStringLiteral("data/mob") : QStringLiteral("data/item"),
                                             KeyPath::Kind::Dictionary)
            : QVariant();
    auto *page = new ItemViewController;
    page->setTitle(
        KeyPath::text(record.toMap(), mob ? QStringLiteral("Mob/name") : QStringLiteral("Item/name")));
    page->setNodeKey(mob ? QStringLiteral("Mob") : QStringLiteral("Item"));
    // Passes the QVariant itself, not its map, so that a null result stays "no record" instead of
    // becoming an empty one.
    page->setItemDictionary(record);
    ListScreen::push(this, page);
}

bool ItemViewController::isStoreAddress(const QString &address)
{
    const QString host = BundleInfo::setting(QStringLiteral("StoreHost"));
    // Any text contains the empty text, so without the first test an unset host would make each
    // address count as a store address.
    return !host.isEmpty() && address.contains(host);
}

void ItemViewController::openInAppBrowser(const QString &address)
{
    auto *browser = new WebPageViewController;
    browser->setTintColor(QColor(46, 33, 29));
    browser->setNavigateURL(address);
    presentModalViewController(browser, true);
}

void ItemViewController::externalUrlRequested(const QString &address)
{
    if (isStoreAddress(address))
        URLOpener::openURL(QUrl(address));
    else
        openInAppBrowser(address);
}

// Toggles this item in the stored list. The sender may be null or another kind of object; the list
// still changes and only the title update is skipped.
void ItemViewController::faveItem(QObject *sender)
{
    const QString entry = favouriteEntry();
    if (entry.isEmpty())
        return;
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    if (defaults.objectForKey(FaveItems).isNull()) {
        defaults.setObject(QVariantList(), FaveItems);
        defaults.synchronize();
    }
    QVariantList favourites = defaults.arrayForKey(FaveItems);
    auto *button = qobject_cast<BarButtonItem *>(sender);
    if (favourites.contains(QVariant(entry))) {
        // Removes all equal entries, so a duplicate in the stored list cannot leave the item a
        // favourite.
        favourites.removeAll(QVariant(entry));
        if (button)
            button->setTitle(PWLingusticsManager::translated(QStringLiteral("Favorite")));
    } else {
        favourites.append(entry);
        if (button)
            button->setTitle(PWLingusticsManager::translated(QStringLiteral("Unfavorite")));
    }
    defaults.setObject(favourites, FaveItems);
    defaults.synchronize();
    // Posted after the list is stored, so an observer that reads it again finds the change.
    postNotification(QStringLiteral("ReloadFavorites"));
}

void ItemViewController::showItemInfo()
{
    // The notification itself is not read: the item comes from the shared manager, whose data
    // value must be set before posting.
    const ItemManager &manager = ItemManager::sharedItemManager();
    const QVariant content = manager.getItemDictionaryForId(manager.itemDataValue());
    const QVariantMap record = content.toMap();
    auto *page = new ItemViewController;
    QString title = KeyPath::objectForKeyPath(record, QStringLiteral("Item/name")).toString();
    // A record without an item name, or with the literal text "(null)", takes the creature name
    // instead.
    if (title.isEmpty() || title == QLatin1String("(null)"))
        title = KeyPath::text(record, QStringLiteral("Mob/name"));
    // "Potion of Healing" becomes "Healing"; other titles stay as they are.
    page->setTitle(title.remove(QStringLiteral("Potion of ")));
    if (manager.isMob()) {
        page->setNodeKey(QStringLiteral("Mob"));
    } else {
        page->setNodeKey(QStringLiteral("Item"));
        page->setItemDictionary(content);
    }
    ListScreen::push(this, page);
}

void ItemViewController::viewDidAppear(bool)
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Removing first keeps a single registration if the screen appears twice in a row; a second
    // one would push the page twice.
    center.removeObserver(this, ShowItemInfo);
    center.addObserver(this, ShowItemInfo, [this](const Notification &) { showItemInfo(); });
}

void ItemViewController::viewDidDisappear(bool)
{
    // Pages of this class stack on one another, so a covered page stops listening and leaves the
    // notification to the visible one.
    NotificationCenter::defaultCenter().removeObserver(this, ShowItemInfo);
}

void ItemViewController::webViewDidStartLoad(WebView *)
{
    showHud(PWLingusticsManager::translated(QStringLiteral("Loading...")));
}

void ItemViewController::webViewDidFinishLoad(WebView *)
{
    hideHud();
}

void ItemViewController::webViewDidFailLoadWithError(WebView *, const QString &)
{
    Log::write(QStringLiteral("FAILED TO LOAD"));
}
