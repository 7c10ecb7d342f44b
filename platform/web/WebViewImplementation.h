#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

// One engine view behind a WebView, made by the web engine's module.
class WebViewImplementation
{
public:
    virtual ~WebViewImplementation() = default;

    // The engine's view, for the web view's layout.
    virtual QWidget *widget() const = 0;
    // The engine's widget that takes the page's mouse and key input; null until the engine made it.
    virtual QWidget *inputWidget() const = 0;

    virtual void setHtml(const QString &html, const QUrl &baseURL) = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    // The engine's own address of the page shown.
    virtual QUrl url() const = 0;

    virtual void setBackgroundColor(const QColor &color) = 0;
    // Whether the page may read local files.
    virtual void setLocalFileAccess(bool allowed) = 0;

    // Runs in the page's own script world; the result comes later, on the main thread.
    virtual void runPageScript(const QString &script, std::function<void(const QVariant &)> callback) = 0;
    // Runs in a world of our own, apart from the page's scripts.
    virtual void runOwnScript(const QString &script) = 0;
};
