/*
 * Records applied patch names in a file and separately tells whether a path belongs to the app's
 * own data. The history is not cached: each query or addition reads the file again, so an addition
 * that was written is seen by the next query. The path test depends on fixed names alone, not on
 * the history.
 */
#include "reference/earlier/PatchManager.h"

#include "kit/FileSystemHelper.h"
#include "platform/foundation/PropertyList.h"

#include <QStringList>
#include <QVariantList>

namespace {
const QString historyName = QStringLiteral("PatchHistory.txt");

QVariantList history()
{
    const QVariant stored = PropertyList::readFile(FileSystemHelper::dataFilePathInDocuments(historyName));
    return stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
}
} // namespace

bool PatchManager::hasAppliedPatch(const QString &name)
{
    for (const QVariant &entry : history()) {
        // An entry that is not a string is passed over, not converted, so a stored number 12 does
        // not match the name "12".
        if (entry.typeId() == QMetaType::QString && entry.toString() == name)
            return true;
    }
    return false;
}

void PatchManager::setAppliedPatch(const QString &name)
{
    // A missing history reads as empty, so the first patch creates the file with one name.
    QVariantList names = history();
    names << name;
    PropertyList::writeFile(names, FileSystemHelper::dataFilePathInDocuments(historyName));
}

bool PatchManager::isProtectedPath(const QString &entryPath)
{
    static const QStringList files{
        QStringLiteral("Fav.plist"),
        QStringLiteral("PatchHistory.txt"),
        QStringLiteral("AnnouncementCache.txt"),
        QStringLiteral("sync_error.txt"),
        QStringLiteral("trans_crunch.plist"),
        QStringLiteral("UserImage.png"),
        QStringLiteral("patch.zip"),
    };
    static const QStringList folders{
        QStringLiteral("HttpCache"),        QStringLiteral("imagecache"),  QStringLiteral("vbc"),
        QStringLiteral("Cached-Downloads"), QStringLiteral("Data.bundle"), QStringLiteral("tmp"),
    };
    // The first path component decides: "tmp/a/b.png" gives "tmp" and is protected, while
    // "images/tmp/b.png" gives "images" and is not.
    const QString top = entryPath.section(QLatin1Char('/'), 0, 0);
    return files.contains(top) || folders.contains(top) || top.startsWith(QLatin1String("Bookmark_"));
}
