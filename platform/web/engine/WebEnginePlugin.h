#pragma once

#include "platform/web/WebEngine.h"

#include <QObject>
#include <QPointer>

class QWebEngineProfile;

// The module's root object: registers our schemes as it loads, before any engine view exists, and
// makes the engine views on the app's own off-the-record profile, shared by every web view.
class WebEnginePlugin final : public QObject, public WebEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngine_iid)
    Q_INTERFACES(WebEngine)
    Q_DISABLE_COPY_MOVE(WebEnginePlugin)

public:
    WebEnginePlugin();

    std::unique_ptr<WebViewImplementation> createView(QWidget *parent, WebEngineEvents *events) override;
    QUrl publish(const QString &token, const QByteArray &html, const QUrl &baseURL) override;
    void withdraw(const QString &token) override;
    QUrl toBaseAddress(const QUrl &url) const override;

private:
    QWebEngineProfile *profile();

    QPointer<QWebEngineProfile> m_profile;
};
