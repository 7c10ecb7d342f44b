#include "platform/net/DownloadCache.h"

#include "platform/foundation/Paths.h"
#include "platform/net/NetworkScheduler.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSet>
#include <QVariant>

#include <memory>

namespace {
// Marks a stored response as kept for one session only.
constexpr auto SessionOnlyAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 71);

QSet<QString> &openedThisRun()
{
    static QSet<QString> paths;
    return paths;
}

// The entry file format of QNetworkDiskCache: a marker and a version, then the stream version, the
// metadata and the body.
constexpr qint32 EntryMarker = 0xe8;
constexpr qint32 EntryVersion = 8;

// Reads one attribute value of a type the network stack and this cache store. Any other type counts
// as damage: a list or map value could claim a count of its own.
bool readPlainAttributeValue(QDataStream &in)
{
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QByteArray:
    case QMetaType::QString:
    case QMetaType::QUrl:
    case QMetaType::QDateTime:
        break;
    default:
        return false;
    }
    const QMetaType meta(static_cast<int>(type));
    QVariant value(meta);
    return in.status() == QDataStream::Ok && meta.load(in, value.data()) && in.status() == QDataStream::Ok;
}

// A compressed body starts with the size it inflates to, which the cache reserves before it inflates.
// Deflate packs at most 1032 bytes into one, and the cache compresses only text bodies of a few
// megabytes: a larger claim is damage.
constexpr quint64 MaxInflation = 1032;
constexpr quint64 MaxInflatedBody = 8 * 1024 * 1024;

bool compressedBodyHoldsTogether(QDataStream &in, qint64 bytesLeft)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    // A null or short body inflates to nothing.
    if (length == 0xffffffff || length <= 4)
        return true;
    if (qint64(length) > bytesLeft - 4)
        return false;
    quint32 claimed = 0;
    in >> claimed;
    return in.status() == QDataStream::Ok && claimed <= MaxInflatedBody &&
           claimed <= (quint64(length) - 4) * MaxInflation;
}

// The cache reads an entry's header lines into a list that it first reserves for the stored count,
// so a damaged count asks for gigabytes before the read fails. Here an entry in the format above is
// read up to that count, which must fit the bytes left (two lengths a line), and on to its body. The
// cache refuses other formats itself without reading their metadata.
bool entryHoldsTogether(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QDataStream in(&file);
    qint32 marker = 0;
    qint32 version = 0;
    qint32 streamVersion = 0;
    in >> marker >> version >> streamVersion;
    if (in.status() != QDataStream::Ok || marker != EntryMarker || version != EntryVersion ||
        streamVersion > in.version())
        return true;
    // Entries of this program come from a Qt 6 stream.
    if (streamVersion < QDataStream::Qt_6_0)
        return false;
    in.setVersion(streamVersion);
    QUrl url;
    QDateTime expiration;
    QDateTime lastModified;
    bool saveToDisk = false;
    quint32 attributes = 0;
    in >> url >> expiration >> lastModified >> saveToDisk >> attributes;
    for (quint32 i = 0; i < attributes && in.status() == QDataStream::Ok; ++i) {
        qint32 key = 0;
        in >> key;
        if (!readPlainAttributeValue(in))
            return false;
    }
    quint32 headerLines = 0;
    in >> headerLines;
    if (in.status() != QDataStream::Ok || qint64(headerLines) > (file.size() - file.pos()) / 8)
        return false;
    for (quint32 i = 0; i < headerLines && in.status() == QDataStream::Ok; ++i) {
        QByteArray name;
        QByteArray value;
        in >> name >> value;
    }
    bool compressed = false;
    in >> compressed;
    if (in.status() != QDataStream::Ok)
        return false;
    return !compressed || compressedBodyHoldsTogether(in, file.size() - file.pos());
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
        const QString path = files.next();
        if (!entryHoldsTogether(path)) {
            QFile::remove(path);
            continue;
        }
        const QNetworkCacheMetaData meta = m_cache->fileMetaData(path);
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
