#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class HttpRequest;

// A batch of transfers with a finish action. Once started with go(), it runs at most four of its
// requests at a time (fewer when other transfers hold the pool), starts added requests as slots
// free up, and performs the finish action each time it runs out of transfers. Each request keeps
// its own delegate; a failure leaves the other transfers running.
class NetworkQueue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkQueue)

public:
    using FinishAction = std::function<void(NetworkQueue *)>;

    explicit NetworkQueue(QObject *parent = nullptr);
    // Cancels what is left.
    ~NetworkQueue() override;

    // Takes ownership; a request is deleted after it reported its outcome.
    void addOperation(HttpRequest *request);
    void go();
    // Cancels every transfer of the queue silently; the finish action does not follow.
    void cancelAllOperations();
    // Transfers added and not yet ended.
    int requestsCount() const;

    // The finish action runs only while the delegate is alive; the delegate is not owned.
    QObject *delegate() const { return m_delegate.data(); }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    void setQueueDidFinishAction(FinishAction action) { m_finishAction = std::move(action); }

private:
    void feed();
    void ended(HttpRequest *request);

    QList<QPointer<HttpRequest>> m_pending;
    QList<HttpRequest *> m_active;
    QPointer<QObject> m_delegate;
    FinishAction m_finishAction;
    bool m_running = false;
};
