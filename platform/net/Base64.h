#pragma once

#include <QByteArray>
#include <QString>

// Standard Base64 (letters, digits, "+" and "/", "=" padding), as the services and page scripts expect.
class Base64 final
{
public:
    Base64() = delete;

    static QString encode(const QByteArray &bytes);
    // Invalid input gives an empty result.
    static QByteArray decode(const QString &text);
};
