#pragma once

#include <QColor>
#include <QString>

// Colours as the screens name them: six hexadecimal digits "RRGGBB", and 0-255 components.
class Color final
{
public:
    Color() = delete;

    // "385487" or "#385487"; anything that is not six hexadecimal digits gives opaque black.
    static QColor fromHex(const QString &hex);
    static QColor fromRGB(int red, int green, int blue, qreal alpha = 1.0);
    static QColor clear() { return QColor(0, 0, 0, 0); }

    // The platform's stock greys.
    static QColor darkGray() { return QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3); }
    static QColor lightGray() { return QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3); }
    static QColor gray() { return QColor::fromRgbF(0.5, 0.5, 0.5); }
};
