#pragma once

#include "platform/web/WebViewDelegate.h"

#include <QString>
#include <QUrl>

// How a load the engine reports ended, or that it started. An aborted load was cut short by another
// navigation, a stop or a refusal.
enum class WebLoadStatus { Started, Succeeded, Aborted, Failed };

// What an engine view reports to the web view that holds it.
class WebEngineEvents
{
public:
    // Asked for every navigation, in a frame of the page or in the page itself; false stops it.
    virtual bool engineShouldStartLoad(const QUrl &url, WebViewNavigationType type, bool isMainFrame) = 0;
    // The engine reports one start and one end for a run of navigations that follow each other before
    // the first ends; error is set for a failed load only.
    virtual void engineLoadingChanged(WebLoadStatus status, const QUrl &url, const QString &error) = 0;

protected:
    ~WebEngineEvents() = default;
};
