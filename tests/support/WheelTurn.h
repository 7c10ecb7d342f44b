#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace WheelTurn {

// A turn of the wheel (or a touchpad swipe, with a pixel distance) over a point of the window, given to
// the widget drawn there as the display would: a widget that takes no wheel passes it on to the view
// around it.
inline void at(QWidget &window, QPoint point, QPoint angleDelta, QPoint pixelDelta = {})
{
    QWidget *under = window.childAt(point);
    if (!under)
        under = &window;
    const QPoint local = under->mapFrom(&window, point);
    QWheelEvent wheel(local, under->mapToGlobal(local), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}

} // namespace WheelTurn
