#include "core/StoneholmAppDelegate.h"
#include "kit/MicroblogSharerSetup.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/web/WebView.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    WebView::registerSchemes();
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
