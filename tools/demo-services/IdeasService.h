#pragma once

#include <QString>

class DemoServices;

// The outside ideas service: "/ideas" takes a multipart form of test data and two pictures behind
// HTTP Basic authentication and, when every field came, names the player it saved the idea for.
class IdeasService final
{
public:
    IdeasService() = delete;

    static void install(DemoServices &services);

    // The invented login of the demo run.
    static QString demoUsername() { return QStringLiteral("ideas-demo"); }
    static QString demoPassword() { return QStringLiteral("quarry-lantern-7"); }
};
