#pragma once

#include <QByteArray>
#include <QString>

class DemoServices;
class QHttpServerRequest;

// The maker's forum under "/forum": topics in categories, threads 25 a page, messages a few a page,
// and the avatar picture. Every forum request must carry the forum credential as an HTTP Basic
// header; any other pair gets 401.
class ForumService final
{
public:
    ForumService() = delete;

    static void install(DemoServices &services);

    static QString username();
    static QString password();
    // Whether the request carries the forum credential.
    static bool authorised(const QHttpServerRequest &request);
    // Messages per page.
    static constexpr int MessagesPerPage = 8;
};
