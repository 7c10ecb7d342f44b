#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <vector>

struct Notification
{
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Process-wide notifications by name, delivered synchronously on the main thread. An observer is
// forgotten when its object is destroyed, so a handler never reaches a dead screen.
class NotificationCenter final
{
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    // A null sender observes the name from any sender.
    void addObserver(QObject *observer, const QString &name, Handler handler, QObject *sender = nullptr);
    void removeObserver(QObject *observer);
    void removeObserver(QObject *observer, const QString &name);
    void postNotification(const QString &name, QObject *object = nullptr, const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;

private:
    NotificationCenter() = default;
    Q_DISABLE_COPY_MOVE(NotificationCenter)

    struct Observation
    {
        quint64 id;
        QPointer<QObject> observer;
        QString name;
        QPointer<QObject> sender;
        bool anySender;
        Handler handler;
    };
    std::vector<Observation> m_observations;
    quint64 m_nextId = 1;
};
