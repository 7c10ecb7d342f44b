/*
 * Keeps bookmark collections in property-list files, without a copy in memory: each query reads
 * the file again, and each change reads the list, edits it and writes it back whole. records is
 * the one reader and saveBookmarks the one writer, which also posts the notification. When a file
 * exists but holds no list, adding and removing stop before the write, so its contents are not
 * replaced by an almost empty collection.
 */
#include "kit/BookmarkManager.h"

#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// Only a null name means "default"; an empty but non-null name stays a collection of its own.
QString collectionName(const QString &collection)
{
    return collection.isNull() ? QStringLiteral("default") : collection;
}

// Escaping "%" as well keeps different names apart: "a/b" becomes "a%2Fb", while a name that
// already reads "a%2Fb" becomes "a%252Fb". A character from 0x80 to 0x9f takes two UTF-8 bytes, so
// 0x85 gives "%C2%85".
QString fileNamePart(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'%' || u == u'/' || u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f)) {
            for (const char byte : QString(c).toUtf8())
                out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            out += c;
        }
    }
    return out;
}

// An entry that is not a dictionary gives a null value, so it matches no key instead of disturbing
// the search.
QVariant recordValue(const QVariant &record, const QString &key)
{
    return record.typeId() == QMetaType::QVariantMap ? record.toMap().value(key) : QVariant();
}

bool holdsText(const QVariant &record, const QString &key, const QString &text)
{
    const QVariant value = recordValue(record, key);
    // The type is compared too, because toString would turn a stored number 5 into "5" and make it
    // match.
    return value.typeId() == QMetaType::QString && value.toString() == text;
}

// A stable sort by the "order" numbers, or none when one record has no number there.
void sortByOrder(QVariantList &records)
{
    const bool comparable = std::all_of(records.cbegin(), records.cend(), [](const QVariant &record) {
        return KeyPath::isOfKind(recordValue(record, QStringLiteral("order")), KeyPath::Kind::Number);
    });
    if (!comparable)
        return;
    std::stable_sort(records.begin(), records.end(), [](const QVariant &a, const QVariant &b) {
        return recordValue(a, QStringLiteral("order")).toDouble() <
               recordValue(b, QStringLiteral("order")).toDouble();
    });
}
} // namespace

BookmarkManager &BookmarkManager::sharedBookmarkManager()
{
    static BookmarkManager manager;
    return manager;
}

QString BookmarkManager::pathForBookmarkCollection(const QString &collection) const
{
    return FileSystemHelper::dataFilePathInDocuments(
        QStringLiteral("Bookmark_") + fileNamePart(collectionName(collection)) + QStringLiteral(".plist"));
}

QString BookmarkManager::notificationNameForCollection(const QString &collection) const
{
    return QStringLiteral("kNotification_") + collectionName(collection);
}

std::optional<QVariantList> BookmarkManager::records(const QString &collection) const
{
    const QString path = pathForBookmarkCollection(collection);
    QVariantList list;
    // A missing file counts as an empty collection, which lets the first addBookmark create it. No
    // value is returned only for a file that is there but is not a list.
    if (QFileInfo::exists(path)) {
        const QVariant file = PropertyList::readFile(path);
        if (file.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        list = file.toList();
    }
    sortByOrder(list);
    return list;
}

QVariant BookmarkManager::loadBookmarks(const QString &collection, bool asDictionary) const
{
    const std::optional<QVariantList> list = records(collection);
    if (asDictionary)
        return list ? QVariant(*list) : QVariant();
    QList<Bookmark> bookmarks;
    for (const QVariant &record : list.value_or(QVariantList()))
        bookmarks.append(Bookmark(record.toMap()));
    return QVariant::fromValue(bookmarks);
}

QList<Bookmark> BookmarkManager::loadBookmarks(const QString &collection) const
{
    return loadBookmarks(collection, false).value<QList<Bookmark>>();
}

bool BookmarkManager::isBookmarked(const QString &identifier, const QString &collection) const
{
    const std::optional<QVariantList> list = records(collection);
    return list && std::any_of(list->cbegin(), list->cend(), [&](const QVariant &record) {
               return holdsText(record, QStringLiteral("identifier"), identifier);
           });
}

bool BookmarkManager::addBookmark(Bookmark &bookmark, const QString &collection)
{
    std::optional<QVariantList> list = records(collection);
    if (!list)
        return false;
    const QString identifier = bookmark.identifier();
    // Bookmarks with a null identifier skip this test, so a collection can hold several of them.
    if (!identifier.isNull() && std::any_of(list->cbegin(), list->cend(), [&](const QVariant &record) {
            return holdsText(record, QStringLiteral("identifier"), identifier);
        }))
        return false;
    // Places count from 0, so the first bookmark gets 0 and one added to three records gets 3. The
    // caller's object receives the place too, because it is passed by reference.
    bookmark.setOrder(double(list->size()));
    list->append(bookmark.dictionaryRepresentation());
    return saveBookmarks(*list, collection);
}

bool BookmarkManager::removeFirstRecord(const QString &key, const QString &value, const QString &collection)
{
    std::optional<QVariantList> list = records(collection);
    if (!list)
        return false;
    const auto found = std::find_if(list->cbegin(), list->cend(),
                                    [&](const QVariant &record) { return holdsText(record, key, value); });
    // Records that are equal to the found one in every entry go with it. The copy keeps the
    // compared value apart from the list while that list is being changed.
    if (found != list->cend())
        list->removeAll(QVariant(*found));
    // The result tells whether the write worked, not whether a record was found.
    return saveBookmarks(*list, collection);
}

bool BookmarkManager::removeBookmarkWithUniqueID(const QString &uniqueID, const QString &collection)
{
    return removeFirstRecord(QStringLiteral("uniqueid"), uniqueID, collection);
}

bool BookmarkManager::removeBookmarkWithIdentifier(const QString &identifier, const QString &collection)
{
    return removeFirstRecord(QStringLiteral("identifier"), identifier, collection);
}

bool BookmarkManager::saveBookmarks(const QVariantList &records, const QString &collection)
{
    // The folder has to exist before the file can be written into it.
    FileSystemHelper::createDirectoryAtPath(FileSystemHelper::dataFilePathInDocuments(QString()));
    const bool written = PropertyList::writeFile(records, pathForBookmarkCollection(collection));
    // Posted after the write, so a listener that loads the collection again reads the new file.
    NotificationCenter::defaultCenter().postNotification(notificationNameForCollection(collection));
    return written;
}

bool BookmarkManager::resaveAllBookmarks(const QVariantList &records, const QString &collection)
{
    return saveBookmarks(records, collection);
}
