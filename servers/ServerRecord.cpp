/*
 * Reads values out of one directory record through KeyPath, and strips or adds the wrapper that
 * list entries carry around it.
 */
#include "servers/ServerRecord.h"

#include "kit/KeyPath.h"

QString ServerRecord::displayName(const QVariantMap &record)
{
    return KeyPath::text(record, QStringLiteral("name")).remove(QLatin1Char('\\'));
}

bool ServerRecord::flag(const QVariantMap &record, const QString &key)
{
    return KeyPath::number(record, key) != 0;
}

bool ServerRecord::hasPicture(const QVariantMap &record)
{
    const QString file = KeyPath::text(record, QStringLiteral("image_file"));
    // An empty file name and the marker text "not_set" both count as having no picture.
    return !file.isEmpty() && file != QLatin1String("not_set");
}

QVariantMap ServerRecord::unwrap(const QVariant &entry)
{
    return KeyPath::dictionary(entry.toMap(), QStringLiteral("Server"));
}

QVariantMap ServerRecord::wrap(const QVariantMap &record)
{
    return {{QStringLiteral("Server"), record}};
}
