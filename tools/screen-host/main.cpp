#include "platform/ui/kernel/Application.h"
#include "tools/screen-host/ScreenHost.h"
#include "tools/screen-host/ScreenRegistry.h"

#include <QApplication>
#include <QTextStream>

// screen-host [ScreenName]: opens the named screen (none: an empty root) in the phone window.
int main(int argc, char *argv[])
{
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Judged before any window exists, so a wrong name needs no display.
    if (!name.isEmpty() && !ScreenRegistry::names().contains(name)) {
        QTextStream error(stderr);
        error << "screen-host: no screen named \"" << name << "\". Registered screens:\n";
        for (const QString &registered : ScreenRegistry::names())
            error << "  " << registered << "\n";
        return 2;
    }

    // The web engine, loaded with the first web view, draws through the GL context shared from here on.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApplication(argc, argv);
    std::unique_ptr<ScreenHost> host = ScreenHost::create(name);
    Application &application = Application::sharedApplication();
    application.setDelegate(host.get());
    return application.run();
}
