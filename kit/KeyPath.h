#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Reading value trees by "/"-separated key paths, walked one dictionary at a time. Arrays are never
// indexed; a walk that meets anything but a dictionary gives nothing. The typed reads never give
// nothing: a missing value or one of another kind gives the empty value of the expected kind.
// A value's kind is its QVariant type alone; nothing is converted ("1" is text, not a number).
class KeyPath final
{
public:
    KeyPath() = delete;

    enum class Kind { Text, Number, Array, MutableArray, Dictionary, Date };

    // A null path gives the dictionary itself; the empty path reads the entry of the empty key.
    static QVariant objectForKeyPath(const QVariantMap &dictionary, const QString &path);
    static QVariant objectForKeyPath(const QVariantMap &dictionary, const QString &path, Kind kind);
    static QVariant valueForKeyPath(const QVariantMap &dictionary, const QString &path);
    static QVariant valueForKeyPath(const QVariantMap &dictionary, const QString &path, Kind kind);

    static QString text(const QVariantMap &dictionary, const QString &path);
    // Booleans count as numbers (true reads 1).
    static double number(const QVariantMap &dictionary, const QString &path);
    static QVariantList array(const QVariantMap &dictionary, const QString &path);
    static QVariantMap dictionary(const QVariantMap &dictionary, const QString &path);
    // A missing date reads as the current time.
    static QDateTime date(const QVariantMap &dictionary, const QString &path);

    // Logs the key tree (a debugging aid) and returns the listing without its frame.
    static QString outputKeys(const QVariantMap &dictionary);
    static QString keysForDictionary(const QVariantMap &dictionary, const QString &parentKey);

    static bool isOfKind(const QVariant &value, Kind kind);
    static QVariant emptyValue(Kind kind);
};
