#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <zip.h>

// Writes zip archives for tests: entries in the order given, names as given (a name ending in "/"
// is a folder), stored uncompressed unless asked otherwise.
namespace ZipFixture {

using Entries = QList<QPair<QString, QByteArray>>;

inline bool write(const QString &path, const Entries &entries, bool compressed = false)
{
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    bool ok = true;
    for (const auto &[name, bytes] : entries) {
        zip_fileinfo info{};
        const QByteArray utf8 = name.toUtf8();
        ok = ok &&
             zipOpenNewFileInZip(archive, utf8.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                 compressed ? Z_DEFLATED : 0,
                                 compressed ? Z_DEFAULT_COMPRESSION : 0) == ZIP_OK &&
             (bytes.isEmpty() ||
              zipWriteInFileInZip(archive, bytes.constData(), unsigned(bytes.size())) == ZIP_OK) &&
             zipCloseFileInZip(archive) == ZIP_OK;
    }
    return zipClose(archive, nullptr) == ZIP_OK && ok;
}

} // namespace ZipFixture
