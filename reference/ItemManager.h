#pragma once

#include "kit/KeyPath.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class ItemSearchIndex;

// The process-wide item lookup: item records by id, and the item or creature id that a link of the
// pre-fetching web view names, announced as "kNotificationShowItemInfo".
class ItemManager final
{
public:
    static ItemManager &sharedItemManager();

    // The "data/item" map of "i_<id>.dat", or null when the file is missing or no JSON.
    QVariant getItemDictionaryForId(const QString &itemId) const;

    // Reads the fragment of an address such as ".../page#mob_12&c=3".
    void processItemWebRequest(const QUrl &url);
    void processItemDataValue(const QString &itemDataValue);

    QString itemDataValue() const { return m_itemDataValue; }
    void setItemDataValue(const QString &itemDataValue) { m_itemDataValue = itemDataValue; }
    bool isMob() const { return m_isMob; }
    void setIsMob(bool isMob) { m_isMob = isMob; }

    // The search over "search.dat" as it is now: prepared once, again only when the file changes
    // (another resources folder, another bundle, a new file). Empty when there is no such file.
    std::shared_ptr<const ItemSearchIndex> searchIndex();

    // A data file read whole and parsed: null when the path is empty, the file is missing or its
    // text is no JSON; otherwise the content at the key path, read as that kind.
    static QVariant contentOfFile(const QString &path, const QString &keyPath, KeyPath::Kind kind);
    // The same for a file found by the data-file lookup (resources first, then the data bundle).
    static QVariant contentOfDataFile(const QString &name, const QString &type, const QString &keyPath,
                                      KeyPath::Kind kind);

private:
    ItemManager() = default;
    Q_DISABLE_COPY_MOVE(ItemManager)

    QString m_itemDataValue;
    bool m_isMob = false;

    std::shared_ptr<const ItemSearchIndex> m_searchIndex;
    QString m_searchPath;
    QDateTime m_searchModified;
    qint64 m_searchSize = -1;
};
