#include "kit/html/HTMLCollection.h"

bool HTMLCollection::contains(const QString &key) const
{
    for (const Entry &entry : m_collection)
        if (entry.first == key)
            return true;
    return false;
}

QString HTMLCollection::value(const QString &key) const
{
    for (const Entry &entry : m_collection)
        if (entry.first == key)
            return entry.second;
    return QString();
}

void HTMLCollection::store(const QString &key, const QString &value)
{
    if (value.isNull()) {
        remove(key);
        return;
    }
    for (Entry &entry : m_collection) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_collection.append({key, value});
}

void HTMLCollection::remove(const QString &key)
{
    m_collection.removeIf([&key](const Entry &entry) { return entry.first == key; });
}
