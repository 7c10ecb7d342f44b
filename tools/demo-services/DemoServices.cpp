/*
 * Runs one HTTP server on the loopback address, logs what reaches its routes and hands out the
 * settings that lead the app to it. The constructor installs the routes before the server listens;
 * listen() then fixes the port, which baseUrl() and settings() build their addresses from, so both
 * are useful only after it has succeeded. The route() wrapper calls record() ahead of each
 * handler, and requestsTo() searches the log that this fills.
 */
#include "tools/demo-services/DemoServices.h"

#include "tools/demo-services/AnnouncementService.h"
#include "tools/demo-services/ForumAccountService.h"
#include "tools/demo-services/ForumService.h"
#include "tools/demo-services/IdeasService.h"
#include "tools/demo-services/MicroblogService.h"
#include "tools/demo-services/NewsService.h"
#include "tools/demo-services/ProbeService.h"
#include "tools/demo-services/ReferenceDataService.h"
#include "tools/demo-services/ServerDirectoryService.h"
#include "tools/demo-services/SkinService.h"
#include "tools/demo-services/StatusService.h"
#include "tools/demo-services/ScrapeService.h"

#include <QSettings>

DemoServices::DemoServices(QObject *parent) : QObject(parent)
{
    installRoutes();
}

DemoServices::~DemoServices() = default;

QByteArray DemoServices::ReceivedRequest::header(const QByteArray &name) const
{
    // Header names are case-insensitive in HTTP, so "content-type" finds "Content-Type". With
    // repeated headers the first one wins, and a missing one gives a null array.
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool DemoServices::hasBasicAuthorization(const QHttpServerRequest &request, const QString &username,
                                         const QString &password)
{
    // Basic credentials are the base64 of "name:password": for "a" and "b" the expected value is
    // "Basic YTpi". The value must match byte for byte, and the first Authorization header decides
    // alone.
    const QByteArray expected = "Basic " + (username + QLatin1Char(':') + password).toUtf8().toBase64();
    for (const auto &header : request.headers())
        if (header.first.compare("Authorization", Qt::CaseInsensitive) == 0)
            return header.second == expected;
    return false;
}

bool DemoServices::listen(quint16 port)
{
    // The server returns the port it really got, which matters for port 0, and 0 when it cannot
    // listen.
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QUrl DemoServices::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QList<DemoServices::ReceivedRequest> DemoServices::requestsTo(const QString &path) const
{
    // The matches keep the order of arrival; the path must be equal as a whole, without a query.
    QList<ReceivedRequest> found;
    for (const ReceivedRequest &r : m_requests)
        if (r.path == path)
            found.append(r);
    return found;
}

void DemoServices::record(const QHttpServerRequest &request)
{
    ReceivedRequest r;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        r.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        r.method = "POST";
        break;
    // Other methods, such as PUT, are logged under one shared name.
    default:
        r.method = "OTHER";
        break;
    }
    // QUrl::path() decodes percent codes and leaves out the query, so "/a%20b?x=1" is stored as
    // path "/a b" and query "x=1".
    r.path = request.url().path();
    r.query = request.url().query();
    r.body = request.body();
    r.headers = request.headers();
    m_requests.append(r);
}

QVariantMap DemoServices::settings() const
{
    const QString base = baseUrl().toString();
    // The broadcast scenario is taken as it stands now: a later setBroadcastScenario() needs a new
    // call of settings() to reach the app. With the default it gives
    // "/broadcasts/lantern/message/" after the base.
    return {
        {"ProbePageURL", base + "/probe"},
        {"NewsBlogBaseURL", base + "/blog"},
        {"NewsBlogHost", "127.0.0.1"},
        {"StoreWebPrefix", base + "/store/"},
        {"StorePageURL", base + "/store/app/stoneholm-lorebook"},
        {"ScrapeBaseURL", base},
        {"DevelopmentSitePrefix", QStringLiteral("http://localhost:%1/dev/").arg(m_port)},
        {"StatusServiceURL", base + "/broadcasts/" + m_broadcastScenario + "/"},
        {"ReferenceDataBaseURL", base + ReferenceDataService::Prefix},
        {"AnnouncementBaseURL", base + AnnouncementService::Prefix},
        {"ReferenceDataUsername", ReferenceDataService::DemoUsername},
        {"ReferenceDataPassword", ReferenceDataService::DemoPassword},
        {"ServerDirectoryBaseURL", base},
        {"ServerShareBaseURL", base + "/share"},
        {"ServerDirectoryUsername", ServerDirectoryService::Username},
        {"ServerDirectoryPassword", ServerDirectoryService::Password},
        {"SkinSiteURL", base},
        // The ideas service lives on another host name, so that its login is seen going only there.
        {"IdeasServiceURL", QStringLiteral("http://localhost:%1").arg(m_port)},
        {"SkinTestPlayerName", SkinService::demoPlayer()},
        {"IdeasServiceUsername", IdeasService::demoUsername()},
        {"IdeasServicePassword", IdeasService::demoPassword()},
        {"SkinTestEmail", "tamsin@players.example"},
        {"SkinTestNumber", "550100200300"},
        {"ForumBaseURL", base + "/forum"},
        {"ForumUsername", ForumService::username()},
        {"ForumPassword", ForumService::password()},
        {"ForumAvatarURL", base + "/forum/img/avatar.png"},
        {"MicroblogHost", base + "/microblog"},
        {"MicroblogCallbackURL", base + "/microblog/callback"},
        {"MicroblogConsumerKey", MicroblogService::appConsumerKey()},
        {"MicroblogConsumerSecret", MicroblogService::appConsumerSecret()},
    };
}

bool DemoServices::writeSettings(const QString &iniPath) const
{
    QSettings file(iniPath, QSettings::IniFormat);
    const QVariantMap values = settings();
    for (auto it = values.begin(); it != values.end(); ++it)
        file.setValue(it.key(), it.value());
    // QSettings writes lazily; the sync forces the file out so that status() can report a failed
    // write.
    file.sync();
    return file.status() == QSettings::NoError;
}

void DemoServices::installRoutes()
{
    route<>("/", [](const QHttpServerRequest &) {
        return QHttpServerResponse("text/plain", "Stoneholm demo services\n");
    });
    ProbeService::install(*this);
    NewsService::install(*this);
    StatusService::install(*this);
    ReferenceDataService::install(*this);
    AnnouncementService::install(*this);
    ServerDirectoryService::install(*this);
    SkinService::install(*this);
    IdeasService::install(*this);
    ForumService::install(*this);
    ForumAccountService::install(*this);
    MicroblogService::install(*this);
    ScrapeService::install(*this);
}
