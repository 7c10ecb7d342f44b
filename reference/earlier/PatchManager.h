#pragma once

#include <QString>

// The record of applied content patches: "PatchHistory.txt" in the documents folder, a property
// list (an array of patch names, in the order applied) read and written whole.
class PatchManager final
{
public:
    PatchManager() = delete;

    // False when the history is missing or unreadable.
    static bool hasAppliedPatch(const QString &name);
    // Appends the name (again, when it is there already) and writes the history atomically.
    static void setAppliedPatch(const QString &name);

    // The app's own files and folders in the documents folder, which no patch may write.
    static bool isProtectedPath(const QString &entryPath);
};
