/*
 * Turns bytes into Base64 text and back, rejecting malformed text as a whole.
 */
#include "platform/net/Base64.h"

QString Base64::encode(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray Base64::decode(const QString &text)
{
    // Without this option stray characters would be skipped and the rest decoded.
    const auto result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}
