/*
 * Builds the five-tab root screen and runs an announcement check beside it. viewDidLoad() reads
 * the stored message, wraps each tab's screen with TabStack::make and lays the tab bar's view over
 * its own. checkForUpdate() sends the request whose reply requestFinished() parses, keeps in
 * m_patchInfo and turns into an alert; when that alert is dismissed, the delegate method takes the
 * address to open from the same map. AnnouncementCache.txt carries the last announcement over to
 * later checks, so that one marked as once is not repeated.
 */
#include "core/StoneholmViewController.h"

#include "core/AboutViewController.h"
#include "core/TabStack.h"
#include "forum/PWTopicsViewController.h"
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/navigation/TabBarItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/URLOpener.h"
#include "reference/CategoriesViewController.h"
#include "reference/earlier/MenuViewController.h"
#include "reference/earlier/PatchManager.h"
#include "servers/ServerListViewController.h"

#include "ui_StoneholmView.h"

#include <QFile>

namespace {
const QString cacheName = QStringLiteral("AnnouncementCache.txt");

// "%" has to be escaped before "|". Title "50%|x" becomes "50%25%7Cx"; in the other order a "|"
// would end up as "%257C", just like a literal "%7C" in the text, and two different announcements
// could compare equal.
QString encodedPart(QString part)
{
    return part.replace(u'%', QStringLiteral("%25")).replace(u'|', QStringLiteral("%7C"));
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A file that cannot be opened, a missing one included, reads as a null string, so callers need no
// check of their own.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

StoneholmViewController::StoneholmViewController(QObject *parent) : PWBaseViewController(parent) {}

// Defined here because the header only forward-declares Ui::StoneholmView, and the unique_ptr
// needs the complete type to delete it.
StoneholmViewController::~StoneholmViewController() = default;

// Null until viewDidLoad() has created the tab bar.
ViewController *StoneholmViewController::childViewControllerForAppearance() const
{
    return m_tabBarController.data();
}

void StoneholmViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::StoneholmView>();
    m_ui->setupUi(view);
    setView(view);
}

void StoneholmViewController::viewDidLoad()
{
    m_lastMessage = readText(FileSystemHelper::dataFilePathInDocuments(QStringLiteral("message.txt")));

    auto *categories = new CategoriesViewController;
    // This titles the screen's own tab item; TabStack::make titles the item of the stack around
    // it.
    categories->tabBarItem()->setTitle(QStringLiteral("Crafting"));
    auto *menu = new MenuViewController;
    menu->setTitle(QStringLiteral("Useful Info"));
    menu->setInfoFilename(QStringLiteral("Info.txt"));
    NavigationController *community = TabStack::make(new PWTopicsViewController, QStringLiteral("Community"),
                                                     QStringLiteral("112-group.png"));
    community->tabBarItem()->setBadgeValue(QStringLiteral("1"));
    const QList<ViewController *> stacks{
        TabStack::make(categories, QStringLiteral("Crafting"), QStringLiteral("97-puzzle.png")),
        TabStack::make(new ServerListViewController, QStringLiteral("Servers"),
                       QStringLiteral("85-trophy.png")),
        TabStack::make(menu, QStringLiteral("Useful Info"), QStringLiteral("181-hammer.png")),
        community,
        TabStack::make(new AboutViewController, QStringLiteral("Feedback"),
                       QStringLiteral("124-bullhorn.png")),
    };
    m_tabBarController = new TabBarController(this);
    m_tabBarController->setViewControllers(stacks);
    QWidget *tabs = m_tabBarController->view();
    tabs->setParent(view());
    tabs->setGeometry(view()->rect());
    tabs->show();

    PWBaseViewController::viewDidLoad();
}

QString StoneholmViewController::announcementAddress()
{
    // All four values go into one arg() call, which fills the places in a single pass. With
    // chained calls, an encoded value such as "a%20b" would itself be taken for a place marker.
    return BundleInfo::setting(QStringLiteral("AnnouncementBaseURL")) +
           QStringLiteral("patch/?lang=%1&patch=%2&bundle=%3&udid=%4")
               .arg(queryValue(Device::preferredLanguages().value(0)), queryValue(QStringLiteral("-1")),
                    queryValue(
                        BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion")).toString()),
                    queryValue(Device::identifier()));
}

void StoneholmViewController::checkForUpdate()
{
    startRequest(PWHTTPRequest::newWithString(announcementAddress()));
}

void StoneholmViewController::downloadPatch()
{
    // Straight to the HTTP client, not through the request road.
    auto *request = new HttpRequest(QUrl(m_patchURL), this);
    request->setDownloadDestinationPath(
        FileSystemHelper::dataFilePathInDocuments(QStringLiteral("patch.zip")));
    request->setDownloadCache(DownloadCache::sharedCache());
    request->setCachePolicy(HttpRequest::DoNotWriteToCache);
    request->setUserInfo({{QStringLiteral("Endpoint"), QStringLiteral("Download")}});
    request->setDelegate(this);
    // The request is a child of this controller and goes with it if the controller is destroyed
    // first. Otherwise it frees itself on completion, by deleteLater because the signal comes from
    // the request itself.
    connect(request, &HttpRequest::completed, request, &QObject::deleteLater);
    request->startAsynchronous();
}

void StoneholmViewController::requestFailed(HttpRequest *)
{
    hideHud();
}

void StoneholmViewController::requestFinished(HttpRequest *request)
{
    Log::write(QStringLiteral("Result = %1").arg(request->responseString()));
    // Any other status leaves m_patchInfo and the cache file as they were.
    if (request->responseStatusCode() != 200)
        return;
    // A reply that is no object is treated like one that does not parse.
    const QVariant reply = JSONReader::parse(request->responseData());
    if (reply.typeId() != QMetaType::QVariantMap) {
        Log::write(QStringLiteral("Error - can not parse string..."));
        return;
    }
    // Stored before an alert is shown, since alertViewDidDismissWithButtonIndex() reads the
    // address from here.
    m_patchInfo = reply.toMap();

    if (KeyPath::number(m_patchInfo, QStringLiteral("show_announcement")) == 1) {
        const QString title = KeyPath::text(m_patchInfo, QStringLiteral("announcement_title"));
        const QString message = KeyPath::text(m_patchInfo, QStringLiteral("announcement_message"));
        const QString button = KeyPath::text(m_patchInfo, QStringLiteral("announcement_button"));
        const QString url = KeyPath::text(m_patchInfo, QStringLiteral("announcement_openurl"));
        const bool once = KeyPath::number(m_patchInfo, QStringLiteral("announcement_once")) == 1;
        // Compared in the form in which it is stored: a lone surrogate does not survive UTF-8.
        const QByteArray text = announcementText(title, message, url).toUtf8();
        const QString cachePath = FileSystemHelper::dataFilePathInDocuments(cacheName);
        // Skipped only if the reply says once and its text equals the cached one. A missing cache
        // file never matches, because even three empty parts give "||||".
        if (!(once && QString::fromUtf8(text) == readText(cachePath))) {
            AlertView *alert = nullptr;
            // Without both a label and an address there is nothing to open, so the alert gets no
            // delegate and no tag.
            if (button.isEmpty() || url.isEmpty()) {
                alert = new AlertView(title, message, nullptr, QStringLiteral("Dismiss"));
            } else {
                alert = new AlertView(title, message, this, QStringLiteral("Dismiss"), {button});
                alert->setTag(AnnouncementAlertTag);
            }
            alert->show();
        }
        // Saved whether or not the alert was shown or marked as once. Only the latest text is
        // kept: after A, then B, an A marked as once is shown again.
        FileSystemHelper::saveDataWithFilename(text, cacheName);
    }

    // The list is only logged, nothing is applied here; entries that are not strings are passed
    // over.
    for (const QVariant &patch : KeyPath::array(m_patchInfo, QStringLiteral("patches"))) {
        if (patch.typeId() == QMetaType::QString)
            Log::write(QStringLiteral("Patch %1 applied: %2")
                           .arg(patch.toString(), PatchManager::hasAppliedPatch(patch.toString())
                                                      ? QStringLiteral("YES")
                                                      : QStringLiteral("NO")));
    }
}

void StoneholmViewController::alertViewDidDismissWithButtonIndex(AlertView *alertView, int buttonIndex)
{
    // Index 1 is the extra button given to the alert; "Dismiss" and alerts with another tag end
    // here.
    if (alertView->tag() != AnnouncementAlertTag || buttonIndex != 1)
        return;
    const QUrl url(KeyPath::text(m_patchInfo, QStringLiteral("announcement_openurl")));
    if (isOpenableAddress(url))
        URLOpener::openURL(url);
}

QString StoneholmViewController::announcementText(const QString &title, const QString &message,
                                                  const QString &url)
{
    return QStringLiteral("%1||%2||%3").arg(encodedPart(title), encodedPart(message), encodedPart(url));
}

// An address without a scheme, such as "news/today", is refused too, since its scheme is empty.
bool StoneholmViewController::isOpenableAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto");
}
