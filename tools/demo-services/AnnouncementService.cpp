/*
 * Answers the announcement request from one of three sources, tried in order: a body set with
 * setReply(), a map set with setAnnouncement(), or the built-in Lantern Week announcement. The
 * state is read at each request, so a test can change the answer while the server runs.
 */
#include "tools/demo-services/AnnouncementService.h"

#include "tools/demo-services/DemoServices.h"

#include <QJsonDocument>
#include <QJsonObject>

AnnouncementService::AnnouncementService(DemoServices &services, QObject *parent)
    : QObject(parent), m_services(services)
{
}

void AnnouncementService::install(DemoServices &services)
{
    // The services object becomes the parent: it deletes the service, and of() finds it among the
    // direct children.
    auto *service = new AnnouncementService(services, &services);
    services.route<>(QStringLiteral("%1patch/").arg(QLatin1String(Prefix)),
                     [service](const QHttpServerRequest &request) { return service->answer(request); });
}

AnnouncementService *AnnouncementService::of(DemoServices &services)
{
    return services.findChild<AnnouncementService *>(QString(), Qt::FindDirectChildrenOnly);
}

void AnnouncementService::setReply(int status, const QByteArray &body)
{
    m_status = status;
    m_body = body;
}

QHttpServerResponse AnnouncementService::answer(const QHttpServerRequest &) const
{
    // Null and empty differ here: QByteArray("") is still sent as an empty body with m_status,
    // while a default QByteArray() falls through to the announcement with status 200.
    if (!m_body.isNull())
        return QHttpServerResponse("application/json", m_body, QHttpServerResponder::StatusCode(m_status));
    QVariantMap announcement = m_announcement;
    if (announcement.isEmpty()) {
        announcement = {
            {"show_announcement", 1},
            {"announcement_title", "Lantern Week"},
            {"announcement_message",
             "Hang a smith's lantern in any cave this week and help your village win the festival."},
            {"announcement_button", "Read more"},
            {"announcement_openurl", m_services.baseUrl().toString() + "/outside/lantern-week"},
            {"announcement_once", 1},
            {"patches", QVariantList{"lanterns_01.zip"}},
        };
    }
    return QHttpServerResponse(
        "application/json",
        QJsonDocument(QJsonObject::fromVariantMap(announcement)).toJson(QJsonDocument::Compact));
}
