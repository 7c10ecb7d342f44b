#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Property lists (XML or binary in, XML out) as the value tree: QVariantMap, QVariantList, QString,
// numbers, bool, QDateTime and QByteArray for data.
class PropertyList final
{
public:
    PropertyList() = delete;

    // Unreadable or malformed input gives a null value.
    static QVariant parse(const QByteArray &bytes);
    static QVariant readFile(const QString &path);

    // Whether every key and text of the tree can be written: none may hold a NUL character, which the
    // XML form cannot carry and the reader refuses.
    static bool canCarry(const QVariant &value);

    // Empty, with a logged error, for a tree that cannot be carried.
    static QByteArray toXml(const QVariant &value);
    // Atomic: a failed write leaves the old file in place.
    static bool writeFile(const QVariant &value, const QString &path);
};
