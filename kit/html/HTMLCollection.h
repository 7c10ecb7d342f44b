#pragma once

#include <QList>
#include <QString>

#include <utility>

// A text-to-text map that keeps its entries in the order they were first stored, so an element's
// markup comes out the same on every run.
class HTMLCollection
{
public:
    using Entry = std::pair<QString, QString>;
    using Entries = QList<Entry>;

    HTMLCollection() = default;
    virtual ~HTMLCollection() = default;

    const Entries &collection() const { return m_collection; }
    void setCollection(const Entries &collection) { m_collection = collection; }

    bool contains(const QString &key) const;
    // The stored value, or a null text when the key is absent.
    QString value(const QString &key) const;
    bool isEmpty() const { return m_collection.isEmpty(); }

protected:
    // A null value removes the key; a value for a key already there takes its place.
    void store(const QString &key, const QString &value);
    void remove(const QString &key);

private:
    Entries m_collection;
};
