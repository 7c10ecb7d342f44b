/*
 * Answers lookups by scanning entries() in order, so names() keeps the table's order and create()
 * depends on entry() finding a match.
 */
#include "tools/screen-host/ScreenRegistry.h"

QStringList ScreenRegistry::names()
{
    QStringList names;
    for (const Entry &entry : entries())
        names << entry.name;
    return names;
}

const ScreenRegistry::Entry *ScreenRegistry::entry(const QString &name)
{
    for (const Entry &entry : entries()) {
        // Case-sensitive; the first of any duplicate names wins.
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

ViewController *ScreenRegistry::create(const QString &name)
{
    const Entry *found = entry(name);
    return found ? found->create() : nullptr;
}
