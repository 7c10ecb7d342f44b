#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <memory>

class QWidget;
class WebEngineEvents;
class WebViewImplementation;

// The web engine's side of our web layer, made by the module that links the engine (loaded by
// WebEngineLoader): the app itself never links the engine, so launching does not wait for it.
class WebEngine
{
public:
    // Tapped fragment links arrive under the link scheme; large markup is served under the page scheme.
    static constexpr const char *LinkScheme = "slb-link";
    static constexpr const char *PageScheme = "slb-page";

    virtual ~WebEngine() = default;

    // An engine view inside parent, reporting its navigations and loads to events.
    virtual std::unique_ptr<WebViewImplementation> createView(QWidget *parent, WebEngineEvents *events) = 0;

    // Keeps the markup under a token (one per web view) and gives the address to load it from.
    virtual QUrl publish(const QString &token, const QByteArray &html, const QUrl &baseURL) = 0;
    virtual void withdraw(const QString &token) = 0;
    // An address under a published page, read back as the address beside its base.
    virtual QUrl toBaseAddress(const QUrl &url) const = 0;
};

#define WebEngine_iid "com.pellworks.lorebook.WebEngine/1"
Q_DECLARE_INTERFACE(WebEngine, WebEngine_iid)
