#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// One property-list file of the content patches in the documents folder, read on first use and read
// again on "RefreshData". The lookups of the earlier crafting browser each hold one.
class PatchDataFile final
{
public:
    // `owner` observes "RefreshData"; a file whose root is not of `rootType` counts as missing.
    PatchDataFile(QObject *owner, const QString &fileName, QMetaType::Type rootType,
                  const QString &refreshLogLine);

    // Reads the file while nothing is loaded, then registers the one "RefreshData" observer anew.
    void load();
    // Logs the refresh line, drops what is loaded and loads again.
    void reload();
    // Null while nothing is loaded.
    const QVariant &contents() const { return m_contents; }

private:
    QObject *m_owner;
    QString m_fileName;
    QMetaType::Type m_rootType;
    QString m_refreshLogLine;
    QVariant m_contents;
};
