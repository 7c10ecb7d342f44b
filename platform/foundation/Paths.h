#pragma once

#include <QString>

// Where the app keeps its files. Every folder can be redirected by code, so tests and demo runs
// never touch a user's own files.
class Paths final
{
public:
    Paths() = delete;

    // The user's documents folder: caches, favourites, bookmarks.
    static QString documentsDirectory();
    static void setDocumentsDirectory(const QString &path);

    // The read-only application resources: interface files, images, style sheets, data bundles.
    static QString resourcesDirectory();
    static void setResourcesDirectory(const QString &path);

    // Holds the user-defaults file and the user's settings file.
    static QString configDirectory();
    static void setConfigDirectory(const QString &path);

    // Returns every folder to its default.
    static void reset();
};
