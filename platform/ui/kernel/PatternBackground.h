#pragma once

#include <QImage>

class QWidget;

// A picture tiled as a widget's background colour, or a clear background.
class PatternBackground final
{
public:
    PatternBackground() = delete;

    // A null picture gives a clear background.
    static void apply(QWidget *widget, const QImage &tile);
    static void clear(QWidget *widget);
    // The tile the widget's background shows, or a null image for a clear background.
    static QImage pattern(const QWidget *widget);
};
