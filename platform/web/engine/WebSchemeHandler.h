#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

// Answers the web view's own schemes. "slb-link" only carries tapped fragment links to the
// navigation check, which never lets them load. "slb-page" serves markup too large for an inline
// load, under an address that mirrors its base address: files beside a local base come from that
// folder, anything else beside a remote base is redirected there.
class WebSchemeHandler final : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebSchemeHandler)

public:
    explicit WebSchemeHandler(QObject *parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

    // Keeps the markup under a token (one per web view) and gives the address to load it from.
    static QUrl publish(const QString &token, const QByteArray &html, const QUrl &baseURL);
    static void withdraw(const QString &token);
    // An address under a published page, read back as the address beside its base.
    static QUrl toBaseAddress(const QUrl &url);
};
