/*
 * Shows markup in an embedded web view and fills in its remote pictures afterwards. displayPage
 * sets up the web view, covers it, makes a fresh download queue and hands over to parseHTMLString,
 * which swaps picture addresses for generated ids, queues a request per picture and loads the
 * page. The queue starts once the page has loaded, and each good picture then goes to the page
 * script under its id. Links are sorted by URL into delegate calls, item lookups and refusals.
 */
#include "kit/PWWebView.h"

#include "kit/FileSystemHelper.h"
#include "kit/html/HTMLKitHelpers.h"
#include "kit/html/HTMLLiteral.h"
#include "kit/html/HTMLPage.h"
#include "kit/html/RemoteImageMarkup.h"
#include "platform/foundation/Log.h"
#include "platform/net/Base64.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetworkQueue.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "platform/web/WebView.h"

#include <QImage>

namespace {
// Thirty days.
constexpr double PictureLifetime = 2592000;
// Key under which a request carries its picture's id, so that requestFinished knows which picture
// to replace.
const QString imageIdKey = QStringLiteral("imageId");

// A function-local static is built on first use, so a handler can be installed early without
// depending on the initialisation order of globals. All views share it.
PWWebView::ItemLinkHandler &installedItemLinkHandler()
{
    static PWWebView::ItemLinkHandler handler;
    return handler;
}

QString newImageId()
{
    return FileSystemHelper::guid().remove(u'-');
}

// An error page or a broken body must not become a picture in the page.
bool isPicture(const HttpRequest *request)
{
    return request->responseStatusCode() == 200 && !QImage::fromData(request->responseData()).isNull();
}
} // namespace

PWWebView::PWWebView(QWidget *parent) : QWidget(parent), m_webViewFrame(geometry()) {}

PWWebView::PWWebView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    // displayPage reads this when it creates the web view; a later setFrame moves the web view
    // directly and leaves this value alone.
    m_webViewFrame = frame;
}

PWWebView::~PWWebView()
{
    // The queue loses its delegate before its requests are cancelled, so cancelling cannot report
    // through it to a view that is being destroyed. The QPointer is null if the queue has already
    // gone.
    if (m_imageQueue) {
        m_imageQueue->setDelegate(nullptr);
        m_imageQueue->cancelAllOperations();
        delete m_imageQueue;
    }
    m_imagePairings.clear();
    if (m_pageWebView)
        m_pageWebView->setDelegate(nullptr);
    delete m_pageWebView;
    delete m_hud;
}

void PWWebView::setItemLinkHandler(ItemLinkHandler handler)
{
    installedItemLinkHandler() = std::move(handler);
}

const PWWebView::ItemLinkHandler &PWWebView::itemLinkHandler()
{
    return installedItemLinkHandler();
}

void PWWebView::setFrame(const QRect &frame)
{
    if (m_pageWebView)
        m_pageWebView->setGeometry(frame);
    setGeometry(frame);
}

void PWWebView::displayPage()
{
    setAutoFillBackground(false);
    // Runs on the first display only. Later displays reuse the web view and cover, so webViewFrame
    // and backgroundToClear count only when set before then.
    if (!m_pageWebView) {
        m_pageWebView = new WebView(this);
        m_pageWebView->setGeometry(m_webViewFrame.toRect());
        m_pageWebView->setDelegate(this);
        if (m_backgroundToClear)
            m_pageWebView->setOpaque(false);
        m_cover = new QWidget(this);
        m_cover->setAutoFillBackground(true);
        m_pageWebView->show();
    }
    // The cover goes up before any loading, so neither the old page nor a half-built one shows.
    setWebViewAlpha(0, false);
    if (!m_downloadCache)
        m_downloadCache = DownloadCache::sharedCache();
    // Pictures still on their way for the previous page are dropped, since their ids belong to
    // that page's markup.
    if (m_imageQueue) {
        m_imageQueue->setDelegate(nullptr);
        m_imageQueue->cancelAllOperations();
        delete m_imageQueue;
    }
    m_imageQueue = new NetworkQueue(this);
    m_imageQueue->setDelegate(this);
    m_imageQueue->setQueueDidFinishAction([this](NetworkQueue *queue) { imageQueueFinished(queue); });
    parseHTMLString();
}

void PWWebView::parseHTMLString()
{
    if (m_htmlString.isEmpty())
        return;
    QString markup = m_htmlString;
    // With matching prevented, the markup is loaded as given, no request is queued and the
    // pairings keep their earlier contents.
    if (!m_preventGuidMatching) {
        m_imagePairings.clear();
        const RemoteImageMarkup rewritten = RemoteImageMarkup::rewrite(m_htmlString, newImageId);
        for (const QString &source : rewritten.sources())
            Log::write(QStringLiteral("SRC: %1").arg(source));
        for (const RemoteImageMarkup::Picture &picture : rewritten.pictures()) {
            const QString address = picture.url.toString(QUrl::FullyEncoded);
            Log::write(QStringLiteral("GUID: %1 - URL: %2").arg(picture.id, address));
            m_imagePairings.insert(picture.id, address);
            auto *request = new HttpRequest(picture.url);
            request->setDownloadCache(m_downloadCache);
            request->setCachePolicy(HttpRequest::OnlyLoadIfNotCached);
            request->setCacheStoragePolicy(HttpRequest::CacheStorage::Permanently);
            request->setSecondsToCache(PictureLifetime);
            request->setDelegate(this);
            request->setUserInfo({{imageIdKey, picture.id}});
            // Queued but not started: webViewDidFinishLoad calls go(), because replaceImg needs a
            // loaded page to work on.
            m_imageQueue->addOperation(request);
            Log::write(QStringLiteral("FIND: %1 - REPLACE: %2").arg(picture.find, picture.replace));
        }
        markup = rewritten.markup();
    }

    HTMLPage page;
    page.addControl(HTMLLiteral::create(markup));
    page.injectFile(QStringLiteral("PWWebView_JavaScript"), QStringLiteral("txt"));
    QString html;
    page.writeTo(html);
    m_pageWebView->loadUntrustedHTMLString(html);
}

// Works in two states only: 0 or less puts the cover up at once, and any higher value takes it
// away completely, so 0.5 acts like 1.
void PWWebView::setWebViewAlpha(qreal alpha, bool animated)
{
    if (!m_cover)
        return;
    if (alpha <= 0) {
        // What lies behind the view stands in for the hidden page.
        if (parentWidget())
            m_cover->setPalette(parentWidget()->palette());
        m_cover->setGeometry(m_pageWebView->geometry());
        // An earlier reveal left the cover at opacity 0, so it must be set back to 1 before it can
        // hide anything.
        ViewAnimation::fade(m_cover, 1, 1, false);
        m_cover->show();
        m_cover->raise();
        // Raising the cover would otherwise bury the progress overlay.
        if (m_hud)
            m_hud->raise();
        return;
    }
    // The fade may end after the cover has been destroyed, so the callback checks a guarded
    // pointer instead of reading the member.
    const QPointer<QWidget> cover = m_cover;
    ViewAnimation::fade(m_cover, 1, 0, animated, [cover] {
        if (cover)
            cover->hide();
    });
}

void PWWebView::webViewDidStartLoad(WebView *)
{
    Log::write(QStringLiteral("WEB VIEW STARTING"));
    setWebViewAlpha(0, false);
    if (!m_hud)
        m_hud = new ProgressOverlay(this);
    m_hud->raise();
    m_hud->setLabelText(QStringLiteral("Loading"));
    m_hud->showAnimated(true);
}

void PWWebView::webViewDidFinishLoad(WebView *)
{
    Log::write(QStringLiteral("WEB VIEW FINISHED"));
    if (m_hud)
        m_hud->hideAnimated(true);
    if (m_imageQueue && m_imageQueue->requestsCount() > 0)
        m_imageQueue->go();
    setWebViewAlpha(1, true);
}

void PWWebView::webViewDidFailLoadWithError(WebView *, const QString &)
{
    Log::write(QStringLiteral("PWWEBVIEW: ERROR OCCURED WHILST LOADING HTML STRING"));
}

bool PWWebView::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url, WebViewNavigationType)
{
    // Routed by the parsed scheme: web addresses leave, the page and its reference links stay, and
    // anything else (script, data, other files, mail) is refused.
    if (RemoteImageMarkup::isRemote(url)) {
        if (PWWebViewDelegate *target = delegate())
            target->externalUrlRequested(url.toString(QUrl::FullyEncoded));
        return false;
    }
    // Tested after the remote case and before the handler, so the item lookup receives only URLs
    // that isResourceFile accepts.
    if (!RemoteImageMarkup::isResourceFile(url))
        return false;
    // An empty std::function tests false, so with no handler installed the link is simply
    // followed.
    if (const ItemLinkHandler &handler = itemLinkHandler())
        handler(url);
    return true;
}

void PWWebView::requestFinished(HttpRequest *request)
{
    Log::write(QStringLiteral("------======>>>>>> CACHE USED: %1\n")
                   .arg(request->didUseCachedResponse() ? QStringLiteral("YES") : QStringLiteral("NO")));
    const QString id = request->userInfo().value(imageIdKey).toString();
    if (id.isEmpty() || !m_pageWebView)
        return;
    // A finished transfer is not yet a picture: a 404, or a 200 whose body does not decode, takes
    // the failure path and the page is left as it is.
    if (!isPicture(request)) {
        requestFailed(request);
        return;
    }
    // Base64 text contains no quote or backslash and the id is generated here, so neither can end
    // the quoted script argument early.
    m_pageWebView->evaluateJavaScript(
        QStringLiteral("replaceImg('%1','%2');").arg(id, Base64::encode(request->responseData())));
}

void PWWebView::requestFailed(HttpRequest *request)
{
    Log::write(QStringLiteral("IMAGE FAILED: %1").arg(request->url().toString()));
}

void PWWebView::imageQueueFinished(NetworkQueue *)
{
    Log::write(QStringLiteral("IMAGE QUEUE FINISHED!"));
}
