#pragma once

#include "kit/PWWebViewDelegate.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpRequestDelegate.h"
#include "platform/net/NetworkQueue.h"
#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "platform/web/WebViewDelegate.h"

#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class WebView;

// A view that shows a piece of markup whose remote pictures it fetches itself, through the download
// cache, after the page has loaded, and hands each to the page script as Base64 text. The markup
// may come from anywhere, so the page can read no local file. Links of the reference data go to the
// item lookup that the application installs; web addresses go to the delegate.
class PWWebView final : public QWidget, public WebViewDelegate, public HttpRequestDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWWebView)

public:
    using ItemLinkHandler = std::function<void(const QUrl &)>;

    explicit PWWebView(QWidget *parent = nullptr);
    explicit PWWebView(const QRect &frame, QWidget *parent = nullptr);
    ~PWWebView() override;

    // The item lookup, which lives above the kit: the application sets it at launch.
    static void setItemLinkHandler(ItemLinkHandler handler);
    static const ItemLinkHandler &itemLinkHandler();

    PWWebViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PWWebViewDelegate *delegate) { m_delegate = delegate; }

    // The markup as the caller gave it; every display rewrites a copy, so showing it again works.
    QString htmlString() const { return m_htmlString; }
    void setHtmlString(const QString &html) { m_htmlString = html; }
    WebView *pageWebView() const { return m_pageWebView; }
    QRectF webViewFrame() const { return m_webViewFrame; }
    void setWebViewFrame(const QRectF &frame) { m_webViewFrame = frame; }
    bool backgroundToClear() const { return m_backgroundToClear; }
    void setBackgroundToClear(bool clear) { m_backgroundToClear = clear; }
    // Kept only: this web view draws no edge shadows.
    bool hideShadows() const { return m_hideShadows; }
    void setHideShadows(bool hide) { m_hideShadows = hide; }
    bool preventGuidMatching() const { return m_preventGuidMatching; }
    void setPreventGuidMatching(bool prevent) { m_preventGuidMatching = prevent; }
    // Generated id to picture address, for the page shown.
    QMap<QString, QString> imagePairings() const { return m_imagePairings; }
    NetworkQueue *imageQueue() const { return m_imageQueue; }
    DownloadCache *downloadCache() const { return m_downloadCache; }
    ProgressOverlay *hud() const { return m_hud; }

    void setFrame(const QRect &frame);
    void displayPage();
    void parseHTMLString();

    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;
    bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                           WebViewNavigationType navigationType) override;

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;
    void imageQueueFinished(NetworkQueue *queue);

private:
    // Stands over the web view while it is "transparent": the engine's widget does not fade itself.
    void setWebViewAlpha(qreal alpha, bool animated);

    DelegatePointer<PWWebViewDelegate> m_delegate;
    QString m_htmlString;
    WebView *m_pageWebView = nullptr;
    QWidget *m_cover = nullptr;
    QRectF m_webViewFrame;
    bool m_backgroundToClear = false;
    bool m_hideShadows = false;
    bool m_preventGuidMatching = false;
    QMap<QString, QString> m_imagePairings;
    QPointer<NetworkQueue> m_imageQueue;
    QPointer<DownloadCache> m_downloadCache;
    QPointer<ProgressOverlay> m_hud;
};
