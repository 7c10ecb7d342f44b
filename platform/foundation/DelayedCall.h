#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Calls on the main loop after a delay, aimed at a target object: they die with the target and can
// be cancelled by target, or by target and name.
class DelayedCall final
{
public:
    DelayedCall() = delete;

    static void perform(QObject *target, const QString &name, double seconds, std::function<void()> call);
    static void cancelPreviousPerformRequests(QObject *target);
    static void cancelPreviousPerformRequests(QObject *target, const QString &name);
    static int pendingCount(QObject *target);
};
