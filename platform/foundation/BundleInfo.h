#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

// The application's information file (resources/Info.plist): bundle identifier, version, display
// name, and the defaults of every service address and HTTP login. A setting in the user's settings
// file (settings.ini in the config folder) overrides the default of the same key.
class BundleInfo final
{
public:
    BundleInfo() = delete;

    static QVariant objectForInfoDictionaryKey(const QString &key);
    static QString bundleIdentifier();

    // A service address or login: the user's setting, else the information file's default.
    static QString setting(const QString &key);

    // An address under a service address setting: the setting and the path joined by one "/".
    static QUrl settingURL(const QString &key, const QString &path);

    // For tests: replace one information-file value in memory (a null value removes the override).
    static void setOverride(const QString &key, const QVariant &value);
    // Forgets the cached files and overrides, so the next read sees the current resources folder.
    static void reset();
};
