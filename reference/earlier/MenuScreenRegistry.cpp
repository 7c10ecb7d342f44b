/*
 * Keeps one table from screen names to factories, shared by lookup, listing and registration. A
 * lookup compares names exactly and gives null when none matches, so the caller decides what an
 * unknown name means. No screen is built until its factory is called.
 */
#include "reference/earlier/MenuScreenRegistry.h"

#include "reference/earlier/ItemViewControllerOld.h"
#include "reference/earlier/MenuViewController.h"
#include "reference/earlier/ToolsViewController.h"

#include <QList>
#include <QPair>

namespace {
using Entry = QPair<QString, MenuScreenRegistry::Factory>;

template <typename Screen> Entry screen(const char *name)
{
    return {QString::fromLatin1(name), []() -> ViewController * { return new Screen; }};
}

QList<Entry> &entries()
{
    // Built on the first call, so a registration made during static initialisation still finds
    // these three entries in place.
    static QList<Entry> table{
        screen<MenuViewController>("MenuViewController"),
        screen<ItemViewControllerOld>("ItemViewControllerOld"),
        screen<ToolsViewController>("ToolsViewController"),
    };
    return table;
}
} // namespace

ViewController *MenuScreenRegistry::create(const QString &name)
{
    for (const Entry &entry : entries())
        if (entry.first == name)
            return entry.second();
    return nullptr;
}

QStringList MenuScreenRegistry::names()
{
    QStringList names;
    for (const Entry &entry : entries())
        names.append(entry.first);
    return names;
}

void MenuScreenRegistry::registerScreen(const QString &name, Factory factory)
{
    if (name.isEmpty() || !factory)
        return;
    for (Entry &entry : entries()) {
        if (entry.first == name) {
            // Replaced in place, because create() stops at the first match and would never reach a
            // second entry appended under the same name.
            entry.second = std::move(factory);
            return;
        }
    }
    entries().append({name, std::move(factory)});
}
