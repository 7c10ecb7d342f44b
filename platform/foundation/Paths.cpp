/*
 * Works out three folders on each call: an override when one is set, otherwise a place under the
 * platform's standard data and config locations or, for resources, beside the executable. The
 * overrides are process-wide strings in which empty means unset. Nothing here creates a folder.
 */
#include "platform/foundation/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString &documentsOverride()
{
    static QString path;
    return path;
}
QString &resourcesOverride()
{
    static QString path;
    return path;
}
QString &configOverride()
{
    static QString path;
    return path;
}
const char *const appFolder = "stoneholm-lorebook";
} // namespace

QString Paths::documentsDirectory()
{
    if (!documentsOverride().isEmpty())
        return documentsOverride();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + '/' + appFolder + "/Documents");
}

void Paths::setDocumentsDirectory(const QString &path)
{
    documentsOverride() = QDir::cleanPath(path);
}

QString Paths::resourcesDirectory()
{
    if (!resourcesOverride().isEmpty())
        return resourcesOverride();
    // applicationDirPath needs the QCoreApplication to exist, so call this after it is made or set
    // an override.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/resources");
}

void Paths::setResourcesDirectory(const QString &path)
{
    // BundleInfo keeps the Info.plist it has read, so it follows a later change only after its own
    // reset.
    resourcesOverride() = QDir::cleanPath(path);
}

QString Paths::configDirectory()
{
    if (!configOverride().isEmpty())
        return configOverride();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::cleanPath(base + '/' + appFolder);
}

void Paths::setConfigDirectory(const QString &path)
{
    configOverride() = QDir::cleanPath(path);
}

void Paths::reset()
{
    documentsOverride().clear();
    resourcesOverride().clear();
    configOverride().clear();
}
