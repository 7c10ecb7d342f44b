/*
 * Gathers machine facts from Qt's system queries and from the user-defaults store, which holds the
 * language list and the one value made here, the device identifier.
 */
#include "platform/foundation/Device.h"

#include "platform/foundation/UserDefaults.h"

#include <QLocale>
#include <QSysInfo>
#include <QUuid>

QString Device::identifier()
{
    static const QString key = QStringLiteral("slb_device_identifier");
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    QString id = defaults.stringForKey(key);
    // stringForKey gives an empty text both for a missing key and for a value of another type, so
    // either case makes a new identifier, which setObject then writes to disk.
    if (id.isEmpty()) {
        id = createUUID();
        defaults.setObject(id, key);
    }
    return id;
}

QString Device::model()
{
    return QStringLiteral("Desktop");
}

QString Device::systemVersion()
{
    return QSysInfo::productVersion();
}

QString Device::name()
{
    return QSysInfo::machineHostName();
}

QString Device::localeIdentifier()
{
    return QLocale::system().name();
}

QStringList Device::preferredLanguages()
{
    QStringList languages;
    for (const QVariant &language :
         UserDefaults::standardUserDefaults().arrayForKey(QStringLiteral("AppleLanguages")))
        languages.append(language.toString());
    return languages;
}

QString Device::createUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
