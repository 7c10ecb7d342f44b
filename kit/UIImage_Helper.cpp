#include "kit/UIImage_Helper.h"

#include "kit/FileSystemHelper.h"
#include "platform/foundation/NotificationCenter.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Most named pictures are PNG files: read as such first, since a reader left to find the format
// asks every format plugin, loading them all, before the first paint. Any other file is read as
// QImage would read it.
QImage decoded(const QString &path)
{
    QImageReader png(path, "png");
    png.setAutoDetectImageFormat(false);
    const QImage image = png.read();
    return image.isNull() ? QImage(path) : image;
}

// Decoded named pictures, so that a list of cells decodes each file once and its cells share the
// picture. An entry stands only while its file keeps the modification time and size it was read
// with; a changed file is read again.
struct DecodedPicture
{
    QDateTime modified;
    qint64 size = -1;
    QImage image;
};

// Room for every picture a screen shows at once, with plenty to spare.
constexpr qsizetype CacheBytes = 16 * 1024 * 1024;

class PictureCache final : public QObject
{
public:
    PictureCache()
    {
        m_pictures.setMaxCost(CacheBytes);
        // New data files may bring new pictures under the same names.
        NotificationCenter::defaultCenter().addObserver(this, QStringLiteral("RefreshData"),
                                                        [this](const Notification &) { clear(); });
    }

    QImage picture(const QString &path)
    {
        const QFileInfo info(path);
        const QDateTime modified = info.lastModified();
        const qint64 size = info.size();
        {
            const QMutexLocker lock(&m_mutex);
            if (const DecodedPicture *known = m_pictures.object(path);
                known && known->modified == modified && known->size == size)
                return known->image;
        }
        const QImage image = decoded(path);
        if (image.isNull())
            return image;
        const QMutexLocker lock(&m_mutex);
        m_pictures.insert(path, new DecodedPicture{modified, size, image},
                          qMax<qsizetype>(1, image.sizeInBytes()));
        return image;
    }

    void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_pictures.clear();
    }

private:
    QMutex m_mutex;
    QCache<QString, DecodedPicture> m_pictures;
};

PictureCache &pictureCache()
{
    static PictureCache cache;
    return cache;
}

} // namespace

QImage UIImage_Helper::imageNamed(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = FileSystemHelper::dataFilePathInBundleForName(name, QString());
    if (!FileSystemHelper::fileExistsAtPath(path))
        return {};
    return pictureCache().picture(path);
}
