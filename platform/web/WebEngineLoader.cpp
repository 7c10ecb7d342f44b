/*
 * Loads the engine plugin at most once and shares it through one static pointer, with a one-shot
 * event filter to start the load ahead of need.
 */
#include "platform/web/WebEngineLoader.h"

#include "platform/web/WebEngine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

namespace {
WebEngine *&loaded()
{
    static WebEngine *engine = nullptr;
    return engine;
}

// Beside the executable; programs run from the build tree's subfolders find it where it was built.
QString modulePath()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/" + QFileInfo(SLB_WEB_ENGINE_MODULE).fileName();
    return QFileInfo::exists(beside) ? beside : QStringLiteral(SLB_WEB_ENGINE_MODULE);
}
} // namespace

WebEngine &WebEngineLoader::engine()
{
    if (!loaded()) {
        // The loader may go out of scope: its destructor does not unload the plugin, so the kept
        // pointer stays valid.
        QPluginLoader loader(modulePath());
        auto *engine = qobject_cast<WebEngine *>(loader.instance());
        if (!engine)
            qFatal("The web engine module did not load: %s", qPrintable(loader.errorString()));
        loaded() = engine;
    }
    return *loaded();
}

void WebEngineLoader::loadAfterFirstPaint(QWidget *widget)
{
    if (widget && !loaded())
        widget->installEventFilter(new WebEngineLoader(widget));
}

bool WebEngineLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The filter sees the paint before the widget does, so loading waits for a later turn. The
        // application is the timer's context because this object is about to be deleted.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { engine(); });
        deleteLater();
    }
    return false;
}
