#pragma once

#include <QString>

#include <functional>

// Unpacks a zip archive into a folder, replacing files that are there. All or nothing per entry:
// each file is written to a temporary file and renamed over its target only after a whole read with
// a matching checksum. Names that would leave the folder (absolute, a drive prefix, a ".." part) or
// that the caller refuses fail the whole archive before anything is written.
class ZipArchive final
{
public:
    ZipArchive() = delete;

    // Gets each entry's path below the destination (slashes only); true refuses the archive.
    using Refusal = std::function<bool(const QString &entryPath)>;

    // True when every entry was unpacked. On a failure part-way, the entries before it stay.
    static bool unzipFileAtPath(const QString &archivePath, const QString &destination,
                                const Refusal &refuses = {});
};
