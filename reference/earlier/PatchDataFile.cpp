/*
 * Caches one property list and renews it on a notification. load() reads only while nothing is
 * held, so a missing file is tried again on the next call, and reload() must empty the cache first
 * or load() would keep the old contents.
 */
#include "reference/earlier/PatchDataFile.h"

#include "kit/FileSystemHelper.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"

namespace {
const QString refreshName = QStringLiteral("RefreshData");
}

PatchDataFile::PatchDataFile(QObject *owner, const QString &fileName, QMetaType::Type rootType,
                             const QString &refreshLogLine)
    : m_owner(owner), m_fileName(fileName), m_rootType(rootType), m_refreshLogLine(refreshLogLine)
{
}

void PatchDataFile::load()
{
    if (m_contents.isNull()) {
        const QVariant read = PropertyList::readFile(FileSystemHelper::dataFilePathInDocuments(m_fileName));
        if (read.typeId() == int(m_rootType))
            m_contents = read;
    }
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Removal goes by owner and name, so repeated loads leave one observer, and two of these
    // objects must not share an owner.
    center.removeObserver(m_owner, refreshName);
    center.addObserver(m_owner, refreshName, [this](const Notification &) { reload(); });
}

void PatchDataFile::reload()
{
    Log::write(m_refreshLogLine);
    m_contents = QVariant();
    load();
}
