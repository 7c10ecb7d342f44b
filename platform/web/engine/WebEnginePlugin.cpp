/*
 * Sets the engine up in two stages: the constructor registers the link and page schemes, and the
 * first createView makes the profile that carries their handler and the fragment link script.
 * Later views get the same profile. Publishing, withdrawing and address mapping go to
 * WebSchemeHandler's static functions, so they work without a profile.
 */
#include "platform/web/engine/WebEnginePlugin.h"

#include "platform/web/engine/EngineWebView.h"
#include "platform/web/engine/WebSchemeHandler.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlScheme>

namespace {
// The engine never asks about same-document navigations, so a tap on a "#..." link is turned into a
// navigation to our link scheme, which it does ask about. The counter makes every tap a new address.
const char *const FragmentLinkScript = R"(
(function () {
    var taps = 0;
    window.addEventListener('click', function (event) {
        if (event.defaultPrevented || event.button !== 0 || !event.target || !event.target.closest)
            return;
        var anchor = event.target.closest('a[href]');
        if (!anchor)
            return;
        var href = anchor.getAttribute('href');
        if (href.charAt(0) !== '#')
            return;
        event.preventDefault();
        taps += 1;
        window.location.href = 'slb-link:tap?n=' + taps + '&u=' +
            encodeURIComponent(new URL(href, document.baseURI).href);
    });
})();
)";
} // namespace

// The engine accepts new schemes only before it starts up, so they cannot wait for profile().
WebEnginePlugin::WebEnginePlugin()
{
    QWebEngineUrlScheme link(LinkScheme);
    // Path syntax means there is no host: in "slb-link:tap?n=1&u=..." the path is just "tap".
    link.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(link);
    QWebEngineUrlScheme page(PageScheme);
    // Host syntax gives the address a host and no port. The host holds the token by which
    // WebSchemeHandler finds the page.
    page.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    page.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(page);
}

std::unique_ptr<WebViewImplementation> WebEnginePlugin::createView(QWidget *parent, WebEngineEvents *events)
{
    return std::make_unique<EngineWebView>(profile(), parent, events);
}

QUrl WebEnginePlugin::publish(const QString &token, const QByteArray &html, const QUrl &baseURL)
{
    return WebSchemeHandler::publish(token, html, baseURL);
}

void WebEnginePlugin::withdraw(const QString &token)
{
    WebSchemeHandler::withdraw(token);
}

QUrl WebEnginePlugin::toBaseAddress(const QUrl &url) const
{
    return WebSchemeHandler::toBaseAddress(url);
}

QWebEngineProfile *WebEnginePlugin::profile()
{
    if (!m_profile) {
        // A profile made without a storage name is off the record. The application owns it, and
        // m_profile turns null when it is deleted.
        m_profile = new QWebEngineProfile(QCoreApplication::instance());
        // One handler answers both schemes and is deleted with the profile.
        auto *handler = new WebSchemeHandler(m_profile);
        m_profile->installUrlSchemeHandler(LinkScheme, handler);
        m_profile->installUrlSchemeHandler(PageScheme, handler);
        QWebEngineScript script;
        script.setName(QStringLiteral("fragment-links"));
        // Set up at document creation, the listener is there before the page has a link to tap. It
        // sits on the window, which a bubbling click reaches last, so an element's own handler can
        // cancel the click first.
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        // A "#" link inside a frame is left to the engine.
        script.setRunsOnSubFrames(false);
        script.setSourceCode(QString::fromUtf8(FragmentLinkScript));
        m_profile->scripts()->insert(script);
    }
    return m_profile;
}
