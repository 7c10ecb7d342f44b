/*
 * Reads item data from JSON files and passes on the id found in a web link. A link is split into
 * kind and id, both are stored in the shared instance, and a notification without the id tells
 * receivers to fetch them from there. Item records are read from file on each request, while the
 * search index is kept until its file's path, time or size changes.
 */
#include "reference/ItemManager.h"

#include "kit/FileSystemHelper.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "reference/ItemSearchIndex.h"

#include <QFile>
#include <QFileInfo>

ItemManager &ItemManager::sharedItemManager()
{
    static ItemManager instance;
    return instance;
}

QVariant ItemManager::getItemDictionaryForId(const QString &itemId) const
{
    const QString path = FileSystemHelper::dataFilePathInBundleForName(QStringLiteral("i_%1").arg(itemId),
                                                                       QStringLiteral("dat"));
    Log::write(QStringLiteral("The path is: %1").arg(path.isNull() ? QStringLiteral("(null)") : path));
    // Reading would give null for a missing file anyway; the test is here to log which item was
    // absent.
    if (!FileSystemHelper::fileExistsAtPath(path)) {
        Log::write(QStringLiteral("The item file i_%1.dat does not exist").arg(itemId));
        return {};
    }
    return contentOfFile(path, QStringLiteral("data/item"), KeyPath::Kind::Dictionary);
}

void ItemManager::processItemWebRequest(const QUrl &url)
{
    const QStringList parts = url.toString().split(u'#');
    if (parts.size() != 2)
        return;
    QString fragment = parts.at(1);
    // Set before the notification is posted, so a receiver finds the kind that goes with the id.
    // For "mob_12&c=3" this is true and the id passed on is "12".
    m_isMob = fragment.contains(QStringLiteral("mob_"));
    const QStringList pieces = fragment.remove(QStringLiteral("mob_")).split(QStringLiteral("&c="));
    if (pieces.size() == 2)
        processItemDataValue(pieces.at(0));
}

void ItemManager::processItemDataValue(const QString &itemDataValue)
{
    m_itemDataValue = itemDataValue;
    NotificationCenter::defaultCenter().postNotification(QStringLiteral("kNotificationShowItemInfo"));
}

std::shared_ptr<const ItemSearchIndex> ItemManager::searchIndex()
{
    const QString path =
        FileSystemHelper::dataFilePathInBundleForName(QStringLiteral("search"), QStringLiteral("dat"));
    const QFileInfo info(path);
    // The null time and size -1 stand for no file, so its empty index is cached like any other.
    const QDateTime modified = path.isEmpty() ? QDateTime() : info.lastModified();
    const qint64 size = path.isEmpty() ? -1 : info.size();
    if (m_searchIndex && path == m_searchPath && modified == m_searchModified && size == m_searchSize)
        return m_searchIndex;
    const QVariant items = contentOfFile(path, QStringLiteral("data/items"), KeyPath::Kind::Array);
    // Callers holding the previous index keep it alive through their own shared pointer.
    m_searchIndex = std::make_shared<const ItemSearchIndex>(items.toList());
    m_searchPath = path;
    m_searchModified = modified;
    m_searchSize = size;
    return m_searchIndex;
}

QVariant ItemManager::contentOfFile(const QString &path, const QString &keyPath, KeyPath::Kind kind)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QVariant root = JSONReader::parse(file.readAll());
    if (root.isNull())
        return {};
    // A top-level JSON array gets this far, but becomes an empty map here.
    return KeyPath::objectForKeyPath(root.toMap(), keyPath, kind);
}

QVariant ItemManager::contentOfDataFile(const QString &name, const QString &type, const QString &keyPath,
                                        KeyPath::Kind kind)
{
    return contentOfFile(FileSystemHelper::dataFilePathInBundleForName(name, type), keyPath, kind);
}
