/*
 * Turns the mask's brightness into an alpha channel of the picture's size, then multiplies a copy
 * of the picture by it. The caller's images stay as they were.
 */
#include "kit/UIImage_EFMask.h"

#include <QPainter>

QImage UIImage_EFMask::mask(const QImage &picture, const QImage &maskImage)
{
    if (picture.isNull() || maskImage.isNull())
        return {};
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage grey = maskImage.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    // The grey samples become the coverage with which the picture is kept.
    QImage coverage(grey.size(), QImage::Format_Alpha8);
    // Copied row by row, because each image's rows may be padded beyond their width.
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), coverage.scanLine(y));
    QPainter painter(&result);
    // Keeps the destination in proportion to the source's alpha: a grey of 128 leaves about half
    // the opacity, and already transparent pixels stay so.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, coverage);
    painter.end();
    return result;
}
