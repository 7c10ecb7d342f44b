#pragma once

#include <QObject>

class QWidget;

// Reports when a widget is first painted, under the logging category "slb.launch" (off by default;
// Qt's logging rules turn it on), as "first paint <steady-clock nanoseconds>". The launch benchmark
// reads that line. While the category is off nothing is watched.
class LaunchTrace final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LaunchTrace)

public:
    static void reportFirstPaint(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
