/*
 * Derives fonts from the application's default font, sized in pixels.
 */
#include "platform/ui/kernel/Font.h"

#include <QGuiApplication>

#include <cmath>

QFont Font::systemFontOfSize(qreal size)
{
    return fontWithSize(QGuiApplication::font(), size);
}

QFont Font::boldSystemFontOfSize(qreal size)
{
    QFont font = systemFontOfSize(size);
    font.setBold(true);
    return font;
}

QFont Font::fontWithSize(const QFont &font, qreal size)
{
    QFont sized = font;
    // 12.5 rounds to 13; the lower bound of 1 matters because Qt rejects pixel sizes of zero or
    // less.
    sized.setPixelSize(qMax(1, int(std::lround(size))));
    return sized;
}

qreal Font::pointSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}
