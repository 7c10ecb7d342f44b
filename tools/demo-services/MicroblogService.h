#pragma once

#include <QString>

class DemoServices;

// The microblog service under "/microblog": the three OAuth 1.0 steps ("/oauth/request_token",
// "/oauth/authorize" with an "Allow" link back to the callback, "/oauth/access_token") and the status
// post ("/statuses/update.json"). Every signed request is checked with the consumer secret and token
// secret the service issued; a wrong signature gets 401. It knows two consumer pairs: the app's own and
// the one the demo status service hands out (text scenario "keys").
class MicroblogService final
{
public:
    MicroblogService() = delete;

    static void install(DemoServices &services);

    static QString appConsumerKey() { return QStringLiteral("Lb7QmX2vR9tK4nW8pZ3sYa"); }
    static QString appConsumerSecret()
    {
        return QStringLiteral("q8Hs3LmZ0vT6yNc2Rk9WxB4pJ7dF1gQeU5aK8iO3nMt");
    }
    static QString broadcastConsumerKey() { return QStringLiteral("Bc4tDemoBroadcastKey01"); }
    static QString broadcastConsumerSecret()
    {
        return QStringLiteral("Bc4tDemoBroadcastSecret00000000000000000000");
    }
};
