#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/web/WebEngineEvents.h"
#include "platform/web/WebViewDelegate.h"

#include <QList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class WebEngine;
class WebViewImplementation;

// An embedded web view: loads generated markup or an address, evaluates scripts, keeps a history, and
// asks its delegate before every main-frame navigation. The engine behind it comes from the web
// engine's module (WebEngineLoader).
class WebView : public QWidget, private WebEngineEvents
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebView)

public:
    using NavigationType = WebViewNavigationType;

    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Base address of generated pages: the resources folder, so "Style.css" and pictures resolve.
    static QUrl resourcesBaseURL();

    WebViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(WebViewDelegate *delegate) { m_delegate = delegate; }

    // Markup is shown with baseURL as its address. Only a local-file base gives the page access to
    // local files: markup built from text that came from the network must get another base.
    void loadHTMLString(const QString &html, const QUrl &baseURL);
    // Markup built from outside text: its relative names resolve in the resources folder only, and
    // no other local file can be read by the page. The delegate is asked with the resources base.
    void loadUntrustedHTMLString(const QString &html);
    void loadRequest(const QUrl &url);
    void reload();
    void stopLoading();
    void goBack();
    void goForward();
    bool canGoBack() const;
    bool canGoForward() const;
    bool isLoading() const { return m_loading; }
    // The address of the page shown (the base address for markup); empty while nothing has loaded.
    QUrl url() const;

    // A web view that is not opaque has a clear page background, so what lies behind shows through.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);

    // The result arrives later, on the main thread; it is dropped when the web view is gone by then.
    void evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> callback = {});

    // The engine's widget that takes the page's mouse and key input; null until the engine made it.
    QWidget *inputWidget() const;

signals:
    void didStartLoad();
    void didFinishLoad();
    void didFailLoad(const QString &error);

private:
    bool engineShouldStartLoad(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void engineLoadingChanged(WebLoadStatus status, const QUrl &url, const QString &error) override;
    void shouldFollowFragmentLink(const QUrl &carrier);
    void reportStart(const QUrl &url);
    void reportFinish();
    bool isRefused(const QUrl &url) const;
    void forgetRefused(const QUrl &url);

    WebEngine *m_engine = nullptr;
    std::unique_ptr<WebViewImplementation> m_implementation;
    DelegatePointer<WebViewDelegate> m_delegate;
    QString m_pageToken;
    bool m_opaque = true;
    bool m_tearingDown = false;
    // The base address of markup handed to the engine and not yet asked about.
    std::optional<QUrl> m_pendingMarkupBase;
    // Navigations we let through without asking again: a fragment link the delegate allowed.
    QList<QUrl> m_approved;
    // Navigations the delegate refused; the engine still reports their start and abort.
    QList<QUrl> m_refused;
    // A start told to the delegate and not yet ended.
    bool m_loading = false;
    QUrl m_loadingURL;
    // The engine is loading for a refused navigation and has not told us of a start we report.
    bool m_engineLoadingUnreported = false;
};
