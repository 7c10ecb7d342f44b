/*
 * Draws an image as a grid of three by three patches. spans() cuts one axis into three runs and is
 * called once for the width and once for the height; draw() then pairs the runs into source and
 * target rectangles. Source positions are in image pixels and target positions in points, with the
 * device pixel ratio converting between them.
 */
#include "platform/ui/kernel/StretchableImage.h"

#include <QPainter>

StretchableImage::StretchableImage(const QImage &image, int leftCapWidth, int topCapHeight)
    : m_image(image), m_leftCap(qMax(0, leftCapWidth)), m_topCap(qMax(0, topCapHeight))
{
}

namespace {

// Source and target spans along one axis: [cap][stretch][rest], in source pixels and target points.
struct Spans
{
    qreal source[4];
    qreal target[4];
};

// Run i goes from entry i to entry i + 1. A 21 pixel side at scale 1 with a cap of 10 is cut at 0,
// 10, 11, 21; a target of 100 starting at 0 is cut at 0, 10, 90, 100.
Spans spans(qreal sourceSize, qreal scale, int cap, qreal targetStart, qreal targetSize)
{
    Spans s{};
    const qreal capPoints = cap;
    // Without room for the cap and one stretching point after it, the outer runs are empty and the
    // middle one takes the whole side.
    if (cap <= 0 || capPoints + 1 > sourceSize / scale) {
        s.source[0] = 0;
        s.source[1] = 0;
        s.source[2] = sourceSize;
        s.source[3] = sourceSize;
        s.target[0] = targetStart;
        s.target[1] = targetStart;
        s.target[2] = targetStart + targetSize;
        s.target[3] = targetStart + targetSize;
        return s;
    }
    const qreal restPoints = sourceSize / scale - capPoints - 1;
    // When the target is smaller than both caps, the caps share it in proportion.
    qreal shrink = 1.0;
    // Caps of 10 and 10 in a target of 10 give 0.5: each gets 5 points and the stretching run is
    // empty.
    if (capPoints + restPoints > targetSize && capPoints + restPoints > 0)
        shrink = targetSize / (capPoints + restPoints);
    s.source[0] = 0;
    s.source[1] = capPoints * scale;
    s.source[2] = (capPoints + 1) * scale;
    s.source[3] = sourceSize;
    s.target[0] = targetStart;
    s.target[1] = targetStart + capPoints * shrink;
    s.target[3] = targetStart + targetSize;
    s.target[2] = s.target[3] - restPoints * shrink;
    return s;
}

} // namespace

void StretchableImage::draw(QPainter &painter, const QRectF &target) const
{
    if (m_image.isNull() || target.isEmpty())
        return;
    const qreal scale = m_image.devicePixelRatio() > 0 ? m_image.devicePixelRatio() : 1.0;
    const Spans h = spans(m_image.width(), scale, m_leftCap, target.left(), target.width());
    const Spans v = spans(m_image.height(), scale, m_topCap, target.top(), target.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF source(h.source[column], v.source[row], h.source[column + 1] - h.source[column],
                                v.source[row + 1] - v.source[row]);
            const QRectF into(h.target[column], v.target[row], h.target[column + 1] - h.target[column],
                              v.target[row + 1] - v.target[row]);
            if (source.width() <= 0 || source.height() <= 0 || into.width() <= 0 || into.height() <= 0)
                continue;
            painter.drawImage(into, m_image, source);
        }
    }
    painter.restore();
}
