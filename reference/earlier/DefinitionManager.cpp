/*
 * Finds the entry of a graphic name in a list and hands out one text field of it. The public
 * lookups go through definitionForName, which calls load and then searches the list from the
 * front, so each lookup costs a walk through the entries.
 */
#include "reference/earlier/DefinitionManager.h"

DefinitionManager::DefinitionManager()
    : m_file(this, QStringLiteral("Definitions.plist"), QMetaType::QVariantList,
             QStringLiteral("Forced update of DefinitionsManager!"))
{
}

DefinitionManager &DefinitionManager::sharedDefinitionManager()
{
    static DefinitionManager manager;
    return manager;
}

void DefinitionManager::initDefinitions()
{
    m_file.load();
}

void DefinitionManager::initDefinitionsAgain()
{
    m_file.reload();
}

QVariantMap DefinitionManager::definitionForName(const QString &name)
{
    initDefinitions();
    for (const QVariant &entry : definitions()) {
        if (entry.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap definition = entry.toMap();
        const QVariant graphic = definition.value(QStringLiteral("Graphic"));
        // The match is exact and minds the case; entries that are no map or have no text under
        // Graphic are passed over.
        if (graphic.typeId() == QMetaType::QString && graphic.toString() == name)
            return definition;
    }
    return {};
}

QString DefinitionManager::field(const QVariantMap &definition, const QString &key)
{
    const QVariant value = definition.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString DefinitionManager::nameForGraphicName(const QString &name)
{
    const QVariantMap definition = definitionForName(name);
    // A found entry holds at least its Graphic, so an empty map can only mean that there was none.
    return definition.isEmpty() ? QStringLiteral("") : field(definition, QStringLiteral("Name"));
}

QString DefinitionManager::nameForName(const QString &name)
{
    return nameForGraphicName(name);
}

QString DefinitionManager::infoURLForName(const QString &name)
{
    const QVariantMap definition = definitionForName(name);
    return definition.isEmpty() ? QStringLiteral("#") : field(definition, QStringLiteral("Info"));
}
