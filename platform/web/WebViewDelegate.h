#pragma once

#include <QString>
#include <QUrl>

class WebView;

// Why a page is about to load: a tapped link, a sent form, a step in the history, a reload, or a load
// the app asked for itself.
enum class WebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, Other };

// What a web view reports to its screen. Every operation is optional; the web view holds its delegate
// without owning it.
class WebViewDelegate
{
public:
    virtual ~WebViewDelegate() = default;

    // Asked for every main-frame navigation, same-document links ("#Share", "#slb?...") included;
    // false keeps the web view where it is.
    virtual bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                                   WebViewNavigationType navigationType)
    {
        Q_UNUSED(webView)
        Q_UNUSED(url)
        Q_UNUSED(navigationType)
        return true;
    }
    virtual void webViewDidStartLoad(WebView *webView) { Q_UNUSED(webView) }
    virtual void webViewDidFinishLoad(WebView *webView) { Q_UNUSED(webView) }
    virtual void webViewDidFailLoadWithError(WebView *webView, const QString &error)
    {
        Q_UNUSED(webView)
        Q_UNUSED(error)
    }
};
