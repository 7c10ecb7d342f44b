/*
 * Builds the bars' vertical gradient, with stops at 0.5 and 0.5001 forming a sharp edge halfway.
 */
#include "platform/ui/navigation/BarTint.h"

QLinearGradient BarTint::gloss(const QColor &tint, qreal height)
{
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, tint.lighter(185));
    fill.setColorAt(0.5, tint.lighter(130));
    fill.setColorAt(0.5001, tint.lighter(112));
    fill.setColorAt(1, tint);
    return fill;
}
