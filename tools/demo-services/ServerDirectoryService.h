#pragma once

#include <QString>

class DemoServices;

// The server directory: about eighty invented servers in the submitted and the found list, page
// by page with search by name and whitelist, one server, ratings, new servers and the server
// pictures. Every request must carry the directory's Basic login, or it gets a 401.
class ServerDirectoryService final
{
public:
    ServerDirectoryService() = delete;

    static inline const QString Username = QStringLiteral("lorebook-app");
    static inline const QString Password = QStringLiteral("quarry-lantern-73");
    static constexpr int ServerCount = 80;

    static void install(DemoServices &services);
};
