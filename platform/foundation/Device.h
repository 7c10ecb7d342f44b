#pragma once

#include <QString>

// Facts about the device, sent in diagnostic fields, broadcasts, ratings and registrations.
class Device final
{
public:
    Device() = delete;

    // Stable for this installation: made once and kept in the user-defaults store.
    static QString identifier();
    static QString model();
    static QString systemName();
    static QString systemVersion();
    static QString name();
    // e.g. "en_GB"
    static QString locale();
    // e.g. "en"
    static QString preferredLanguage();
    // A new UUID in canonical upper-case form (36 characters).
    static QString createUUID();
};
