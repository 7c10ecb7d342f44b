/*
 * Looks up captions by name in a property list that is loaded through PatchDataFile on demand.
 */
#include "reference/earlier/CaptionManager.h"

CaptionManager::CaptionManager()
    : m_file(this, QStringLiteral("Captions.plist"), QMetaType::QVariantMap,
             QStringLiteral("Forced update of CaptionManager!"))
{
}

CaptionManager &CaptionManager::sharedCaptionManager()
{
    static CaptionManager manager;
    return manager;
}

void CaptionManager::initCaptions()
{
    m_file.load();
}

void CaptionManager::initCaptionsAgain()
{
    m_file.reload();
}

QString CaptionManager::captionForName(const QString &name)
{
    initCaptions();
    const QVariant caption = captions().value(name);
    // A value of another type is not converted: a number 5 gives the empty text, not "5".
    return caption.typeId() == QMetaType::QString ? caption.toString() : QStringLiteral("");
}
