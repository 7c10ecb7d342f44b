/*
 * Passes each navigation the engine asks about to the WebEngineEvents object, with the engine's
 * reason translated, and returns the answer as the decision.
 */
#include "platform/web/engine/WebPage.h"

#include "platform/web/WebEngineEvents.h"

namespace {
// Reasons without a counterpart, such as a typed address or a redirect, become Other.
WebViewNavigationType navigationType(QWebEnginePage::NavigationType type)
{
    switch (type) {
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
} // namespace

WebPage::WebPage(QWebEngineProfile *profile, WebEngineEvents *events, QObject *parent)
    : QWebEnginePage(profile, parent), m_events(events)
{
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Navigations in frames are handed over too; isMainFrame lets the receiver tell them apart.
    return m_events->engineShouldStartLoad(url, navigationType(type), isMainFrame);
}
