#pragma once

#include <QString>

class DemoServices;

// The game's skin site: a player's skin at "/skin/<name>.png" (the last upload, else a stock skin;
// players whose name starts with "missing" have none) and the upload form "/skin/upload.jsp", which
// answers "Error!" for a missing or non-PNG image. Every answer sets a session cookie.
class SkinService final
{
public:
    SkinService() = delete;

    static void install(DemoServices &services);

    // The invented player of the demo run.
    static QString demoPlayer() { return QStringLiteral("TamsinQuarry"); }
};
