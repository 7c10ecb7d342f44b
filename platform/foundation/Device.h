#pragma once

#include <QString>
#include <QStringList>

// Facts about the device, sent in diagnostic fields, broadcasts, ratings and registrations.
class Device final
{
public:
    Device() = delete;

    // Stable for this installation: made once and kept in the user-defaults store.
    static QString identifier();
    static QString model();
    static QString systemVersion();
    // The name the owner gave the machine.
    static QString name();
    // The current locale's identifier ("en_GB").
    static QString localeIdentifier();
    // The player's preferred languages, most preferred first ("en-GB"): the user-defaults array
    // "AppleLanguages", which the desktop's UI languages fill until the player sets it.
    static QStringList preferredLanguages();
    // A new UUID in canonical upper-case form (36 characters).
    static QString createUUID();
};
