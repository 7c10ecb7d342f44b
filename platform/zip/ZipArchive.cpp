/*
 * Unpacks an archive in two walks. listEntries first turns each name into a path below the
 * destination and asks the caller about it; only when the whole list passes does a second walk
 * write folders and files. That walk pairs the list's index with the archive's current entry, so
 * both have to advance in step. The first failure ends the work, and the archive is closed either
 * way.
 */
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

#include <unzip.h>

namespace {

// One archive entry as the first walk saw it, so the second walk needs no further look at the
// names.
struct Entry
{
    QString path;
    bool isFolder = false;
};

// The entry's name as a path below the destination; null when it would leave it.
QString relativePath(QString name)
{
    // Done first, so the tests below see a single kind of separator: "a\..\b" splits into "a",
    // ".." and "b" and is refused.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch())
        return QString();
    // Skipping empty parts turns "a//b/" into "a/b". The closing slash is lost here, which is why
    // currentEntry reads the folder mark from the raw name.
    QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Whole parts are compared, so "a..b" is an ordinary name, while "a/../b" is refused even
    // though it would end up inside.
    if (parts.contains(QStringLiteral("..")))
        return QString();
    // "./Fav.plist" writes Fav.plist: the refusal has to judge the path as it will be written.
    parts.removeAll(QStringLiteral("."));
    return parts.join(QLatin1Char('/'));
}

bool currentEntry(unzFile archive, Entry &entry)
{
    // Asked twice: the first call gives the length of the name, the second fills a buffer of
    // exactly that size.
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    QByteArray name(int(info.size_filename), '\0');
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return false;
    const QString text = QString::fromUtf8(name);
    entry.isFolder = text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'));
    entry.path = relativePath(text);
    return !entry.path.isNull();
}

// Every entry's path, or false when one cannot be read, leaves the folder or is refused.
bool listEntries(unzFile archive, const ZipArchive::Refusal &refuses, QList<Entry> &entries)
{
    int status = unzGoToFirstFile(archive);
    if (status != UNZ_OK)
        return false;
    while (status == UNZ_OK) {
        Entry entry;
        if (!currentEntry(archive, entry) || (refuses && !entry.path.isEmpty() && refuses(entry.path)))
            return false;
        entries << entry;
        status = unzGoToNextFile(archive);
    }
    // Any status but the end of the list means the directory could not be read through, and a
    // partial list must not be unpacked.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

bool unpackCurrent(unzFile archive, const QString &target)
{
    // An archive need not list a folder before the files in it, so the parent folder is made for
    // each file.
    if (!QDir().mkpath(QFileInfo(target).path()) || unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    QSaveFile file(target);
    bool whole = file.open(QIODevice::WriteOnly);
    char buffer[16384];
    while (whole) {
        // Gives the number of bytes read, 0 at the end and a negative number on an error. An entry
        // of 40000 bytes comes as 16384, 16384 and 7232, then 0.
        const int read = unzReadCurrentFile(archive, buffer, sizeof buffer);
        if (read <= 0) {
            whole = read == 0;
            break;
        }
        // A short write ends the loop as a failure.
        whole = file.write(buffer, read) == read;
    }
    // The checksum is judged when the entry is closed after a whole read.
    whole = unzCloseCurrentFile(archive) == UNZ_OK && whole;
    if (!whole) {
        // Drops the temporary file, so an existing target keeps its old content.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool ZipArchive::unzipFileAtPath(const QString &archivePath, const QString &destination,
                                 const Refusal &refuses)
{
    if (archivePath.isEmpty())
        return false;
    unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!archive)
        return false;
    QList<Entry> entries;
    bool ok = listEntries(archive, refuses, entries);
    // Listing left the archive at its end, so it has to go back to the first entry before anything
    // is unpacked.
    if (ok)
        ok = unzGoToFirstFile(archive) == UNZ_OK;
    for (qsizetype i = 0; ok && i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        const QString target = destination + QLatin1Char('/') + entry.path;
        if (entry.isFolder)
            ok = QDir().mkpath(target);
        else if (!entry.path.isEmpty())
            ok = unpackCurrent(archive, target);
        // No step follows the last entry, because the end of the list would count as a failure.
        // With three entries the archive moves on after the first and the second.
        if (ok && i + 1 < entries.size())
            ok = unzGoToNextFile(archive) == UNZ_OK;
    }
    unzClose(archive);
    return ok;
}
