/*
 * Turns forum paths into requests carrying the credential and decides which replies count. The
 * path builders go through newRequest(), which joins base address and path and adds the Basic
 * header; replyObject() is for a finished request and looks at the status before the body. Nothing
 * is cached here: each call asks for the settings again.
 */
#include "forum/PWForumService.h"

#include "kit/PWHTTPRequest.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"

namespace {
const QString baseKey = QStringLiteral("ForumBaseURL");
const QString usernameKey = QStringLiteral("ForumUsername");
const QString passwordKey = QStringLiteral("ForumPassword");
const QString avatarKey = QStringLiteral("ForumAvatarURL");
} // namespace

QString PWForumService::baseAddress()
{
    QString base = BundleInfo::setting(baseKey);
    // A setting ending in "//" loses both, so joining "/topics.json" leaves a single slash; an
    // empty setting ends the loop at once.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl PWForumService::avatarAddress()
{
    return QUrl(BundleInfo::setting(avatarKey));
}

void PWForumService::addCredential(HttpRequest *request)
{
    request->addBasicAuthenticationHeader(BundleInfo::setting(usernameKey), BundleInfo::setting(passwordKey));
}

PWHTTPRequest *PWForumService::newRequest(const QString &path)
{
    auto *request = PWHTTPRequest::newWithString(baseAddress() + path);
    addCredential(request);
    return request;
}

PWHTTPRequest *PWForumService::topicsRequest()
{
    return newRequest(QStringLiteral("/topics.json"));
}

PWHTTPRequest *PWForumService::threadsPageRequest(int topicId, int page)
{
    return newRequest(QStringLiteral("/threads/index/%1/25/%2.json").arg(topicId).arg(page));
}

PWHTTPRequest *PWForumService::messagesPageRequest(int threadId, int page)
{
    return newRequest(QStringLiteral("/messages/index/%1/1/%2.json").arg(threadId).arg(page));
}

std::optional<QVariantMap> PWForumService::replyObject(HttpRequest *request)
{
    const int status = request->responseStatusCode();
    if (status < 200 || status > 299)
        return std::nullopt;
    const QVariant parsed = JSONReader::parse(request->responseData());
    // Checked before toMap(), which would turn a JSON array into an empty map that passes for an
    // answer.
    if (parsed.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return parsed.toMap();
}
