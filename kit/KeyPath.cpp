/*
 * Reads values out of nested QVariantMaps by paths such as "a/b/c". The untyped objectForKeyPath
 * does the walking; the typed form checks the result and replaces a missing or wrongly typed value
 * with an empty one, and the remaining getters are shorthands for these two. outputKeys and
 * keysForDictionary go the other way and list a tree's paths for the log.
 */
#include "kit/KeyPath.h"

#include "platform/foundation/Log.h"

#include <QStringList>

namespace {
// Names a value's type for the key listing. It asks isOfKind, so the names agree with what the
// typed getters accept: a bool is listed as "number". Types without a kind of their own get "data"
// for bytes or else Qt's type name.
QString kindName(const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::Nullptr)
        return QStringLiteral("null");
    if (KeyPath::isOfKind(value, KeyPath::Kind::Text))
        return QStringLiteral("text");
    if (KeyPath::isOfKind(value, KeyPath::Kind::Number))
        return QStringLiteral("number");
    if (KeyPath::isOfKind(value, KeyPath::Kind::Array))
        return QStringLiteral("array");
    if (KeyPath::isOfKind(value, KeyPath::Kind::Dictionary))
        return QStringLiteral("dictionary");
    if (KeyPath::isOfKind(value, KeyPath::Kind::Date))
        return QStringLiteral("date");
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("data");
    return QString::fromLatin1(value.typeName());
}

bool isDictionary(const QVariant &value)
{
    // Exactly QVariantMap: a QVariantHash doesn't count, and the cast in objectForKeyPath relies
    // on that.
    return value.typeId() == QMetaType::QVariantMap;
}
} // namespace

// Compares the stored type and converts nothing, so the text "5" is not a number, even though
// QVariant could turn it into one.
bool KeyPath::isOfKind(const QVariant &value, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return value.typeId() == QMetaType::QString;
    case Kind::Number:
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
        }
    // Both array kinds accept the same type and share one empty value.
    case Kind::Array:
    case Kind::MutableArray:
        return value.typeId() == QMetaType::QVariantList;
    case Kind::Dictionary:
        return isDictionary(value);
    case Kind::Date:
        return value.typeId() == QMetaType::QDateTime;
    }
    return false;
}

QVariant KeyPath::emptyValue(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return QString(QLatin1String(""));
    case Kind::Number:
        return QVariant::fromValue<qlonglong>(0);
    case Kind::Array:
    case Kind::MutableArray:
        return QVariantList();
    case Kind::Dictionary:
        return QVariantMap();
    case Kind::Date:
        // The fallback is the moment of the call, so a missing date gives a different value each
        // time.
        return QDateTime::currentDateTime();
    }
    return {};
}

QVariant KeyPath::objectForKeyPath(const QVariantMap &dictionary, const QString &path)
{
    // Only a null path means the whole dictionary; an empty one is looked up as a key.
    if (path.isNull())
        return dictionary;
    // Empty pieces are kept, so "a//b" looks for an empty key between the two. A key that itself
    // contains "/" can't be reached.
    const QStringList keys = path.split(u'/');
    // Walked in place: copying every level out of the tree would cost a map copy per key.
    const QVariantMap *level = &dictionary;
    // Needs no end condition: split gives at least one key, and the last one always returns. For
    // "a/b" in {a: {b: 5}}, the first round steps into a and the second returns 5.
    for (qsizetype i = 0;; ++i) {
        const auto it = level->constFind(keys.at(i));
        if (it == level->constEnd())
            return {};
        // Tested before the dictionary check, since the last value may have any type while the
        // ones on the way must be dictionaries.
        if (i == keys.size() - 1)
            return *it;
        if (!isDictionary(*it))
            return {};
        // Valid only because isDictionary has just confirmed the exact type. The pointer leads
        // into the caller's tree, which is not changed during the walk.
        level = static_cast<const QVariantMap *>(it->constData());
    }
}

QVariant KeyPath::objectForKeyPath(const QVariantMap &dictionary, const QString &path, Kind kind)
{
    QVariant value = objectForKeyPath(dictionary, path);
    // A missing key gives an invalid QVariant, which matches no kind, so it takes the same way out
    // as a wrong type. Callers who must tell the two apart need the untyped form.
    if (isOfKind(value, kind))
        return value;
    return emptyValue(kind);
}

QVariant KeyPath::valueForKeyPath(const QVariantMap &dictionary, const QString &path)
{
    return objectForKeyPath(dictionary, path);
}

QVariant KeyPath::valueForKeyPath(const QVariantMap &dictionary, const QString &path, Kind kind)
{
    return objectForKeyPath(dictionary, path, kind);
}

QString KeyPath::text(const QVariantMap &dictionary, const QString &path)
{
    // The kind is already settled here, so toString converts nothing: a number stored under the
    // path gives the empty text.
    return objectForKeyPath(dictionary, path, Kind::Text).toString();
}

double KeyPath::number(const QVariantMap &dictionary, const QString &path)
{
    // true reads as 1, and whole numbers beyond 2 to the power of 53 may lose their last digits in
    // a double.
    return objectForKeyPath(dictionary, path, Kind::Number).toDouble();
}

QVariantList KeyPath::array(const QVariantMap &dictionary, const QString &path)
{
    return objectForKeyPath(dictionary, path, Kind::Array).toList();
}

QVariantMap KeyPath::dictionary(const QVariantMap &dictionary, const QString &path)
{
    return objectForKeyPath(dictionary, path, Kind::Dictionary).toMap();
}

QDateTime KeyPath::date(const QVariantMap &dictionary, const QString &path)
{
    return objectForKeyPath(dictionary, path, Kind::Date).toDateTime();
}

// Lists the top-level keys, hands nested dictionaries to keysForDictionary, and both logs and
// returns the text. {a: {b: "x"}} gives a line " a" and then " a/b < text". Keys come in the map's
// sorted order.
QString KeyPath::outputKeys(const QVariantMap &dictionary)
{
    QString listing;
    for (auto it = dictionary.constBegin(); it != dictionary.constEnd(); ++it) {
        listing += QStringLiteral("\n %1\n").arg(it.key());
        if (isDictionary(it.value()))
            listing += keysForDictionary(it.value().toMap(), it.key());
    }
    Log::write(QStringLiteral("\n\n --- KEYS ---\n%1\n --- END ---\n\n").arg(listing));
    return listing;
}

QString KeyPath::keysForDictionary(const QVariantMap &dictionary, const QString &parentKey)
{
    QString listing;
    for (auto it = dictionary.constBegin(); it != dictionary.constEnd(); ++it) {
        // Both places are filled in one call, so a key that contains "%2" is not mistaken for a
        // placeholder.
        listing += QStringLiteral(" %1/%2").arg(parentKey, it.key());
        if (isDictionary(it.value())) {
            listing += u'\n';
            // The path so far becomes the parent key, so each listed path can be given to
            // objectForKeyPath as it stands, provided its keys contain no slash.
            listing +=
                keysForDictionary(it.value().toMap(), QStringLiteral("%1/%2").arg(parentKey, it.key()));
        } else {
            listing += QStringLiteral(" < %1\n").arg(kindName(it.value()));
        }
    }
    return listing;
}
