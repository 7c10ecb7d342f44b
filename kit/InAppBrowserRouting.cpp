/*
 * Chooses by the address text between loading in the page and presenting a browser. The browser
 * gets its tint and address before it is presented, and the false result tells the caller to drop
 * its own load.
 */
#include "kit/InAppBrowserRouting.h"

#include "kit/WebPageViewController.h"

namespace {
const QColor browserTint(46, 33, 29);
}

bool InAppBrowserRouting::opensInAppBrowser(const QUrl &url)
{
    return url.toString().contains(QLatin1String("http://"));
}

bool InAppBrowserRouting::shouldStartLoad(ViewController *screen, const QUrl &url)
{
    if (!opensInAppBrowser(url))
        return true;
    auto *browser = new WebPageViewController;
    browser->setTintColor(browserTint);
    browser->setNavigateURL(url.toString());
    screen->presentModalViewController(browser, true);
    return false;
}
