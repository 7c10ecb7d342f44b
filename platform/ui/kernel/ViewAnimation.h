#pragma once

#include <QPoint>

#include <functional>

class QAbstractAnimation;
class QWidget;

// The few view animations the screens use: slides for stacks and sheets, fades for overlays. Each runs
// on the main loop and belongs to its widget, so it dies with it; `done` runs when it ends (at once
// when not animated).
class ViewAnimation final
{
public:
    ViewAnimation() = delete;

    static QAbstractAnimation *slide(QWidget *widget, QPoint from, QPoint to, bool animated,
                                     std::function<void()> done = {});
    // A screen sliding into or out of a stack or a modal place: while it moves, clicks and taps on the
    // window do nothing, so the second click of a double click never lands on the screen sliding in.
    static QAbstractAnimation *slideScreen(QWidget *screen, QPoint from, QPoint to, bool animated,
                                           std::function<void()> done = {});
    // Opacity through a graphics effect; the effect is removed once the widget is fully opaque.
    static QAbstractAnimation *fade(QWidget *widget, qreal from, qreal to, bool animated,
                                    std::function<void()> done = {}, int duration = 0);
    // Jumps a running animation to its end, so its `done` runs now.
    static void finish(QAbstractAnimation *animation);
};
