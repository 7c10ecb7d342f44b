/*
 * Turns hexadecimal text and separate components into QColor values.
 */
#include "platform/ui/kernel/Color.h"

QColor Color::fromHex(const QString &hex)
{
    QString digits = hex.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    bool ok = digits.size() == 6;
    const uint value = ok ? digits.toUInt(&ok, 16) : 0;
    if (!ok)
        return QColor(0, 0, 0);
    // For "385487" the shifts give 0x38, 0x54 and 0x87, that is 56, 84 and 135.
    return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

QColor Color::fromRGB(int red, int green, int blue, qreal alpha)
{
    QColor colour(red, green, blue);
    colour.setAlphaF(alpha);
    return colour;
}
