#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The favourite servers: "Fav.plist" in the documents folder, an array of {"Server": record},
// oldest first, written whole and atomically. A file that exists but cannot be read is left alone.
class ServerFavourites final
{
public:
    ServerFavourites() = delete;

    // Posted after every change of the file.
    static inline const QString ChangedNotification = QStringLiteral("FavouritesChanged");

    static QString path();
    // Empty when there is no file; none when the file holds no readable array.
    static std::optional<QVariantList> read();
    // Both report whether the file now holds the change; a favourite that is not in the file
    // leaves it as it was, which counts as done.
    static bool add(const QVariantMap &record);
    // Removes the first entry whose record has the same id.
    static bool remove(const QVariantMap &record);

private:
    static bool write(const QVariantList &favourites);
};
