/*
 * The owner is also the page's parent, and its answer decides whether a navigation goes ahead.
 */
#include "platform/web/WebPage.h"

#include "platform/web/WebView.h"

WebPage::WebPage(QWebEngineProfile *profile, WebView *owner) : QWebEnginePage(profile, owner), m_owner(owner)
{
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return m_owner->shouldStartLoad(url, type, isMainFrame);
}
