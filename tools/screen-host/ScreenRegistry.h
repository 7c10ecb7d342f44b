#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ViewController;

// The screens the screen host can open by name. The table itself lives in RegisteredScreens.cpp,
// one line per screen, so that adding a screen touches nothing else.
class ScreenRegistry final
{
public:
    ScreenRegistry() = delete;

    struct Entry
    {
        QString name;
        std::function<ViewController *()> create;
        // False for a screen that is a root of its own (a tab bar): it fills the window bare.
        bool inNavigationStack = true;
        // Run once the window shows, for what the app would do when it opens the screen.
        std::function<void(ViewController *)> opened = {};
    };

    static const QList<Entry> &entries();
    static QStringList names();
    // Null for a name nobody registered.
    static const Entry *entry(const QString &name);
    // A new screen (the caller owns it), or null for a name nobody registered.
    static ViewController *create(const QString &name);
};

// A registry line for a screen made by its plain constructor, named after its class.
#define SLB_SCREEN(Class)                                                                                    \
    ScreenRegistry::Entry                                                                                    \
    {                                                                                                        \
        QStringLiteral(#Class), []() -> ViewController * { return new Class; }                               \
    }
