#include "platform/web/WebView.h"

#include "platform/foundation/Paths.h"
#include "platform/ui/Application.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebSchemeHandler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

namespace {
// The engine never asks about same-document navigations, so a tap on a "#..." link is turned into a
// navigation to our link scheme, which it does ask about. The counter makes every tap a new address.
const char *const FragmentLinkScript = R"(
(function () {
    var taps = 0;
    window.addEventListener('click', function (event) {
        if (event.defaultPrevented || event.button !== 0 || !event.target || !event.target.closest)
            return;
        var anchor = event.target.closest('a[href]');
        if (!anchor)
            return;
        var href = anchor.getAttribute('href');
        if (href.charAt(0) !== '#')
            return;
        event.preventDefault();
        taps += 1;
        window.location.href = 'slb-link:tap?n=' + taps + '&u=' +
            encodeURIComponent(new URL(href, document.baseURI).href);
    });
})();
)";

// A data: address holds the markup percent-encoded and the engine refuses addresses over 2 MB.
constexpr qsizetype MaxInlineMarkup = 2 * 1024 * 1024 - 64;
// The engine's code for a load cut short by another navigation or by a refusal.
constexpr int AbortedError = -3;
// Refusals whose abort the engine never reported are forgotten after this many.
constexpr qsizetype MaxRememberedRefusals = 32;

WebViewNavigationType navigationType(int engineType)
{
    switch (engineType) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return WebViewNavigationType::LinkClicked;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return WebViewNavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return WebViewNavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return WebViewNavigationType::Reload;
    default:
        return WebViewNavigationType::Other;
    }
}

QString scriptString(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Schemes the engine shows itself; any other (mailto, tel) belongs to another program.
bool isLoadableScheme(const QString &scheme)
{
    static const QStringList loadable{
        "http", "https", "file", "data", "about", "blob", "javascript", "qrc", WebSchemeHandler::PageScheme};
    return loadable.contains(scheme.toLower());
}

int nextPageNumber()
{
    static int number = 0;
    return ++number;
}
} // namespace

WebView::WebView(QWidget *parent)
    : QWidget(parent), m_pageToken(QStringLiteral("page%1").arg(nextPageNumber()))
{
    m_view = new QWebEngineView(this);
    m_page = new WebPage(profile(), this);
    // A failed load keeps the page shown before instead of the engine's error page.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_view->setPage(m_page);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebView::loadingChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

WebView::~WebView()
{
    m_delegate = nullptr;
    disconnect(m_page, nullptr, this, nullptr);
    delete m_view;
    delete m_page;
    WebSchemeHandler::withdraw(m_pageToken);
}

void WebView::registerSchemes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme link(WebSchemeHandler::LinkScheme);
    link.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(link);
    QWebEngineUrlScheme page(WebSchemeHandler::PageScheme);
    page.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    page.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(page);
}

QWebEngineProfile *WebView::profile()
{
    static QPointer<QWebEngineProfile> shared;
    if (!shared) {
        shared = new QWebEngineProfile(QCoreApplication::instance());
        auto *handler = new WebSchemeHandler(shared);
        shared->installUrlSchemeHandler(WebSchemeHandler::LinkScheme, handler);
        shared->installUrlSchemeHandler(WebSchemeHandler::PageScheme, handler);
        QWebEngineScript script;
        script.setName(QStringLiteral("fragment-links"));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        script.setSourceCode(QString::fromUtf8(FragmentLinkScript));
        shared->scripts()->insert(script);
    }
    return shared;
}

QUrl WebView::resourcesBaseURL()
{
    return QUrl::fromLocalFile(Paths::resourcesDirectory() + '/');
}

void WebView::loadHTMLString(const QString &html, const QUrl &baseURL)
{
    m_pendingMarkupBase = baseURL;
    const QByteArray bytes = html.toUtf8();
    if (bytes.toPercentEncoding().size() <= MaxInlineMarkup) {
        WebSchemeHandler::withdraw(m_pageToken);
        m_page->setHtml(html, baseURL);
    } else {
        m_page->load(WebSchemeHandler::publish(m_pageToken, bytes, baseURL));
    }
}

void WebView::loadUntrustedHTMLString(const QString &html)
{
    // Served by our scheme handler, which answers only for files inside the resources folder; the
    // page's own origin is not a file address, so the engine lets it read no file address either.
    const QUrl base = resourcesBaseURL();
    m_pendingMarkupBase = base;
    m_page->load(WebSchemeHandler::publish(m_pageToken, html.toUtf8(), base));
}

void WebView::loadRequest(const QUrl &url)
{
    m_pendingMarkupBase.reset();
    m_page->load(url);
}

void WebView::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void WebView::stopLoading()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}

void WebView::goBack()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

void WebView::goForward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}

bool WebView::canGoBack() const
{
    return m_page->history()->canGoBack();
}

bool WebView::canGoForward() const
{
    return m_page->history()->canGoForward();
}

QUrl WebView::url() const
{
    return WebSchemeHandler::toBaseAddress(m_page->url());
}

void WebView::setOpaque(bool opaque)
{
    m_opaque = opaque;
    m_page->setBackgroundColor(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> callback)
{
    QPointer<WebView> alive(this);
    m_page->runJavaScript(script, QWebEngineScript::MainWorld, [alive, callback](const QVariant &result) {
        if (alive && callback)
            callback(result);
    });
}

bool WebView::shouldStartLoad(const QUrl &url, int engineType, bool isMainFrame)
{
    if (url.scheme() == WebSchemeHandler::LinkScheme) {
        // Answered on the next turn of the main loop, outside the engine's own call.
        if (isMainFrame)
            QTimer::singleShot(0, this, [this, url] { shouldFollowFragmentLink(url); });
        return false;
    }
    if (!isMainFrame)
        return true;
    if (m_approved.removeOne(url)) {
        if (m_engineLoadingUnreported)
            reportStart(url);
        return true;
    }

    QUrl reported = WebSchemeHandler::toBaseAddress(url);
    NavigationType type = navigationType(engineType);
    const bool markup = url.scheme() == QLatin1String("data") || url.scheme() == WebSchemeHandler::PageScheme;
    if (markup && m_pendingMarkupBase) {
        reported =
            m_pendingMarkupBase->isEmpty() ? QUrl(QStringLiteral("about:blank")) : *m_pendingMarkupBase;
        type = NavigationType::Other;
        m_pendingMarkupBase.reset();
    }
    WebViewDelegate *d = delegate();
    if (d && !d->webViewShouldStartLoadWithRequest(this, reported, type)) {
        if (m_refused.size() >= MaxRememberedRefusals)
            m_refused.removeFirst();
        m_refused.append(url);
        return false;
    }
    if (!isLoadableScheme(url.scheme())) {
        // The engine would hand it to the desktop itself; it goes the platform's way instead.
        Application &application = Application::sharedApplication();
        if (application.canOpenURL(url))
            application.openURL(url);
        return false;
    }
    // A page served by our scheme stands for its base folder but never reads files itself.
    useLocalFileAccess(reported.isLocalFile() && url.scheme() != WebSchemeHandler::PageScheme);
    // The engine will not report the start of a load that joins a run opened by a refused one.
    if (m_engineLoadingUnreported)
        reportStart(url);
    return true;
}

void WebView::shouldFollowFragmentLink(const QUrl &carrier)
{
    const QUrl link(QUrlQuery(carrier).queryItemValue(QStringLiteral("u"), QUrl::FullyDecoded));
    if (!link.isValid() || link.isEmpty())
        return;
    WebViewDelegate *d = delegate();
    const QPointer<WebView> alive(this);
    const bool allowed = !d || d->webViewShouldStartLoadWithRequest(
                                   this, WebSchemeHandler::toBaseAddress(link), NavigationType::LinkClicked);
    if (!alive || !allowed)
        return;
    // A link to another document comes back through the navigation check: it was asked about already.
    if (link.adjusted(QUrl::RemoveFragment) != m_page->url().adjusted(QUrl::RemoveFragment))
        m_approved.append(link);
    m_page->runJavaScript(
        QStringLiteral("window.location.href = %1;").arg(scriptString(link.toString(QUrl::FullyEncoded))),
        QWebEngineScript::ApplicationWorld);
}

void WebView::loadingChanged(const QWebEngineLoadingInfo &info)
{
    const QUrl url = info.url();
    // The engine reports one start and one end for a run of navigations that follow each other
    // before the first ends; a refused one can open such a run.
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        if (isRefused(url) || !isLoadableScheme(url.scheme()))
            m_engineLoadingUnreported = true;
        else
            reportStart(url);
        return;
    }
    m_engineLoadingUnreported = false;
    if (isRefused(url) || !isLoadableScheme(url.scheme())) {
        forgetRefused(url);
        // Refused only after its start was told (the engine asks about mail links late): it ends quietly.
        if (m_loading && m_loadingURL == url)
            reportFinish();
        return;
    }
    const bool aborted =
        info.status() == QWebEngineLoadingInfo::LoadStoppedStatus ||
        (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() == AbortedError);
    if (aborted && !m_loading)
        return;
    reportStart(url);
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || aborted) {
        reportFinish();
        return;
    }
    m_loading = false;
    const QPointer<WebView> alive(this);
    if (WebViewDelegate *d = delegate())
        d->webViewDidFailLoadWithError(this, info.errorString());
    if (alive)
        emit didFailLoad(info.errorString());
}

void WebView::reportFinish()
{
    m_loading = false;
    const QPointer<WebView> alive(this);
    if (WebViewDelegate *d = delegate())
        d->webViewDidFinishLoad(this);
    if (alive)
        emit didFinishLoad();
}

void WebView::reportStart(const QUrl &url)
{
    if (m_loading)
        return;
    m_loading = true;
    m_loadingURL = url;
    const QPointer<WebView> alive(this);
    if (WebViewDelegate *d = delegate())
        d->webViewDidStartLoad(this);
    if (alive)
        emit didStartLoad();
}

bool WebView::isRefused(const QUrl &url) const
{
    return url.scheme() == WebSchemeHandler::LinkScheme || m_refused.contains(url);
}

void WebView::forgetRefused(const QUrl &url)
{
    m_refused.removeOne(url);
}

void WebView::useLocalFileAccess(bool allowed)
{
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, allowed);
}
