/*
 * Requests wait in a pending list until go(), then move to an active list as they start. One that
 * completes or is destroyed leaves that list and its slot is refilled. The finish action follows
 * only if no request is then left in either.
 */
#include "platform/net/NetworkQueue.h"

#include "platform/net/HttpRequest.h"
#include "platform/net/NetworkScheduler.h"

NetworkQueue::NetworkQueue(QObject *parent) : QObject(parent) {}

NetworkQueue::~NetworkQueue()
{
    cancelAllOperations();
}

void NetworkQueue::addOperation(HttpRequest *request)
{
    if (!request)
        return;
    request->setParent(this);
    m_pending.append(request);
    if (m_running)
        feed();
}

void NetworkQueue::go()
{
    m_running = true;
    feed();
}

void NetworkQueue::cancelAllOperations()
{
    const QList<QPointer<HttpRequest>> pending = std::exchange(m_pending, {});
    const QList<HttpRequest *> active = std::exchange(m_active, {});
    for (HttpRequest *request : active) {
        // Disconnecting first keeps the completed signal that cancelling sends from reaching
        // ended(), which could run the finish action.
        request->disconnect(this);
        request->cancel();
        request->deleteLater();
    }
    for (const QPointer<HttpRequest> &request : pending)
        if (request)
            request->deleteLater();
}

int NetworkQueue::requestsCount() const
{
    int count = int(m_active.size());
    for (const QPointer<HttpRequest> &request : m_pending)
        if (request)
            ++count;
    return count;
}

void NetworkQueue::feed()
{
    while (m_active.size() < NetworkScheduler::MaximumConcurrentTransfers && !m_pending.isEmpty()) {
        QPointer<HttpRequest> request = m_pending.takeFirst();
        if (!request)
            continue;
        m_active.append(request.data());
        connect(request, &HttpRequest::completed, this, [this](HttpRequest *done) {
            done->deleteLater();
            ended(done);
        });
        connect(request, &QObject::destroyed, this, [this, raw = request.data()] { ended(raw); });
        request->startAsynchronous();
    }
}

void NetworkQueue::ended(HttpRequest *request)
{
    if (m_active.removeAll(request) == 0)
        return;
    // The deleteLater() in the completed handler later emits destroyed; disconnecting keeps that
    // from coming back here.
    request->disconnect(this);
    feed();
    if (requestsCount() == 0 && m_delegate && m_finishAction) {
        // The copy keeps the callable alive should the action replace it or delete the queue.
        const FinishAction action = m_finishAction;
        action(this);
    }
}
