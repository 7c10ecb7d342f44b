/*
 * Watches a widget through an event filter until its first paint event, logs the steady-clock time
 * in nanoseconds, then detaches the filter and deletes it.
 */
#include "core/LaunchTrace.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>

#include <chrono>

namespace {
Q_LOGGING_CATEGORY(launchCategory, "slb.launch", QtWarningMsg)
}

void LaunchTrace::reportFirstPaint(QWidget *widget)
{
    if (widget && launchCategory().isDebugEnabled())
        widget->installEventFilter(new LaunchTrace(widget));
}

bool LaunchTrace::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        qCDebug(launchCategory, "first paint %lld",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        watched->removeEventFilter(this);
        deleteLater();
    }
    // False lets the paint, like the other events, go on to the widget.
    return false;
}
