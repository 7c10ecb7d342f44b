#include "kit/FileSystemHelper.h"

#include "kit/Edition.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace {
QString describe(const QString &text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

// A resource name is one file name at the top of its folder: anything that could reach another
// folder ("../x", "a/b", "..") finds nothing.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

// The lookup of a named resource at the top level of a folder: a path only for something that exists.
QString pathForResource(const QString &folder, const QString &name, const QString &type)
{
    if (folder.isEmpty())
        return {};
    const QString fileName = type.isEmpty() ? name : name + u'.' + type;
    // The check runs on the joined name, so a separator in the type is refused too. The empty name
    // needs its own test, because with type "dat" it would pass as ".dat".
    if (name.isEmpty() || !isPlainName(fileName))
        return {};
    const QString path = folder + u'/' + fileName;
    return QFileInfo::exists(path) ? path : QString();
}

bool copyRecursively(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    // A link to a folder is not walked into, so a link that points back to a parent cannot make
    // the recursion endless.
    if (info.isDir() && !info.isSymLink()) {
        // mkdir makes a single level, so the target's parent must exist already.
        if (!QDir().mkdir(target))
            return false;
        const QDir dir(source);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // The first failure ends the whole copy; entries copied before it stay in the target.
        for (const QString &entry : entries)
            if (!copyRecursively(source + u'/' + entry, target + u'/' + entry))
                return false;
        return true;
    }
    return QFile::copy(source, target);
}

bool ensureDocumentsDirectory()
{
    return QDir().mkpath(Paths::documentsDirectory());
}
} // namespace

QString FileSystemHelper::dataFilePathInDocuments(const QString &name)
{
    const QString documents = Paths::documentsDirectory();
    if (name.isEmpty())
        return documents;
    return documents + u'/' + name;
}

// Gives the same path as dataFilePathInDocuments(), so both names refer to one file.
QString FileSystemHelper::dataFilePathInTemporaryDocuments(const QString &name)
{
    return dataFilePathInDocuments(name);
}

bool FileSystemHelper::isDocumentsName(const QString &name)
{
    if (name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    const QStringList segments = name.split(u'/');
    return std::none_of(segments.cbegin(), segments.cend(), [](const QString &segment) {
        return segment.isEmpty() || segment == u"." || segment == u"..";
    });
}

bool FileSystemHelper::fileExistsAtPath(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool FileSystemHelper::deleteFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Links come before the existence test because exists() follows them and is false for a
    // dangling one. Removing the link leaves what it points to alone.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return false;
    if (info.isDir())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

void FileSystemHelper::createDirectoryAtPath(const QString &path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
}

bool FileSystemHelper::copyFileFromPath(const QString &sourcePath, const QString &targetPath)
{
    // exists() is false for a dangling link, so the target is also asked whether it is a link;
    // either way the place counts as taken.
    if (sourcePath.isEmpty() || targetPath.isEmpty() || !QFileInfo::exists(sourcePath) ||
        QFileInfo(targetPath).exists() || QFileInfo(targetPath).isSymLink())
        return false;
    return copyRecursively(sourcePath, targetPath);
}

bool FileSystemHelper::saveData(const QByteArray &data, const QString &path)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short count or -1 means that not all bytes were taken. The new content reaches the path
    // only at commit(), so leaving here keeps the old file.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool FileSystemHelper::saveDataWithFilename(const QByteArray &data, const QString &name)
{
    // The result is not tested here: if the folder cannot be made, the write below fails and its
    // false is returned.
    ensureDocumentsDirectory();
    return saveData(data, dataFilePathInDocuments(name));
}

QString FileSystemHelper::saveData(const QByteArray &data)
{
    ensureDocumentsDirectory();
    const QString name = guid();
    return saveData(data, dataFilePathInDocuments(name)) ? name : QString();
}

QString FileSystemHelper::saveDictionary(const QVariantMap &dictionary)
{
    ensureDocumentsDirectory();
    const QString name = guid();
    // The caller gets the bare name; dataFilePathInDocuments() turns it back into the path.
    return PropertyList::writeFile(dictionary, dataFilePathInDocuments(name)) ? name : QString();
}

QString FileSystemHelper::createDownloadDirectory()
{
    const QString path = dataFilePathInDocuments(QStringLiteral("tmp"));
    // Deleting is what empties an existing folder. When there is none, deleteFile() returns false,
    // which does not matter here.
    deleteFile(path);
    createDirectoryAtPath(path);
    return path;
}

QString FileSystemHelper::guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString FileSystemHelper::getBundleName()
{
    const QString language = Edition::language();
    if (language.isEmpty())
        return {};
    return QStringLiteral("Data_%1.bundle").arg(language);
}

QString FileSystemHelper::dataFilePathInBundleForName(const QString &name, const QString &type)
{
    const QString resources = Paths::resourcesDirectory();

    // A bundle is only ever looked for among the app's own resources.
    if (type.isNull() && name.contains(QStringLiteral(".bundle"))) {
        // This return ends the recursion. Without it, a missing language bundle would be searched
        // for inside itself, and the function would call itself without end.
        if (pathForResource(resources, name, type).isNull()) {
            Log::write(QStringLiteral("NIL FILENAME! %1 (%2)").arg(describe(name), describe(type)));
            return {};
        }
    }

    const QString resourcePath = pathForResource(resources, name, type);
    if (!resourcePath.isNull())
        return resourcePath;

    // The bundle name goes in with a null type, so the inner call either finds it in the resources
    // or stops at the check above. A null result leaves the folder empty, and pathForResource()
    // then finds nothing.
    const QString bundlePath = dataFilePathInBundleForName(getBundleName(), QString());
    const QString bundledPath = pathForResource(bundlePath, name, type);
    if (!bundledPath.isNull())
        return bundledPath;

    return resourcePath;
}
