#pragma once

#include "forum/ForumAccount.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/sheets/AlertView.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QByteArray>
#include <QTest>
#include <QVariantMap>

#include <memory>

// Helpers for the tests of the forum screens.
namespace ForumTestSupport {

// Points the app at the demo services (forum, credential, avatar, probe page).
inline void useServices(const DemoServices &services)
{
    TestEnvironment::overrideSettings(services.settings());
}

// A whole raw HTTP answer carrying {"data": {"response": response}}.
inline QByteArray reply(const QVariantMap &response, int status = 200)
{
    const QByteArray body = JSONReader::serialize(QVariantMap{{"data", QVariantMap{{"response", response}}}});
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

inline QByteArray rawReply(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The alert on top as "title|message|buttons", or the empty text.
inline QString topAlert()
{
    AlertView *alert = AlertView::topAlert();
    return alert ? alert->title() + "|" + alert->message() + "|" + alert->buttonTitles().join(",")
                 : QString();
}

inline const QString connectionError =
    "Connection Error|Can not connect to the server as you have no/slow internet connection.|Dismiss";

// Closes every alert shown.
inline void dismissAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissWithClickedButtonIndex(0, false);
}

// For init(): the app at the demo services, which forget what they heard, and a quiet request stack.
inline void start(DemoServices &services)
{
    services.clearRequests();
    useServices(services);
    RequestStackTestSupport::quieten();
}

// For cleanup(): no alert left, no request waiting, no probe running, the settings as they were.
inline void stop()
{
    dismissAlerts();
    RequestStackTestSupport::drain();
    QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
    BundleInfo::reset();
}

// The forum at a server that holds every request until the test answers it.
inline std::unique_ptr<RawHttpServer> holdForum()
{
    auto server = std::make_unique<RawHttpServer>();
    if (server->listen())
        BundleInfo::setOverride("ForumBaseURL", server->url("/held").toString());
    return server;
}

// Waits for the next request to the held forum and answers it.
inline void answerNext(RawHttpServer &server, const QByteArray &raw)
{
    QTRY_COMPARE(server.heldCount(), 1);
    server.releaseOne(raw);
}

// The stored account's "Username", "EmailAddress" and "CustomerID".
inline QVariantList storedFields()
{
    const UserDefaults &defaults = UserDefaults::standardUserDefaults();
    return {defaults.objectForKey(ForumAccount::usernameKey),
            defaults.objectForKey(ForumAccount::emailAddressKey),
            defaults.objectForKey(ForumAccount::customerIDKey)};
}

// The password in the secret store for the address (the stored account's by default), or the
// empty text. Reads are answered in turn, so one made after a screen's read also waits for that.
inline QString storedPassword(const QString &emailAddress = ForumAccount::storedEmailAddress())
{
    QString password;
    bool done = false;
    ForumAccount::readPassword(emailAddress, nullptr, [&](const QString &text) {
        password = text;
        done = true;
    });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
    return password;
}

} // namespace ForumTestSupport
