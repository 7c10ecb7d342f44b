#pragma once

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWidget>

// What the display shows of a window: web views draw past the widgets' own painting, so a render of
// the widgets can miss what is on screen.
namespace DisplayGrab {

inline QImage shown(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the image within a few steps of the colour.
inline int pixelsLike(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 8 && qAbs(pixel.green() - colour.green()) < 8 &&
                qAbs(pixel.blue() - colour.blue()) < 8)
                ++count;
        }
    return count;
}

} // namespace DisplayGrab
