/*
 * Moves and fades widgets with property animations, or applies the end state at once when not
 * animated. An animated call returns the running animation, and its finished signal runs the
 * caller's callback; a call that is not animated runs the callback before returning null. Fades
 * work on an opacity effect attached to the widget, and a dynamic property marks the fade that is
 * current.
 */
#include "platform/ui/kernel/ViewAnimation.h"

#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/Window.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
const char *const fadeProperty = "slbFade";
}

QAbstractAnimation *ViewAnimation::slide(QWidget *widget, QPoint from, QPoint to, bool animated,
                                         std::function<void()> done)
{
    // Without a widget there is nothing to end, so the callback does not run.
    if (!widget)
        return nullptr;
    if (!animated) {
        widget->move(to);
        if (done)
            done();
        return nullptr;
    }
    widget->move(from);
    auto *animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setDuration(Geometry::TransitionDuration);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The widget is the connection's context, so the callback is dropped if the widget is
    // destroyed first.
    QObject::connect(animation, &QAbstractAnimation::finished, widget, [done = std::move(done)] {
        if (done)
            done();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

QAbstractAnimation *ViewAnimation::slideScreen(QWidget *screen, QPoint from, QPoint to, bool animated,
                                               std::function<void()> done)
{
    QAbstractAnimation *animation = slide(screen, from, to, animated, std::move(done));
    if (auto *window = screen ? qobject_cast<Window *>(screen->window()) : nullptr)
        window->ignoreInteractionDuring(animation);
    return animation;
}

QAbstractAnimation *ViewAnimation::fade(QWidget *widget, qreal from, qreal to, bool animated,
                                        std::function<void()> done, int duration)
{
    if (!widget)
        return nullptr;
    // A new fade replaces a running one; the old one's `done` never runs.
    for (QPropertyAnimation *running :
         widget->findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        if (running->property(fadeProperty).toBool()) {
            // Deletion is deferred, so the stopped animation stays a child for a while; clearing
            // the mark keeps the next fade from picking it up again.
            running->setProperty(fadeProperty, false);
            running->stop();
            running->deleteLater();
        }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    // Shared by both paths. It asks the widget for its effect at the end instead of keeping a
    // pointer, as the effect may have been replaced by then. Setting a null effect also deletes
    // the old one.
    auto settle = [widget, to, done = std::move(done)] {
        if (to >= 1.0)
            widget->setGraphicsEffect(nullptr);
        else if (auto *current = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect()))
            current->setOpacity(to);
        if (done)
            done();
    };
    if (!animated) {
        // A target of 1.0 needs no effect, since settle() would remove it at once.
        if (to < 1.0 && !effect) {
            effect = new QGraphicsOpacityEffect(widget);
            widget->setGraphicsEffect(effect);
        }
        settle();
        return nullptr;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(from);
    // Owned by the widget, not the effect: the end removes the effect while the animation reports.
    auto *animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setProperty(fadeProperty, true);
    // The default duration of 0 selects FadeDuration, 200 ms.
    animation->setDuration(duration > 0 ? duration : Geometry::FadeDuration);
    animation->setStartValue(from);
    animation->setEndValue(to);
    QObject::connect(animation, &QAbstractAnimation::finished, widget, settle);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void ViewAnimation::finish(QAbstractAnimation *animation)
{
    // Reaching the total duration emits finished within this call, so the callback has run on
    // return. A null or stopped animation is left alone.
    if (animation && animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->totalDuration());
}
