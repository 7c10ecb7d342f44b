/*
 * Draws a picture into a new transparent bitmap through a clip whose left corners may be rounded.
 * The shorter overload supplies the screen's scale; the longer one turns points into pixels,
 * builds the outline, sets it as the clip, picks a target rectangle from the picture's proportions
 * and draws. No state is kept between calls, and the source picture is left unchanged.
 */
#include "kit/UIImageRoundedCorner.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

void UIImageRoundedCorner::addRoundedLeftCornersPath(QPainterPath &path, const QRectF &rect,
                                                     qreal cornerWidth, qreal cornerHeight, bool top,
                                                     bool bottom)
{
    if (cornerWidth == 0 || cornerHeight == 0 || (!top && !bottom)) {
        path.addRect(rect);
        return;
    }
    // Corners larger than the rectangle would fold the outline over itself.
    const qreal cw = qMin(std::abs(cornerWidth), rect.width());
    // Two corners share the left edge, so each gets at most half of it: in a rectangle 40 high a
    // corner height of 30 becomes 20 with both set, but stays 30 with one.
    const qreal ch = qMin(std::abs(cornerHeight), (top && bottom) ? rect.height() / 2 : rect.height());
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal upper = rect.top();
    const qreal lower = rect.bottom();

    // The outline runs up the right edge, leftwards along the top, down the left edge and back
    // along the bottom; the arcs below depend on this direction.
    path.moveTo(right, upper + rect.height() / 2);
    path.lineTo(right, upper);
    if (top) {
        path.lineTo(left + cw, upper);
        // Qt counts angles anticlockwise from three o'clock, so this quarter turn goes from the
        // ellipse's top to its leftmost point, ending at (left, upper + ch).
        path.arcTo(QRectF(left, upper, 2 * cw, 2 * ch), 90, 90);
    } else {
        path.lineTo(left, upper);
    }
    if (bottom) {
        path.lineTo(left, lower - ch);
        // Continues from the leftmost point at 180 degrees to the bottom one, ending at (left +
        // cw, lower).
        path.arcTo(QRectF(left, lower - 2 * ch, 2 * cw, 2 * ch), 180, 90);
    } else {
        path.lineTo(left, lower);
    }
    path.lineTo(right, lower);
    path.closeSubpath();
}

qreal UIImageRoundedCorner::screenScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QImage UIImageRoundedCorner::roundImageForSize(const QImage &image, const QSizeF &size, bool roundTop,
                                               bool roundBottom, qreal radius)
{
    return roundImageForSize(image, size, roundTop, roundBottom, radius, screenScale());
}

QImage UIImageRoundedCorner::roundImageForSize(const QImage &image, const QSizeF &size, bool roundTop,
                                               bool roundBottom, qreal radius, qreal scale)
{
    if (scale <= 0)
        scale = 1;
    // Everything below is in bitmap pixels.
    const qreal W = size.width() * scale;
    const qreal H = size.height() * scale;
    const qreal r = radius * scale;
    // The bitmap's sides are cut to whole pixels while the outline and placement keep the
    // fractions: 33.5 gives 33 pixels. A side under one pixel ends in a null image.
    const int pixelWidth = int(W);
    const int pixelHeight = int(H);
    if (pixelWidth <= 0 || pixelHeight <= 0 || image.isNull())
        return {};
    const QSizeF picture = image.deviceIndependentSize();
    const qreal iw = picture.width();
    const qreal ih = picture.height();
    if (iw <= 0 || ih <= 0)
        return {};

    QImage bitmap(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath outline;
    addRoundedLeftCornersPath(outline, QRectF(0, 0, W, H), r, r, roundTop, roundBottom);
    painter.setClipPath(outline);

    // The picture spans the bitmap's width. A short picture sits at the bottom with clear space
    // above; a tall one is centred and cut at both ends; a wide one that falls short of the height is
    // stretched to fill it.
    const qreal aspect = iw / ih;
    QRectF target;
    if (qFuzzyCompare(iw, W) && qFuzzyCompare(ih, H)) {
        target = QRectF(0, 0, iw, ih);
    } else if (qFuzzyCompare(iw, ih)) {
        // A square picture on a 100 by 60 bitmap is drawn 100 by 100 at y = -20, losing 20 rows at
        // the top and 20 at the bottom.
        target = W <= H ? QRectF(0, H - W, W, W) : QRectF(0, -(W - H) / 2, W, W);
    } else if (iw < ih) {
        const qreal h = W / aspect;
        target = h <= H ? QRectF(0, H - h, W, h) : QRectF(0, -(h - H) / 2, W, h);
    } else {
        const qreal h = W / aspect;
        // Unlike the tall case, the surplus is cut at the top only: a 200 by 100 picture on a 100
        // by 40 bitmap is 50 high and starts at y = -10. On a 100 by 80 bitmap it would be
        // stretched to 80.
        target = h >= H ? QRectF(0, H - h, W, h) : QRectF(0, 0, W, H);
    }
    painter.drawImage(target, image);
    painter.end();
    // Set only after drawing, because a painter on a bitmap with a ratio would scale the pixel
    // coordinates used above once more.
    bitmap.setDevicePixelRatio(scale);
    return bitmap;
}
