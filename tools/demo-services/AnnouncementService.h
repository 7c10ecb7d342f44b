#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantMap>

class DemoServices;
class QHttpServerRequest;
class QHttpServerResponse;

// The maker's earlier announcement service, "/announce/patch/": by default an announcement of the
// Lantern Week with a "Read more" button to a demo page, shown once, naming one content patch.
// Tests give it another announcement, or a status and body of their own.
class AnnouncementService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementService)

public:
    static constexpr const char *Prefix = "/announce/";

    static void install(DemoServices &services);
    // The instance installed on the services.
    static AnnouncementService *of(DemoServices &services);

    // The reply's keys; an empty map brings back the default announcement.
    void setAnnouncement(const QVariantMap &announcement) { m_announcement = announcement; }
    // Answers with this status and body instead; a null body forgets it.
    void setReply(int status, const QByteArray &body);

private:
    AnnouncementService(DemoServices &services, QObject *parent);

    QHttpServerResponse answer(const QHttpServerRequest &request) const;

    DemoServices &m_services;
    QVariantMap m_announcement;
    int m_status = 200;
    QByteArray m_body;
};
