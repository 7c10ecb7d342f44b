/*
 * Converts a bookmark to and from the dictionary that a collection file holds. The constructor
 * reads each entry by its kind, and dictionaryRepresentation fills in whatever is still missing.
 */
#include "kit/Bookmark.h"

#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"

#include <cmath>

Bookmark::Bookmark(const QVariantMap &record)
    : m_name(KeyPath::text(record, QStringLiteral("name"))),
      m_identifier(KeyPath::text(record, QStringLiteral("identifier"))),
      m_userInfo(KeyPath::dictionary(record, QStringLiteral("userInfo"))),
      m_uniqueID(KeyPath::text(record, QStringLiteral("uniqueid"))),
      m_added(KeyPath::date(record, QStringLiteral("added"))),
      m_modified(KeyPath::date(record, QStringLiteral("modified"))),
      m_order(KeyPath::number(record, QStringLiteral("order")))
{
}

QVariantMap Bookmark::dictionaryRepresentation() const
{
    QVariantMap record;
    if (!m_name.isNull())
        record.insert(QStringLiteral("name"), m_name);
    if (!m_identifier.isNull())
        record.insert(QStringLiteral("identifier"), m_identifier);
    record.insert(QStringLiteral("userInfo"), m_userInfo.value_or(QVariantMap()));
    // The method is const, so a generated id goes into the record alone and this object's uniqueID
    // stays null.
    record.insert(QStringLiteral("uniqueid"), m_uniqueID.isNull() ? FileSystemHelper::guid() : m_uniqueID);
    // Taken once, so a new bookmark gets the same time for "added" and "modified".
    const QDateTime now = QDateTime::currentDateTimeUtc();
    record.insert(QStringLiteral("added"), m_added.isValid() ? m_added : now);
    record.insert(QStringLiteral("modified"), now);
    // Whole places are written as integers, as every collection file holds them.
    const double order = m_order.value_or(0);
    // 3.0 is written as the integer 3, while 2.5 stays a double. The limit lies below 2^53, up to
    // which a double holds whole numbers exactly, and it keeps infinity away from the cast.
    if (order == std::trunc(order) && std::abs(order) < 9e15)
        record.insert(QStringLiteral("order"), qint64(order));
    else
        record.insert(QStringLiteral("order"), order);
    return record;
}
