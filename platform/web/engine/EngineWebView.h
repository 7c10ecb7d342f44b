/*
 * Fulfils the WebViewImplementation interface with a browser view and a page that are made
 * together and deleted together.
 */
#pragma once

#include "platform/web/WebViewImplementation.h"

class QWebEngineProfile;
class QWebEngineView;
class WebEngineEvents;
class WebPage;

// A web view's engine view and page.
class EngineWebView final : public WebViewImplementation
{
    Q_DISABLE_COPY_MOVE(EngineWebView)

public:
    // The events object is not owned. Load changes and navigation questions go to it until the
    // destructor runs.
    EngineWebView(QWebEngineProfile *profile, QWidget *parent, WebEngineEvents *events);
    ~EngineWebView() override;

    QWidget *widget() const override;
    QWidget *inputWidget() const override;
    void setHtml(const QString &html, const QUrl &baseURL) override;
    void load(const QUrl &url) override;
    void reload() override;
    void stop() override;
    void back() override;
    void forward() override;
    bool canGoBack() const override;
    bool canGoForward() const override;
    QUrl url() const override;
    void setBackgroundColor(const QColor &color) override;
    void setLocalFileAccess(bool allowed) override;
    void runPageScript(const QString &script, std::function<void(const QVariant &)> callback) override;
    void runOwnScript(const QString &script) override;

private:
    // Both pointers are set once by the constructor and deleted by the destructor, so the methods
    // use them without a null check.
    QWebEngineView *m_view;
    WebPage *m_page;
};
