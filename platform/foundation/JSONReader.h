#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// JSON text to the value tree: QVariantMap, QVariantList, QString, numbers, bool and a null QVariant.
class JSONReader final
{
public:
    JSONReader() = delete;

    // Malformed input gives a null value and, when asked for, an error text.
    static QVariant parse(const QByteArray &json, QString *error = nullptr);
    static QByteArray serialize(const QVariant &value, bool compact = true);
};
