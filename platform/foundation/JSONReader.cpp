/*
 * Converts JSON text to nested QVariants and back with Qt's JSON classes. parse checks the whole
 * document first and then walks it recursively through toTree, so a caller gets a complete tree or
 * a null value; serialize leaves the conversion to QJsonValue.
 */
#include "platform/foundation/JSONReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
QVariant toTree(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), toTree(it.value()));
        return map;
    }
    case QJsonValue::Array: {
        QVariantList list;
        const QJsonArray array = value.toArray();
        list.reserve(array.size());
        for (const QJsonValue &element : array)
            list.append(toTree(element));
        return list;
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // The smallest qint64 serves as the mark for "not a whole number in range". So 3 and 3.0
        // become the integer 3, 2.5 stays a double, and the smallest qint64 itself also comes back
        // as a double.
        const qint64 i = value.toInteger(std::numeric_limits<qint64>::min());
        if (i != std::numeric_limits<qint64>::min() && double(i) == d)
            return QVariant::fromValue<qlonglong>(i);
        return d;
    }
    // For a JSON null the key or list place stays, holding a null QVariant.
    default:
        return {};
    }
}
} // namespace

QVariant JSONReader::parse(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull()) {
        if (error)
            *error =
                parseError.error != QJsonParseError::NoError
                    ? QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset)
                    : QStringLiteral("no JSON text");
        return {};
    }
    // Clears what an earlier failure left in the caller's string.
    if (error)
        error->clear();
    if (document.isObject())
        return toTree(document.object());
    return toTree(document.array());
}

QByteArray JSONReader::serialize(const QVariant &value, bool compact)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    // The top level is written as a list or an object; a plain string or number comes out as an
    // empty object.
    const QJsonDocument document =
        json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
    return document.toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
}
