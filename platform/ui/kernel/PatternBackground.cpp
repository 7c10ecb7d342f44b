/*
 * Paints a tile through the palette's Window brush and keeps the image in a dynamic property as
 * well, which is where pattern() reads it.
 */
#include "platform/ui/kernel/PatternBackground.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {
const char *const tileProperty = "slbBackgroundTile";
}

void PatternBackground::apply(QWidget *widget, const QImage &tile)
{
    if (!widget)
        return;
    if (tile.isNull()) {
        clear(widget);
        return;
    }
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(tile)));
    widget->setPalette(palette);
    // A plain child widget does not paint its Window brush unless auto fill is on.
    widget->setAutoFillBackground(true);
    widget->setProperty(tileProperty, tile);
}

void PatternBackground::clear(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, Qt::transparent);
    widget->setPalette(palette);
    widget->setAutoFillBackground(false);
    // An invalid QVariant removes the dynamic property, so pattern() gives a null image again.
    widget->setProperty(tileProperty, QVariant());
}

QImage PatternBackground::pattern(const QWidget *widget)
{
    return widget ? widget->property(tileProperty).value<QImage>() : QImage();
}
