#pragma once

#include "reference/earlier/PatchDataFile.h"

#include <QObject>
#include <QVariantList>

// A display name and an information address per graphic name, from "Definitions.plist" in the
// documents folder; the first entry of a name wins. One per process.
class DefinitionManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DefinitionManager)

public:
    static DefinitionManager &sharedDefinitionManager();

    // Empty while nothing is loaded.
    QVariantList definitions() const { return m_file.contents().toList(); }

    void initDefinitions();
    void initDefinitionsAgain();

    // The entry's `Name`: the empty text without an entry, null when the entry has no text there.
    QString nameForGraphicName(const QString &name);
    QString nameForName(const QString &name);
    // The entry's `Info`: "#" without an entry, null when the entry has no text there.
    QString infoURLForName(const QString &name);

private:
    DefinitionManager();
    // The first entry for the name; null when there is none.
    QVariantMap definitionForName(const QString &name);
    // The field's text; null when it is missing or no text.
    static QString field(const QVariantMap &definition, const QString &key);

    PatchDataFile m_file;
};
