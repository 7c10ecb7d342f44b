/*
 * Puts one browser view and its page behind the WebViewImplementation interface: most calls go
 * straight to the page, and the two widget calls go to the view. Events travel the other way: the
 * page's loadingChanged signal is reduced to a WebLoadStatus and handed to the WebEngineEvents
 * object given at construction. The connection holds that object as a bare pointer, so it has to
 * outlive this one.
 */
#include "platform/web/engine/EngineWebView.h"

#include "platform/web/WebEngineEvents.h"
#include "platform/web/engine/WebPage.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// The engine's code for a load cut short by another navigation or by a refusal.
constexpr int AbortedError = -3;

// An abort can arrive as a stopped load or as a failure with code -3, and both become Aborted. A
// failure with another code stays Failed, the one status that is passed on with an error text.
WebLoadStatus loadStatus(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return WebLoadStatus::Started;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return WebLoadStatus::Aborted;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        return info.errorCode() == AbortedError ? WebLoadStatus::Aborted : WebLoadStatus::Failed;
    default:
        return WebLoadStatus::Succeeded;
    }
}
} // namespace

EngineWebView::EngineWebView(QWebEngineProfile *profile, QWidget *parent, WebEngineEvents *events)
    : m_view(new QWebEngineView(parent)), m_page(new WebPage(profile, events, parent))
{
    // A failed load keeps the page shown before instead of the engine's error page.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_view->setPage(m_page);
    // The page is the context object as well as the sender, which lets the destructor drop this
    // connection by naming the page as receiver.
    QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_page, [events](const QWebEngineLoadingInfo &info) {
        const WebLoadStatus status = loadStatus(info);
        events->engineLoadingChanged(status, info.url(),
                                     status == WebLoadStatus::Failed ? info.errorString() : QString());
    });
}

EngineWebView::~EngineWebView()
{
    // Disconnected first, so that taking the view and page apart cannot report a last load change
    // to the events object.
    QObject::disconnect(m_page, &QWebEnginePage::loadingChanged, m_page, nullptr);
    // Deleting a child takes it off its parent's list, so the parent does not delete it again.
    // This object must therefore go while the parent still lives.
    delete m_view;
    delete m_page;
}

QWidget *EngineWebView::widget() const
{
    return m_view;
}

QWidget *EngineWebView::inputWidget() const
{
    // The view passes its focus on to the engine's inner widget, so its focus proxy is the widget
    // that gets the input.
    return m_view->focusProxy();
}

void EngineWebView::setHtml(const QString &html, const QUrl &baseURL)
{
    m_page->setHtml(html, baseURL);
}

void EngineWebView::load(const QUrl &url)
{
    m_page->load(url);
}

void EngineWebView::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void EngineWebView::stop()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}

void EngineWebView::back()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

void EngineWebView::forward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}

bool EngineWebView::canGoBack() const
{
    return m_page->history()->canGoBack();
}

bool EngineWebView::canGoForward() const
{
    return m_page->history()->canGoForward();
}

QUrl EngineWebView::url() const
{
    return m_page->url();
}

void EngineWebView::setBackgroundColor(const QColor &color)
{
    m_page->setBackgroundColor(color);
}

void EngineWebView::setLocalFileAccess(bool allowed)
{
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, allowed);
}

void EngineWebView::runPageScript(const QString &script, std::function<void(const QVariant &)> callback)
{
    m_page->runJavaScript(script, QWebEngineScript::MainWorld, std::move(callback));
}

void EngineWebView::runOwnScript(const QString &script)
{
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}
