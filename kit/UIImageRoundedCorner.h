#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainterPath;

// Pictures with rounded left-hand corners, so that a picture at the left edge of the first or last
// row of a grouped table takes the group's rounded corners; the right-hand corners stay square.
class UIImageRoundedCorner final
{
public:
    UIImageRoundedCorner() = delete;

    // Adds the outline of the rectangle, its top-left (bottom-left) corner a quarter ellipse of the
    // corner width across and the corner height down when top (bottom) is set. A corner width or
    // height of 0 adds the plain rectangle.
    static void addRoundedLeftCornersPath(QPainterPath &path, const QRectF &rect, qreal cornerWidth,
                                          qreal cornerHeight, bool top, bool bottom);

    // The picture drawn into a new bitmap of the given size in points at the screen's scale, clipped
    // to that outline with the radius as corner size and scaled to the bitmap's width (see the .cpp
    // for the placement). A size or a picture with no width or height gives a null image.
    static QImage roundImageForSize(const QImage &image, const QSizeF &size, bool roundTop, bool roundBottom,
                                    qreal radius);
    static QImage roundImageForSize(const QImage &image, const QSizeF &size, bool roundTop, bool roundBottom,
                                    qreal radius, qreal scale);

    // The primary screen's device pixel ratio, 1 without a screen.
    static qreal screenScale();
};
