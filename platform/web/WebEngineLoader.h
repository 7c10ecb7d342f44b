#pragma once

#include <QObject>

class QWidget;
class WebEngine;

// Loads the web engine's module, which links the engine. Launching leaves it until the first idle
// turn after the first paint; a web view made before then loads it at once.
class WebEngineLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebEngineLoader)

public:
    // The module's engine, loaded now when it is not yet.
    static WebEngine &engine();
    // Loads the module on the first turn of the main loop after the widget's first paint.
    static void loadAfterFirstPaint(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
