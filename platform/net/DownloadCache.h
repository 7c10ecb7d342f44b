#pragma once

#include "platform/net/HttpRequest.h"

#include <QNetworkCacheMetaData>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkDiskCache;

// A disk cache of downloaded responses that requests opt into. It respects the servers'
// cache-control headers; a request may give a stored response a lifetime of its own and keep it
// for the session only or permanently (across launches).
class DownloadCache final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadCache)

public:
    explicit DownloadCache(QObject *parent = nullptr);
    ~DownloadCache() override;

    // The process-wide cache in the documents folder's "Cached-Downloads"; it follows the
    // documents folder when that moves.
    static DownloadCache *sharedCache();

    QString storagePath() const { return m_storagePath; }
    // Responses stored for the session in an earlier run of the program are dropped on opening.
    void setStoragePath(const QString &path);

    bool hasCachedResponse(const QUrl &url) const;
    QByteArray cachedResponseData(const QUrl &url) const;
    void clearCachedResponsesForStoragePolicy(HttpRequest::CacheStorage storage);

private:
    friend class HttpRequest;

    QNetworkAccessManager &networkAccessManager();
    QNetworkCacheMetaData metaData(const QUrl &url) const;
    // Makes the stored copy stale, so that the next load asks the server.
    void expire(const QUrl &url);
    // Applies a request's storage choice and lifetime to the response it just stored.
    void noteStored(const QUrl &url, HttpRequest::CacheStorage storage, double secondsToCache);

    QString m_storagePath;
    QNetworkDiskCache *m_cache = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
};
