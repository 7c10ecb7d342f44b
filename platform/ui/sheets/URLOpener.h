#pragma once

#include <QUrl>

// Opens an address outside the program for a screen and, when the desktop has no program for it,
// tells the user in an alert what could not be opened. It sits above Application, which only
// reports the failure, so that a screen with a failure text of its own can show that instead.
class URLOpener final
{
public:
    URLOpener() = delete;

    // False when the platform cannot open the address (nothing shows) or the desktop failed (the
    // alert shows).
    static bool openURL(const QUrl &url);
};
