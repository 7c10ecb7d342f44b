#include "platform/net/DownloadCache.h"

#include "platform/foundation/Paths.h"
#include "platform/net/NetworkScheduler.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSet>

#include <memory>

namespace {
// Marks a stored response as kept for one session only.
constexpr auto SessionOnlyAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 71);

QSet<QString> &openedThisRun()
{
    static QSet<QString> paths;
    return paths;
}
} // namespace

DownloadCache::DownloadCache(QObject *parent) : QObject(parent), m_cache(new QNetworkDiskCache(this)) {}

DownloadCache::~DownloadCache()
{
    // The manager still points at the cache; it goes first.
    delete m_manager;
}

DownloadCache *DownloadCache::sharedCache()
{
    static QPointer<DownloadCache> cache;
    if (!cache)
        cache = new DownloadCache(&NetworkScheduler::instance());
    const QString path = QDir(Paths::documentsDirectory()).filePath("Cached-Downloads");
    if (cache->storagePath() != path)
        cache->setStoragePath(path);
    return cache;
}

void DownloadCache::setStoragePath(const QString &path)
{
    m_storagePath = path;
    m_cache->setCacheDirectory(path);
    const QString canonical = QDir(path).absolutePath();
    if (!openedThisRun().contains(canonical)) {
        openedThisRun().insert(canonical);
        clearCachedResponsesForStoragePolicy(HttpRequest::CacheStorage::ForSessionDuration);
    }
}

bool DownloadCache::hasCachedResponse(const QUrl &url) const
{
    return m_cache->metaData(url).isValid();
}

QByteArray DownloadCache::cachedResponseData(const QUrl &url) const
{
    const std::unique_ptr<QIODevice> device(m_cache->data(url));
    return device ? device->readAll() : QByteArray();
}

void DownloadCache::clearCachedResponsesForStoragePolicy(HttpRequest::CacheStorage storage)
{
    if (m_storagePath.isEmpty())
        return;
    const bool sessionOnly = storage == HttpRequest::CacheStorage::ForSessionDuration;
    QList<QUrl> doomed;
    QDirIterator files(m_storagePath, {"*.d"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QNetworkCacheMetaData meta = m_cache->fileMetaData(files.next());
        if (meta.isValid() && meta.attributes().value(SessionOnlyAttribute).toBool() == sessionOnly)
            doomed.append(meta.url());
    }
    for (const QUrl &url : std::as_const(doomed))
        m_cache->remove(url);
}

QNetworkAccessManager &DownloadCache::networkAccessManager()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        // The manager must not own the cache: the cache lives as long as this object.
        m_manager->setCache(m_cache);
        m_cache->setParent(this);
        NetworkScheduler::instance().adoptManager(m_manager);
    }
    return *m_manager;
}

QNetworkCacheMetaData DownloadCache::metaData(const QUrl &url) const
{
    return m_cache->metaData(url);
}

void DownloadCache::expire(const QUrl &url)
{
    QNetworkCacheMetaData meta = m_cache->metaData(url);
    if (!meta.isValid())
        return;
    meta.setExpirationDate(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    m_cache->updateMetaData(meta);
}

void DownloadCache::noteStored(const QUrl &url, HttpRequest::CacheStorage storage, double secondsToCache)
{
    QNetworkCacheMetaData meta = m_cache->metaData(url);
    if (!meta.isValid())
        return;
    QNetworkCacheMetaData::AttributesMap attributes = meta.attributes();
    attributes.insert(SessionOnlyAttribute, storage == HttpRequest::CacheStorage::ForSessionDuration);
    meta.setAttributes(attributes);
    if (secondsToCache > 0)
        meta.setExpirationDate(QDateTime::currentDateTimeUtc().addMSecs(qint64(secondsToCache * 1000)));
    m_cache->updateMetaData(meta);
}
