#pragma once

#include <QColor>
#include <QLinearGradient>

// The tint the navigation bar, the toolbar and bar-style segmented controls share, and the glossy
// fill of the two bars.
class BarTint final
{
public:
    BarTint() = delete;

    // The stock blue-grey.
    static QColor defaultTint() { return QColor(109, 132, 162); }
    // The tint set, or the stock one where none is.
    static QColor resolved(const QColor &tint) { return tint.isValid() ? tint : defaultTint(); }
    // A light upper half over a darker lower half, from the top down over that height.
    static QLinearGradient gloss(const QColor &tint, qreal height);
};
