#pragma once

#include <QString>
#include <QUrl>

// Addresses that come from a service are opened outside the program only when they are web or mail
// addresses: a reply must not start another program through a scheme of its choosing.
class ServiceLink final
{
public:
    ServiceLink() = delete;

    // http, https or mailto.
    static bool isAllowed(const QUrl &url);
    // http or https with a host: an address worth fetching, never a local file or another scheme.
    static bool isWebAddress(const QUrl &url);
    // Opens the address when it is allowed and the platform can open it; false when nothing opened
    // (the user is told when the desktop had no program for it).
    static bool open(const QString &text);
};
