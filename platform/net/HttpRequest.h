#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringConverter>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class DownloadCache;
class QNetworkAccessManager;
class QNetworkRequest;
class QSaveFile;

// One HTTP transfer, started asynchronously. Transfers share one connection pool that runs at most
// four at a time; the others wait in order. The outcome reaches the delegate on the main thread:
// "finished" when an HTTP response arrived, whatever its status code (a 404 or 500 page is an
// answer), "failed" when none did or it broke off (no connection, time-out, a body cut short).
// Cancelling detaches the delegate first and then aborts, so no callback follows it.
class HttpRequest : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpRequest)

public:
    // How a request with a download cache uses it; the values can be combined.
    enum CachePolicyFlag {
        DefaultCachePolicy = 0x00,
        DoNotReadFromCache = 0x01,
        DoNotWriteToCache = 0x02,
        RevalidateWhenStale = 0x04,
        AlwaysRevalidate = 0x08,
        OnlyLoadIfNotCached = 0x10,
        OnlyLoadFromCache = 0x20,
        FallBackToCacheOnFailure = 0x40,
    };
    Q_DECLARE_FLAGS(CachePolicy, CachePolicyFlag)

    // How long a stored response stays in the download cache.
    enum class CacheStorage { ForSessionDuration, Permanently };

    enum class State { Ready, Waiting, Executing, Finished, Failed, Cancelled };

    using Callback = std::function<void(HttpRequest *)>;
    using HeaderList = QList<QPair<QByteArray, QByteArray>>;

    explicit HttpRequest(const QUrl &url = QUrl(), QObject *parent = nullptr);
    // A request destroyed while it runs is cancelled silently.
    ~HttpRequest() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    // "GET" unless changed.
    QString requestMethod() const { return m_method; }
    void setRequestMethod(const QString &method) { m_method = method; }

    // Replaces an earlier header of the same name. Line breaks and NULs are dropped from both, so a
    // value can never start a header line of its own.
    void addRequestHeader(const QByteArray &name, const QByteArray &value);
    static QByteArray headerSafe(QByteArray text);
    QByteArray requestHeader(const QByteArray &name) const;
    const HeaderList &requestHeaders() const { return m_requestHeaders; }
    // Sets the "Authorization" header directly, without waiting for a challenge. User information in
    // the URL has the same effect when no such header is set.
    void addBasicAuthenticationHeader(const QString &username, const QString &password);

    QVariantMap userInfo() const { return m_userInfo; }
    void setUserInfo(const QVariantMap &userInfo) { m_userInfo = userInfo; }

    // The delegate is a QObject deriving from HttpRequestDelegate; it is not owned. Giving another
    // delegate drops the callbacks chosen for the previous one.
    QObject *delegate() const { return m_delegate.data(); }
    void setDelegate(QObject *delegate);
    // Callbacks chosen instead of the delegate's own operations; they run only while the delegate
    // that was set when they were chosen is alive and still the delegate.
    void setDidStartCallback(Callback callback) { m_didStart = std::move(callback); }
    void setDidFinishCallback(Callback callback) { m_didFinish = std::move(callback); }
    void setDidFailCallback(Callback callback) { m_didFail = std::move(callback); }

    void setDownloadCache(DownloadCache *cache);
    CachePolicy cachePolicy() const { return m_cachePolicy; }
    void setCachePolicy(CachePolicy policy) { m_cachePolicy = policy; }
    CacheStorage cacheStoragePolicy() const { return m_cacheStorage; }
    void setCacheStoragePolicy(CacheStorage storage) { m_cacheStorage = storage; }
    // Lifetime of a stored response in seconds; 0 leaves it to the server's headers.
    double secondsToCache() const { return m_secondsToCache; }
    void setSecondsToCache(double seconds) { m_secondsToCache = seconds; }
    bool didUseCachedResponse() const { return m_didUseCachedResponse; }

    // A successful (2xx) body goes into this file instead of memory: into a temporary file first,
    // moved into place only when the whole body arrived. Other answers leave the file alone and keep
    // their body in memory.
    QString downloadDestinationPath() const { return m_destinationPath; }
    void setDownloadDestinationPath(const QString &path) { m_destinationPath = path; }

    // How long the connection stays open for later requests to the same host; 0 leaves the pool's
    // default.
    int persistentConnectionTimeoutSeconds() const { return m_persistentTimeout; }
    void setPersistentConnectionTimeoutSeconds(int seconds) { m_persistentTimeout = seconds; }

    // Seconds without any traffic after which the transfer fails; 0 waits for ever.
    double timeOutSeconds() const { return m_timeOutSeconds; }
    void setTimeOutSeconds(double seconds) { m_timeOutSeconds = seconds; }

    // Queues the transfer in the connection pool; callbacks follow from the main loop, never from
    // inside this call. A request runs once: later calls do nothing.
    void startAsynchronous();
    // Detaches the delegate and callbacks, then aborts; nothing is reported afterwards.
    void cancel();

    State state() const { return m_state; }
    bool isExecuting() const { return m_state == State::Executing; }
    bool isCancelled() const { return m_state == State::Cancelled; }

    // 0 while no response arrived.
    int responseStatusCode() const { return m_statusCode; }
    QString responseStatusMessage() const { return m_statusMessage; }
    const HeaderList &responseHeaders() const { return m_responseHeaders; }
    // Case-insensitive.
    QByteArray responseHeader(const QByteArray &name) const;
    QByteArray responseData() const { return m_responseData; }
    void setRawResponseData(const QByteArray &data) { m_responseData = data; }
    // For answers made without a transfer.
    void setResponseStatusCode(int code) { m_statusCode = code; }
    // The body decoded with the response encoding.
    QString responseString() const;
    // The charset the server named, else the default encoding (UTF-8), unless set.
    QStringConverter::Encoding responseEncoding() const;
    void setResponseEncoding(QStringConverter::Encoding encoding) { m_responseEncoding = encoding; }
    QStringConverter::Encoding defaultResponseEncoding() const { return m_defaultResponseEncoding; }
    void setDefaultResponseEncoding(QStringConverter::Encoding encoding)
    {
        m_defaultResponseEncoding = encoding;
    }

    QNetworkReply::NetworkError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    // Forgets the cookies and connections kept for the running process.
    static void clearSession();
    // Forgets every cookie kept for the running process, of every host.
    static void clearCookies();

signals:
    // Bookkeeping for whoever holds the request (a queue), not a delegate callback: after the
    // delegate heard the outcome, and when a waiting or running request is cancelled.
    void completed(HttpRequest *request);

protected:
    // Sends the prepared request. A request with a body posts it; on a body that cannot be built
    // it returns null and gives the reason.
    virtual QNetworkReply *send(QNetworkAccessManager &manager, const QNetworkRequest &request,
                                QString *error);

private:
    friend class NetworkScheduler;

    void beginTransfer();
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void onRedirected(const QUrl &target);
    bool serveFromCache();
    void writeBody(const QByteArray &bytes);
    void detachReply();
    void finish(bool answered);
    void report(State outcome);
    bool abandon();

    QUrl m_url;
    QString m_method = QStringLiteral("GET");
    HeaderList m_requestHeaders;
    QVariantMap m_userInfo;
    QPointer<QObject> m_delegate;
    Callback m_didStart;
    Callback m_didFinish;
    Callback m_didFail;
    QPointer<DownloadCache> m_downloadCache;
    CachePolicy m_cachePolicy = DefaultCachePolicy;
    CacheStorage m_cacheStorage = CacheStorage::ForSessionDuration;
    double m_secondsToCache = 0;
    bool m_didUseCachedResponse = false;
    QString m_destinationPath;
    double m_timeOutSeconds = 10;
    int m_persistentTimeout = 0;

    State m_state = State::Ready;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    bool m_fileFailed = false;
    int m_statusCode = 0;
    QString m_statusMessage;
    HeaderList m_responseHeaders;
    QByteArray m_responseData;
    std::optional<QStringConverter::Encoding> m_responseEncoding;
    std::optional<QStringConverter::Encoding> m_serverEncoding;
    QStringConverter::Encoding m_defaultResponseEncoding = QStringConverter::Utf8;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorString;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(HttpRequest::CachePolicy)
