#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// What a folder holds, for tests that check what was written and that nothing else changed.
namespace FolderSnapshot {

// A file's bytes, or "<missing>".
inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file and folder below the folder, by relative path, with its contents ("<dir>" for folders).
inline QMap<QString, QByteArray> of(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(QDir(folder).relativeFilePath(path), QFileInfo(path).isDir() ? "<dir>" : read(path));
    }
    return entries;
}

} // namespace FolderSnapshot
