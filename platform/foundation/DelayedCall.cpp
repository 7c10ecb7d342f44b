/*
 * Schedules each call on a single-shot QTimer that is a child of its target. A dynamic property
 * holding the call's name marks the timer as pending, so cancelling and counting just search the
 * target's children. Firing or cancelling clears the mark at once, while the timer itself is
 * deleted later by the event loop.
 */
#include "platform/foundation/DelayedCall.h"

#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace {
const char *const callNameProperty = "slbDelayedCallName";

QList<QTimer *> pendingTimers(QObject *target)
{
    QList<QTimer *> timers;
    // The cast relies on this property being set on QTimers alone.
    for (QObject *child : target->children())
        if (child->property(callNameProperty).isValid())
            timers.append(static_cast<QTimer *>(child));
    return timers;
}
} // namespace

void DelayedCall::perform(QObject *target, const QString &name, double seconds, std::function<void()> call)
{
    if (!target)
        return;
    // The timer is the target's child: it goes away with the target, so no call reaches a dead object.
    auto *timer = new QTimer(target);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setProperty(callNameProperty, name);
    QObject::connect(timer, &QTimer::timeout, target, [timer, call = std::move(call)] {
        // The mark goes before the call runs, so the call doesn't count itself as pending and can
        // schedule its own name again.
        timer->setProperty(callNameProperty, QVariant());
        timer->deleteLater();
        call();
    });
    // Clamped before the conversion: a longer wait than a timer holds is no number of milliseconds.
    const double milliseconds =
        std::min(qMax(0.0, seconds) * 1000.0, double(std::numeric_limits<int>::max()));
    // A wait of 0.25 seconds becomes 250, a negative one 0, and 3,000,000 seconds stop at
    // 2,147,483,647.
    timer->start(int(milliseconds));
}

void DelayedCall::cancelPreviousPerformRequests(QObject *target)
{
    if (!target)
        return;
    for (QTimer *timer : pendingTimers(target)) {
        // Stopped at once, since deleteLater alone would leave it able to fire first.
        timer->stop();
        timer->setProperty(callNameProperty, QVariant());
        timer->deleteLater();
    }
}

void DelayedCall::cancelPreviousPerformRequests(QObject *target, const QString &name)
{
    if (!target)
        return;
    for (QTimer *timer : pendingTimers(target)) {
        if (timer->property(callNameProperty).toString() != name)
            continue;
        timer->stop();
        timer->setProperty(callNameProperty, QVariant());
        timer->deleteLater();
    }
}

int DelayedCall::pendingCount(QObject *target)
{
    return target ? int(pendingTimers(target).size()) : 0;
}
