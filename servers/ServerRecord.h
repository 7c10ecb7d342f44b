#pragma once

#include <QString>
#include <QVariantMap>

// Reading one server record of the directory (the bare record, not its {"Server": ...} wrapper).
// Every key is read with the one JSON type the directory sends; another type reads as empty.
class ServerRecord final
{
public:
    ServerRecord() = delete;

    // The name as rows and headers show it: without backslashes.
    static QString displayName(const QVariantMap &record);
    // A boolean, or a number that is not zero; a text "1" is not true.
    static bool flag(const QVariantMap &record, const QString &key);
    static bool isPremium(const QVariantMap &record) { return flag(record, QStringLiteral("is_premium")); }
    static bool hasPayment(const QVariantMap &record) { return flag(record, QStringLiteral("has_payment")); }
    static bool hasPicture(const QVariantMap &record);
    // The record inside a list entry or favourite.
    static QVariantMap unwrap(const QVariant &entry);
    static QVariantMap wrap(const QVariantMap &record);
};
