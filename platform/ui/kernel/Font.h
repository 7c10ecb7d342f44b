#pragma once

#include <QFont>

// The system font at a size in points (one point is one pixel of the 320 x 480 window).
class Font final
{
public:
    Font() = delete;

    static QFont systemFontOfSize(qreal size);
    static QFont boldSystemFontOfSize(qreal size);
    // The same font at another size, keeping family, weight and style.
    static QFont fontWithSize(const QFont &font, qreal size);
    // The size in points of a font made here (pixel sized) or elsewhere (point sized).
    static qreal pointSize(const QFont &font);
};
