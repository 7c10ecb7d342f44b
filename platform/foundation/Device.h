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
    static QString systemVersion();
    // A new UUID in canonical upper-case form (36 characters).
    static QString createUUID();
};
