#include "platform/web/WebView.h"

#include "platform/foundation/Paths.h"
#include "platform/ui/sheets/URLOpener.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebViewImplementation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// A data: address holds the markup percent-encoded and the engine refuses addresses over 2 MB.
constexpr qsizetype MaxInlineMarkup = 2 * 1024 * 1024 - 64;
// Refusals whose abort the engine never reported are forgotten after this many.
constexpr qsizetype MaxRememberedRefusals = 32;

QString scriptString(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Schemes the engine shows itself; any other (mailto, tel) belongs to another program.
bool isLoadableScheme(const QString &scheme)
{
    static const QStringList loadable{
        "http", "https", "file", "data", "about", "blob", "javascript", "qrc", WebEngine::PageScheme};
    return loadable.contains(scheme.toLower());
}

int nextPageNumber()
{
    static int number = 0;
    return ++number;
}
} // namespace

WebView::WebView(QWidget *parent)
    : QWidget(parent), m_engine(&WebEngineLoader::engine()),
      m_implementation(m_engine->createView(this, this)),
      m_pageToken(QStringLiteral("page%1").arg(nextPageNumber()))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_implementation->widget());
}

WebView::~WebView()
{
    // The engine answers every script still out while its page goes, with an empty result.
    m_tearingDown = true;
    m_delegate = nullptr;
    m_implementation.reset();
    m_engine->withdraw(m_pageToken);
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
        m_engine->withdraw(m_pageToken);
        m_implementation->setHtml(html, baseURL);
    } else {
        m_implementation->load(m_engine->publish(m_pageToken, bytes, baseURL));
    }
}

void WebView::loadUntrustedHTMLString(const QString &html)
{
    // Served by our scheme handler, which answers only for files inside the resources folder; the
    // page's own origin is not a file address, so the engine lets it read no file address either.
    const QUrl base = resourcesBaseURL();
    m_pendingMarkupBase = base;
    m_implementation->load(m_engine->publish(m_pageToken, html.toUtf8(), base));
}

void WebView::loadRequest(const QUrl &url)
{
    m_pendingMarkupBase.reset();
    m_implementation->load(url);
}

void WebView::reload()
{
    m_implementation->reload();
}

void WebView::stopLoading()
{
    m_implementation->stop();
}

void WebView::goBack()
{
    m_implementation->back();
}

void WebView::goForward()
{
    m_implementation->forward();
}

bool WebView::canGoBack() const
{
    return m_implementation->canGoBack();
}

bool WebView::canGoForward() const
{
    return m_implementation->canGoForward();
}

QUrl WebView::url() const
{
    return m_engine->toBaseAddress(m_implementation->url());
}

void WebView::setOpaque(bool opaque)
{
    m_opaque = opaque;
    m_implementation->setBackgroundColor(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> callback)
{
    QPointer<WebView> alive(this);
    m_implementation->runPageScript(script, [alive, callback](const QVariant &result) {
        if (alive && !alive->m_tearingDown && callback)
            callback(result);
    });
}

bool WebView::engineShouldStartLoad(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (url.scheme() == WebEngine::LinkScheme) {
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

    QUrl reported = m_engine->toBaseAddress(url);
    const bool markup = url.scheme() == QLatin1String("data") || url.scheme() == WebEngine::PageScheme;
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
        URLOpener::openURL(url);
        return false;
    }
    // A page served by our scheme stands for its base folder but never reads files itself.
    m_implementation->setLocalFileAccess(reported.isLocalFile() && url.scheme() != WebEngine::PageScheme);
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
    const bool allowed = !d || d->webViewShouldStartLoadWithRequest(this, m_engine->toBaseAddress(link),
                                                                    NavigationType::LinkClicked);
    if (!alive || !allowed)
        return;
    // A link to another document comes back through the navigation check: it was asked about already.
    if (link.adjusted(QUrl::RemoveFragment) != m_implementation->url().adjusted(QUrl::RemoveFragment))
        m_approved.append(link);
    m_implementation->runOwnScript(
        QStringLiteral("window.location.href = %1;").arg(scriptString(link.toString(QUrl::FullyEncoded))));
}

void WebView::engineLoadingChanged(WebLoadStatus status, const QUrl &url, const QString &error)
{
    // The engine reports one start and one end for a run of navigations that follow each other
    // before the first ends; a refused one can open such a run.
    if (status == WebLoadStatus::Started) {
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
    const bool aborted = status == WebLoadStatus::Aborted;
    if (aborted && !m_loading)
        return;
    reportStart(url);
    if (status != WebLoadStatus::Failed) {
        reportFinish();
        return;
    }
    m_loading = false;
    const QPointer<WebView> alive(this);
    if (WebViewDelegate *d = delegate())
        d->webViewDidFailLoadWithError(this, error);
    if (alive)
        emit didFailLoad(error);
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
    return url.scheme() == WebEngine::LinkScheme || m_refused.contains(url);
}

void WebView::forgetRefused(const QUrl &url)
{
    m_refused.removeOne(url);
}

QWidget *WebView::inputWidget() const
{
    return m_implementation->inputWidget();
}
