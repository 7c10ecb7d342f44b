#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ViewController;

// The screens an information menu may open by the class name its file gives. A name from a menu file
// reaches nothing but this table: the menu itself, the information page and the tools menu, and the
// screens that other parts of the app register (a screen outside this folder is added from there).
class MenuScreenRegistry final
{
public:
    MenuScreenRegistry() = delete;

    using Factory = std::function<ViewController *()>;

    // A new screen made by its plain constructor (the caller owns it), or null for any other name.
    static ViewController *create(const QString &name);
    static QStringList names();
    // Adds a screen, or replaces the factory of a name already listed.
    static void registerScreen(const QString &name, Factory factory);
};
