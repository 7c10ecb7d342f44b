/*
 * Turns a graphic name into a picture number, a file name or an image by looking it up in one
 * property list held for the whole process. Lookups ask the data file to load before they read it,
 * and imageForName goes through imageFilenameForName, so both share the same fallback to the name
 * itself.
 */
#include "reference/earlier/GraphicManager.h"

#include "kit/FileSystemHelper.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringValue.h"

namespace {
// The value tree's numbers: integers, reals and booleans.
bool isNumber(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double ||
           type == QMetaType::Bool;
}
} // namespace

GraphicManager::GraphicManager()
    : m_file(this, QStringLiteral("Graphic.plist"), QMetaType::QVariantMap,
             QStringLiteral("Forced update of GraphicsManager!"))
{
}

GraphicManager &GraphicManager::sharedGraphicManager()
{
    static GraphicManager manager;
    return manager;
}

void GraphicManager::initImages()
{
    m_file.load();
}

void GraphicManager::initImagesAgain()
{
    m_file.reload();
}

int GraphicManager::imageIDForName(const QString &name)
{
    initImages();
    const QVariant entry = images().value(name);
    if (entry.typeId() == QMetaType::QString)
        return StringValue::intValue(entry.toString());
    // A boolean passes as a number here, so true enters the conversion as 1.0. A missing entry has
    // none of the accepted kinds and gives 0.
    return isNumber(entry) ? StringValue::intValue(entry.toDouble()) : 0;
}

QString GraphicManager::imageFilenameForName(const QString &name)
{
    Log::write(QStringLiteral("Start %1").arg(name));
    initImages();
    const QVariant entry = images().value(name);
    QString candidate;
    if (entry.typeId() == QMetaType::QString)
        candidate = entry.toString() + QStringLiteral(".png");
    else if (isNumber(entry))
        candidate = QStringLiteral("%1.png").arg(imageIDForName(name));
    // A text entry may already carry the extension: "sword.png" has become "sword.png.png" above
    // and is brought back to "sword.png".
    candidate.replace(QStringLiteral(".png.png"), QStringLiteral(".png"));
    // The name check stands first so that a refused entry is never turned into a path or looked up
    // on disk.
    if (!FileSystemHelper::isDocumentsName(candidate) ||
        !FileSystemHelper::fileExistsAtPath(FileSystemHelper::dataFilePathInDocuments(candidate)))
        candidate = name + QStringLiteral(".png");
    Log::write(QStringLiteral("Returned image %1").arg(candidate));
    return candidate;
}

QImage GraphicManager::imageForName(const QString &name)
{
    // The fallback is the graphic name itself, which comes from a data file as well.
    const QString fileName = imageFilenameForName(name);
    if (!FileSystemHelper::isDocumentsName(fileName))
        return {};
    return QImage(FileSystemHelper::dataFilePathInDocuments(fileName));
}
