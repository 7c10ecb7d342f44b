/*
 * Keeps the favourites as one property list that is read whole, changed in memory and written back
 * whole. Adding and removing both begin with read() and end with write(), and both stop before
 * writing when read() gives none. Nothing is kept between calls, so each one works on the file as
 * it is then.
 */
#include "servers/ServerFavourites.h"

#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "servers/ServerRecord.h"

QString ServerFavourites::path()
{
    return FileSystemHelper::dataFilePathInDocuments(QStringLiteral("Fav.plist"));
}

std::optional<QVariantList> ServerFavourites::read()
{
    const QString file = path();
    if (!FileSystemHelper::fileExistsAtPath(file))
        return QVariantList();
    const QVariant content = PropertyList::readFile(file);
    // Content of another kind gives none rather than an empty list; otherwise add() would replace
    // the file with a list of one entry.
    if (!KeyPath::isOfKind(content, KeyPath::Kind::Array))
        return std::nullopt;
    return content.toList();
}

bool ServerFavourites::add(const QVariantMap &record)
{
    std::optional<QVariantList> favourites = read();
    if (!favourites) {
        Log::write(QStringLiteral("Fav.plist is unreadable, the favourite was not added"));
        return false;
    }
    favourites->append(ServerRecord::wrap(record));
    return write(*favourites);
}

bool ServerFavourites::remove(const QVariantMap &record)
{
    std::optional<QVariantList> favourites = read();
    if (!favourites) {
        Log::write(QStringLiteral("Fav.plist is unreadable, the favourite was not removed"));
        return false;
    }
    const QString id = KeyPath::text(record, QStringLiteral("id"));
    // An id that matches nothing leaves the list unchanged, and the result is then simply that of
    // writing it back.
    for (qsizetype i = 0; i < favourites->size(); ++i) {
        if (KeyPath::text(ServerRecord::unwrap(favourites->at(i)), QStringLiteral("id")) == id) {
            favourites->removeAt(i);
            break;
        }
    }
    return write(*favourites);
}

bool ServerFavourites::write(const QVariantList &favourites)
{
    // The folder has to exist before the file can be written into it.
    FileSystemHelper::createDirectoryAtPath(FileSystemHelper::dataFilePathInDocuments(QString()));
    if (PropertyList::writeFile(favourites, path()))
        return true;
    Log::write(QStringLiteral("Could not write Fav.plist"));
    return false;
}
