#pragma once

#include <QWebEnginePage>

class WebView;

// The engine page behind a WebView: hands every navigation decision to it.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPage)

public:
    WebPage(QWebEngineProfile *profile, WebView *owner);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    WebView *m_owner;
};
