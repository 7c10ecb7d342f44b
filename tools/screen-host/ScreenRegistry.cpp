#include "tools/screen-host/ScreenRegistry.h"

QStringList ScreenRegistry::names()
{
    QStringList names;
    for (const Entry &entry : entries())
        names << entry.name;
    return names;
}

ViewController *ScreenRegistry::create(const QString &name)
{
    for (const Entry &entry : entries()) {
        if (entry.name == name)
            return entry.create();
    }
    return nullptr;
}
