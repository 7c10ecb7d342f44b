#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class HttpRequest;
class PWHTTPRequest;

// The maker's forum service: its base address, credential and avatar picture (settings, never
// logged), the requests the forum screens send, and the one rule for what counts as an answer.
// Every request carries the forum credential as an HTTP Basic header; the screens send them on
// their request road with startRequest().
class PWForumService final
{
public:
    PWForumService() = delete;

    // The service root, without a trailing "/".
    static QString baseAddress();
    // The one picture every message author shows.
    static QUrl avatarAddress();

    // A new road request for a path under the base address, with the credential.
    static PWHTTPRequest *newRequest(const QString &path);
    // Puts the forum credential on any request, also one sent straight to the HTTP client.
    static void addCredential(HttpRequest *request);

    static PWHTTPRequest *topicsRequest();
    // 25 threads a page; the id as a whole number.
    static PWHTTPRequest *threadsPageRequest(int topicId, int page);
    static PWHTTPRequest *messagesPageRequest(int threadId, int page);

    // The reply's JSON object; nothing for an answer whose status is not 2xx or whose text is not a
    // JSON object (a refused credential, an error page), which the screens treat as no answer.
    static std::optional<QVariantMap> replyObject(HttpRequest *request);
};
