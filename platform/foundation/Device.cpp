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

QString Device::systemName()
{
    return QSysInfo::productType();
}

QString Device::systemVersion()
{
    return QSysInfo::productVersion();
}

QString Device::name()
{
    return QSysInfo::machineHostName();
}

QString Device::locale()
{
    return QLocale::system().name();
}

QString Device::preferredLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    const QString first = languages.isEmpty() ? QStringLiteral("en") : languages.first();
    return first.section('-', 0, 0).section('_', 0, 0);
}

QString Device::createUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
