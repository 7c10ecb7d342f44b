/*
 * Looks values up in layers: an in-memory override first, then, for settings only, the user's
 * settings.ini, and last Info.plist. One shared state holds the overrides and the parsed
 * Info.plist, which is read on first need and kept until reset.
 */
#include "platform/foundation/BundleInfo.h"

#include "platform/foundation/Paths.h"
#include "platform/foundation/PropertyList.h"

#include <QSettings>

#include <optional>

namespace {
struct State
{
    std::optional<QVariantMap> info;
    QVariantMap overrides;
};
State &state()
{
    static State s;
    return s;
}
const QVariantMap &info()
{
    State &s = state();
    // A missing or unreadable file is kept as an empty map and isn't tried again until reset.
    if (!s.info)
        s.info = PropertyList::readFile(Paths::resourcesDirectory() + "/Info.plist").toMap();
    return *s.info;
}
} // namespace

QVariant BundleInfo::objectForInfoDictionaryKey(const QString &key)
{
    const auto it = state().overrides.constFind(key);
    if (it != state().overrides.constEnd())
        return *it;
    return info().value(key);
}

QString BundleInfo::bundleIdentifier()
{
    const QVariant value = objectForInfoDictionaryKey("CFBundleIdentifier");
    // A value of another type, such as a number, gives an empty string instead of being converted.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString BundleInfo::setting(const QString &key)
{
    // An override must win over settings.ini too, so that file is skipped when one exists.
    if (!state().overrides.contains(key)) {
        QSettings user(Paths::configDirectory() + "/settings.ini", QSettings::IniFormat);
        const QVariant value = user.value(key);
        if (value.isValid())
            return value.toString();
    }
    return objectForInfoDictionaryKey(key).toString();
}

QUrl BundleInfo::settingURL(const QString &key, const QString &path)
{
    // The base "x//" and the path "/a" give "x/a".
    QString base = setting(key);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return QUrl(base + QLatin1Char('/') + tail);
}

void BundleInfo::setOverride(const QString &key, const QVariant &value)
{
    if (value.isNull())
        state().overrides.remove(key);
    else
        state().overrides.insert(key, value);
}

void BundleInfo::reset()
{
    state().info.reset();
    state().overrides.clear();
}
