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

    // How the add-server operation answers: with the name it stored (the sent one without
    // surrounding blanks), or, for tests, with another name, an error page or a text that is no JSON.
    enum class AddServerReply { StoredName, OtherName, ServerError, NotJSON };
    static void setAddServerReply(DemoServices &services, AddServerReply reply);
};
