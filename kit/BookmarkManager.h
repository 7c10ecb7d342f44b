#pragma once

#include "kit/Bookmark.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Named collections of bookmarks, each a property-list array of records in the documents folder
// ("Bookmark_<name>.plist"; a null name is the collection "default"). Every save posts
// "kNotification_<name>". Process-wide; everything runs on the main thread.
class BookmarkManager final
{
public:
    static BookmarkManager &sharedBookmarkManager();

    // "%", "/" and control characters of the name are written as "%XX" of their UTF-8 bytes, so
    // every name stays one file of its own inside the documents folder.
    QString pathForBookmarkCollection(const QString &collection) const;
    QString notificationNameForCollection(const QString &collection) const;

    // With asDictionary the records (a QVariantList), otherwise a QList<Bookmark>, sorted by
    // "order"; records whose "order" cannot be compared stay in file order. An unreadable file
    // gives a null value as records and an empty list as bookmarks.
    QVariant loadBookmarks(const QString &collection, bool asDictionary) const;
    QList<Bookmark> loadBookmarks(const QString &collection) const;

    bool isBookmarked(const QString &identifier, const QString &collection) const;
    // Refuses an identifier the collection holds already; gives the bookmark the next place.
    bool addBookmark(Bookmark &bookmark, const QString &collection);
    // Rewrites the collection also when nothing matched.
    bool removeBookmarkWithUniqueID(const QString &uniqueID, const QString &collection);
    bool removeBookmarkWithIdentifier(const QString &identifier, const QString &collection);
    // Posts the change notification whether the write worked or not.
    bool saveBookmarks(const QVariantList &records, const QString &collection);
    bool resaveAllBookmarks(const QVariantList &records, const QString &collection);

private:
    BookmarkManager() = default;
    Q_DISABLE_COPY_MOVE(BookmarkManager)

    std::optional<QVariantList> records(const QString &collection) const;
    bool removeFirstRecord(const QString &key, const QString &value, const QString &collection);
};
