#include "platform/net/NetworkScheduler.h"

#include "platform/net/HttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

namespace {
class SessionCookieJar final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    void clear() { setAllCookies({}); }
};
} // namespace

NetworkScheduler &NetworkScheduler::instance()
{
    // Lives until the process ends, so that transfers still running at exit never meet a
    // destroyed manager.
    static NetworkScheduler *scheduler = new NetworkScheduler;
    return *scheduler;
}

NetworkScheduler::NetworkScheduler() : m_cookieJar(new SessionCookieJar(this)) {}

QNetworkAccessManager &NetworkScheduler::manager()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        adoptManager(m_manager);
    }
    return *m_manager;
}

void NetworkScheduler::adoptManager(QNetworkAccessManager *manager)
{
    manager->setCookieJar(m_cookieJar);
    // The jar is shared: no single manager may delete it.
    m_cookieJar->setParent(this);
    m_managers.append(manager);
}

void NetworkScheduler::clearSession()
{
    clearCookies();
    m_managers.removeAll(nullptr);
    for (const QPointer<QNetworkAccessManager> &manager : std::as_const(m_managers))
        manager->clearAccessCache();
}

void NetworkScheduler::clearCookies()
{
    static_cast<SessionCookieJar *>(m_cookieJar)->clear();
}

void NetworkScheduler::enqueue(HttpRequest *request)
{
    m_waiting.append(request);
    schedulePump();
}

void NetworkScheduler::release(HttpRequest *request)
{
    m_waiting.removeAll(request);
    if (m_running.removeAll(request) > 0)
        schedulePump();
}

void NetworkScheduler::schedulePump()
{
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    QMetaObject::invokeMethod(this, &NetworkScheduler::pump, Qt::QueuedConnection);
}

void NetworkScheduler::pump()
{
    m_pumpScheduled = false;
    while (m_running.size() < MaximumConcurrentTransfers && !m_waiting.isEmpty()) {
        QPointer<HttpRequest> request = m_waiting.takeFirst();
        if (!request)
            continue;
        m_running.append(request.data());
        // May report at once (a body that cannot be built) and may start or cancel others.
        request->beginTransfer();
    }
}
