/*
 * Sorts addresses by scheme and passes on to the platform only those that isAllowed accepts.
 */
#include "kit/ServiceLink.h"

#include "platform/ui/sheets/URLOpener.h"

bool ServiceLink::isAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("mailto"));
}

bool ServiceLink::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool ServiceLink::open(const QString &text)
{
    // Empty or malformed text gives an invalid QUrl, which isAllowed rejects before the opener is
    // reached.
    const QUrl url(text);
    return isAllowed(url) && URLOpener::openURL(url);
}
