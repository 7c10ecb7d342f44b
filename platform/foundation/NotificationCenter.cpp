/*
 * Keeps registrations in one vector and delivers a post by calling the matching handlers, in the
 * order they were added, before returning. Each registration has its own id, which lets a post
 * keep its place while handlers change the vector. Entries of destroyed observers are skipped, and
 * swept out on the next removal or at the end of a post.
 */
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler, QObject *sender)
{
    if (!observer || !handler)
        return;
    // The wish for any sender is stored as a flag because the sender pointer also turns null when
    // that sender is destroyed. Adding the same observer twice makes two registrations, and both
    // are called.
    m_observations.push_back({m_nextId++, observer, name, sender, sender == nullptr, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject *observer)
{
    std::erase_if(m_observations,
                  [observer](const Observation &o) { return o.observer.isNull() || o.observer == observer; });
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    std::erase_if(m_observations, [&](const Observation &o) {
        return o.observer.isNull() || (o.observer == observer && o.name == name);
    });
}

void NotificationCenter::postNotification(const QString &name, QObject *object, const QVariantMap &userInfo)
{
    // A handler may add or remove observers (or destroy its object): walk a snapshot of ids and
    // re-check each one before delivering.
    std::vector<quint64> ids;
    for (const Observation &o : m_observations)
        if (o.name == name && !o.observer.isNull() && (o.anySender || o.sender == object))
            ids.push_back(o.id);
    const Notification notification{name, object, userInfo};
    for (quint64 id : ids) {
        auto it = std::find_if(m_observations.begin(), m_observations.end(),
                               [id](const Observation &o) { return o.id == id; });
        if (it == m_observations.end() || it->observer.isNull())
            continue;
        // Called through a copy: the handler may remove its own registration or make the vector
        // grow, which would destroy the stored function while it runs.
        Handler handler = it->handler;
        handler(notification);
    }
    std::erase_if(m_observations, [](const Observation &o) { return o.observer.isNull(); });
}

int NotificationCenter::observerCount(const QString &name) const
{
    return int(std::count_if(m_observations.begin(), m_observations.end(),
                             [&](const Observation &o) { return o.name == name && !o.observer.isNull(); }));
}
