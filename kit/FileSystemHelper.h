#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The app's file operations: documents-folder paths, existence, copy, delete, atomic writes, new
// GUID names, and the lookup of read-only data files (the app's own resources first, then the
// language data bundle "Data_<language>.bundle" among them).
class FileSystemHelper final
{
public:
    FileSystemHelper() = delete;

    // The documents folder with the name appended; the empty name gives the folder itself.
    static QString dataFilePathInDocuments(const QString &name);
    static QString dataFilePathInTemporaryDocuments(const QString &name);
    // A file name from a data file, relative to the documents folder, that stays inside it: no root,
    // no "." or ".." segment, no empty segment.
    static bool isDocumentsName(const QString &name);

    // A file or folder exists there; a null path gives false.
    static bool fileExistsAtPath(const QString &path);
    // Removes a file, or a folder with its contents.
    static bool deleteFile(const QString &path);
    // Makes the folder and every missing parent; failure is silent.
    static void createDirectoryAtPath(const QString &path);
    // Copies a file or a folder with its contents; fails when the target exists.
    static bool copyFileFromPath(const QString &sourcePath, const QString &targetPath);

    // Atomic writes: a failed write leaves the old file in place.
    static bool saveData(const QByteArray &data, const QString &path);
    static bool saveDataWithFilename(const QByteArray &data, const QString &name);
    // Writes into the documents folder under a new guid() name and returns that name, null on failure.
    static QString saveData(const QByteArray &data);
    // The same, as an XML property list.
    static QString saveDictionary(const QVariantMap &dictionary);

    // Empties (or makes) the folder "tmp" in the documents folder and returns its path.
    static QString createDownloadDirectory();

    // A new UUID in lower-case canonical form (36 characters).
    static QString guid();

    // "Data_%@.bundle" with the edition's language.
    static QString getBundleName();

    // The path of a read-only data file, or null. With a type, the name has no extension ("base",
    // "dat"); without one it is the whole file name ("97-puzzle.png"). The app's resources win over
    // the language data bundle. Only plain top-level names are looked up.
    static QString dataFilePathInBundleForName(const QString &name, const QString &type = QString());
};
