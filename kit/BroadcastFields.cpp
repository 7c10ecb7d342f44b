/*
 * Builds addresses of the status service from a bundle setting and fills a form request with facts
 * about the application and the device. add only appends fields; starting the request is left to
 * the caller.
 */
#include "kit/BroadcastFields.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/FormDataRequest.h"

#include <QDateTime>

QUrl BroadcastFields::statusServiceURL(const QString &path)
{
    return BundleInfo::settingURL(QStringLiteral("StatusServiceURL"), path);
}

void BroadcastFields::add(FormDataRequest *request, bool withProFlag)
{
    request->addPostValue(BundleInfo::bundleIdentifier(), QStringLiteral("app_name"));
    request->addPostValue(
        BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion")).toString(),
        QStringLiteral("app_version"));
    // Without the flag the field is left out altogether, not sent as "0".
    if (withProFlag)
        request->addPostValue(QStringLiteral("1"), QStringLiteral("app_is_pro"));
    request->addPostValue(
        QString::number(UserDefaults::standardUserDefaults().integerForKey(QStringLiteral("AppRuncount"))),
        QStringLiteral("app_runcount"));
    request->addPostValue(Device::identifier(), QStringLiteral("device_udid"));
    request->addPostValue(Device::model(), QStringLiteral("device_model"));
    request->addPostValue(Device::systemVersion(), QStringLiteral("device_version"));
    request->addPostValue(Device::localeIdentifier(), QStringLiteral("device_locale"));
    // With an empty language list value(0) gives an empty text, so the field is still posted.
    request->addPostValue(Device::preferredLanguages().value(0), QStringLiteral("device_language"));
    request->addPostValue(Device::name(), QStringLiteral("device_name"));
    // Seconds with six decimals: 1700000000123 ms becomes "1700000000.123000". The 'f' format
    // keeps such a large number out of exponent notation.
    request->addPostValue(QString::number(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0, 'f', 6),
                          QStringLiteral("device_time"));
}
