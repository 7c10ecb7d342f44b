#pragma once

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

// A loopback stand-in for the maker's web services, with sample answers for every endpoint the app
// uses. The demo run starts it on a fixed port; tests start it in-process on port 0 and read what
// the app sent from requests().
class DemoServices final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DemoServices)

public:
    struct ReceivedRequest
    {
        QString method;
        QString path;
        QString query;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray header(const QByteArray &name) const;
    };
    using Handler = std::function<QHttpServerResponse(const QHttpServerRequest &)>;

    explicit DemoServices(QObject *parent = nullptr);
    ~DemoServices() override;

    // Port 0 picks a free port. Listens on 127.0.0.1 only.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    QUrl baseUrl() const;

    // Every request is logged before the handler answers it. The path may hold "<arg>" parts.
    template <typename... Args, typename F> void route(const QString &path, F handler)
    {
        m_server.route(path, [this, handler](Args... args, const QHttpServerRequest &request) {
            record(request);
            return handler(args..., request);
        });
    }

    const QList<ReceivedRequest> &requests() const { return m_requests; }
    QList<ReceivedRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    // Whether the request carries exactly these HTTP Basic credentials.
    static bool hasBasicAuthorization(const QHttpServerRequest &request, const QString &username,
                                      const QString &password);

    // The status service's scenarios that settings() points the app at, "<visual>/<text>".
    void setBroadcastScenario(const QString &scenario) { m_broadcastScenario = scenario; }

    // The settings (service addresses) that point the app at these services.
    QVariantMap settings() const;
    bool writeSettings(const QString &iniPath) const;

private:
    void record(const QHttpServerRequest &request);
    void installRoutes();

    QHttpServer m_server;
    quint16 m_port = 0;
    QList<ReceivedRequest> m_requests;
    QString m_broadcastScenario = QStringLiteral("lantern/message");
};
