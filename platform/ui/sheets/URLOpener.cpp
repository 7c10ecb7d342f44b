/*
 * Asks Application to open an address and, when an address it accepts still fails to open, shows
 * an alert worded for mail or web.
 */
#include "platform/ui/sheets/URLOpener.h"

#include "platform/foundation/PlatformText.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/sheets/AlertView.h"

namespace {
// Only web and mail addresses reach the desktop: schemes with a handler are opened in the program.
void showFailure(const QUrl &url)
{
    // Any scheme other than mailto gets the web page wording.
    const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    const QString title =
        mail ? QStringLiteral("Cannot Open E-Mail") : QStringLiteral("Cannot Open Web Page");
    const QString message = mail ? QStringLiteral("This computer has no program set up to send e-mail.")
                                 : QStringLiteral("This computer has no program set up to open web pages.");
    auto *alert = new AlertView(PlatformText::translated(title), PlatformText::translated(message), nullptr,
                                PlatformText::translated(QStringLiteral("Dismiss")));
    alert->show();
}
} // namespace

bool URLOpener::openURL(const QUrl &url)
{
    Application &application = Application::sharedApplication();
    // A refused address returns without an alert, so false alone does not tell the caller whether
    // the user has seen a message.
    if (!application.canOpenURL(url))
        return false;
    if (application.openURL(url))
        return true;
    showFailure(url);
    return false;
}
