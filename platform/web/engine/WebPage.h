#pragma once

#include <QWebEnginePage>

class WebEngineEvents;

// The engine page behind a web view: hands every navigation decision to it.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPage)

public:
    WebPage(QWebEngineProfile *profile, WebEngineEvents *events, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    WebEngineEvents *m_events;
};
