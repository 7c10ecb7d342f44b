#include "core/StoneholmAppDelegate.h"
#include "kit/MicroblogSharerSetup.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // The web engine, loaded after the first paint, draws through the GL context shared from here on.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApplication(argc, argv);
    Application &application = Application::sharedApplication();
    MicroblogSharerSetup::install();

    StoneholmAppDelegate delegate;
    auto *window = new Window;
    window->setWindowTitle(
        BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName")).toString());
    delegate.setWindow(window);
    application.setDelegate(&delegate);
    return application.run();
}
