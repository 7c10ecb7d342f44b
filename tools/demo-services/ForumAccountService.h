#pragma once

#include <QString>

class DemoServices;

// The forum's accounts under "/forum/users": login by e-mail address and password, and
// registration, over a few invented accounts. Both need the forum credential. Tests can make both
// answer with an error page or with a reply of the wrong shape.
class ForumAccountService final
{
public:
    ForumAccountService() = delete;

    static void install(DemoServices &services);

    enum class Reply { Normal, ServerError, WrongShape };
    static void setReply(DemoServices &services, Reply reply);
};
