#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class HttpRequest;
class QNetworkAccessManager;
class QNetworkCookieJar;

// The connection pool behind every HttpRequest: one network manager on the main thread, a shared
// cookie jar, and a first-come queue that lets at most four transfers run at once.
class NetworkScheduler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkScheduler)

public:
    static constexpr int MaximumConcurrentTransfers = 4;

    static NetworkScheduler &instance();

    // The manager for requests without a download cache.
    QNetworkAccessManager &manager();
    void adoptManager(QNetworkAccessManager *manager);

    int runningCount() const { return int(m_running.size()); }

    void clearSession();
    void clearCookies();

private:
    friend class HttpRequest;

    NetworkScheduler();

    void enqueue(HttpRequest *request);
    // The request no longer waits or runs (it ended, was cancelled or is being destroyed).
    void release(HttpRequest *request);
    void schedulePump();
    void pump();

    QNetworkCookieJar *m_cookieJar = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
    QList<QPointer<QNetworkAccessManager>> m_managers;
    QList<QPointer<HttpRequest>> m_waiting;
    QList<HttpRequest *> m_running;
    bool m_pumpScheduled = false;
};
