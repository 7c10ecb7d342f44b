#pragma once

#include "kit/PWLingusticsManager.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QList>
#include <QPair>
#include <QUrlQuery>

#include <memory>

// Helpers for the tests of the server directory screens.
namespace ServerTestSupport {

using Fields = QList<QPair<QString, QString>>;

// The form fields of a body in the order they were sent, without the road's diagnostic fields.
inline Fields formFields(const QByteArray &body)
{
    Fields fields;
    for (const auto &item : QUrlQuery(QString::fromLatin1(body)).queryItems(QUrl::FullyDecoded))
        if (!item.first.startsWith(u'_'))
            fields.append(item);
    return fields;
}

inline QString field(const DemoServices::ReceivedRequest &request, const QString &key)
{
    return QUrlQuery(QString::fromLatin1(request.body)).queryItemValue(key, QUrl::FullyDecoded);
}

// The stand-in on a free port with the app pointed at it (in English) and the request stack quick;
// null when it cannot listen.
inline std::unique_ptr<DemoServices> startServices()
{
    auto services = std::make_unique<DemoServices>();
    if (!services->listen(0))
        return nullptr;
    TestEnvironment::overrideSettings(services->settings());
    PWLingusticsManager::sharedPWLingusticsManager().reset();
    RequestStackTestSupport::quieten();
    return services;
}

// A server record as the directory sends it.
inline QVariantMap record(const QString &id, const QString &name, const QVariantMap &more = {})
{
    QVariantMap server{{"id", id},
                       {"name", name},
                       {"host", "play.example"},
                       {"port", "-1"},
                       {"image_file", "not_set"},
                       {"is_premium", false},
                       {"has_payment", false},
                       {"whitelist_on", "0"},
                       {"has_whitelist", false},
                       {"last_checked_epoch", ""},
                       {"uptime_percent", "99.0"},
                       {"rating", 3}};
    for (auto it = more.begin(); it != more.end(); ++it)
        server.insert(it.key(), it.value());
    return server;
}

// An answer as it would arrive, without a transfer.
inline void answer(HttpRequest *request, int status, const QByteArray &body)
{
    request->setResponseStatusCode(status);
    request->setRawResponseData(body);
}

} // namespace ServerTestSupport
