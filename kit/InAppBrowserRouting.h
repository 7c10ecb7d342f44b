#pragma once

#include <QString>
#include <QUrl>

class ViewController;

// How the earlier pages (creature, recipe and server information pages) route a load: an address
// whose text contains "http://" opens the in-app browser over the screen and the page stays where it
// is; every other address (https:// too, fragments, relative names) loads in the page itself.
class InAppBrowserRouting final
{
public:
    InAppBrowserRouting() = delete;

    static bool opensInAppBrowser(const QUrl &url);
    // True when the page may load the address; otherwise the browser, with the tab tint and the
    // address text as its start address, is now being presented over the screen.
    static bool shouldStartLoad(ViewController *screen, const QUrl &url);
};
