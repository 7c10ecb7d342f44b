/*
 * Carries one HTTP exchange from the queue to its callbacks. startAsynchronous queues a Ready
 * request, beginTransfer builds and sends it, and the reply's signals gather status, headers and
 * body. onFinished decides whether an answer arrived or the cache may stand in, finish settles the
 * destination file and the final state, and report tells the delegate and emits completed. cancel
 * and the destructor share abandon, which silences the delegate first. An HTTP error status such
 * as 404 is still an answer and ends as Finished.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/DownloadCache.h"
#include "platform/net/HttpRequestDelegate.h"
#include "platform/net/NetworkScheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// Transport and proxy failures and a garbled reply: whatever status line came, the answer did not
// arrive whole.
bool brokeOff(QNetworkReply::NetworkError error)
{
    // Qt numbers connection errors below 100 and proxy errors below 200, while errors that stand
    // for an HTTP status start above that. A 404 is error 203 and so did not break off; a timeout
    // or an abort did.
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

QNetworkRequest::CacheLoadControl loadControl(HttpRequest::CachePolicy policy)
{
    // The policy is a set of flags and the first match wins: OnlyLoadIfNotCached together with
    // DoNotReadFromCache still gives PreferCache.
    if (policy & HttpRequest::OnlyLoadFromCache)
        return QNetworkRequest::AlwaysCache;
    if (policy & HttpRequest::OnlyLoadIfNotCached)
        return QNetworkRequest::PreferCache;
    if (policy & HttpRequest::DoNotReadFromCache)
        return QNetworkRequest::AlwaysNetwork;
    return QNetworkRequest::PreferNetwork;
}

QByteArray basicCredentials(const QString &username, const QString &password)
{
    return "Basic " + (username + QLatin1Char(':') + password).toUtf8().toBase64();
}
} // namespace

HttpRequest::HttpRequest(const QUrl &url, QObject *parent) : QObject(parent), m_url(url) {}

HttpRequest::~HttpRequest()
{
    abandon();
}

QByteArray HttpRequest::headerSafe(QByteArray text)
{
    // A line break inside a name or value would start a new header line, so "a\r\nb" becomes "ab".
    text.removeIf([](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return text;
}

void HttpRequest::addRequestHeader(const QByteArray &rawName, const QByteArray &rawValue)
{
    const QByteArray name = headerSafe(rawName);
    const QByteArray value = headerSafe(rawValue);
    // Names are unique regardless of case: adding "accept" after "Accept" replaces the value and
    // keeps the first spelling and position.
    for (auto &header : m_requestHeaders) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    m_requestHeaders.append({name, value});
}

QByteArray HttpRequest::requestHeader(const QByteArray &name) const
{
    for (const auto &header : m_requestHeaders)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return {};
}

void HttpRequest::addBasicAuthenticationHeader(const QString &username, const QString &password)
{
    addRequestHeader("Authorization", basicCredentials(username, password));
}

void HttpRequest::setDelegate(QObject *delegate)
{
    // The callbacks belong to the delegate they were set for. Set them after the delegate, since a
    // different one clears them; setting the same one again keeps them.
    if (delegate != m_delegate.data()) {
        m_didStart = nullptr;
        m_didFinish = nullptr;
        m_didFail = nullptr;
    }
    m_delegate = delegate;
}

void HttpRequest::setDownloadCache(DownloadCache *cache)
{
    m_downloadCache = cache;
}

void HttpRequest::startAsynchronous()
{
    if (m_state != State::Ready)
        return;
    m_state = State::Waiting;
    NetworkScheduler::instance().enqueue(this);
}

void HttpRequest::cancel()
{
    if (abandon())
        emit completed(this);
}

bool HttpRequest::abandon()
{
    // Clearing the delegate and callbacks first ensures that nothing below can call back into an
    // object that has dropped the request. A request that already ended keeps its Finished or
    // Failed state, and the result tells cancel whether there was anything to announce.
    m_delegate = nullptr;
    m_didStart = nullptr;
    m_didFinish = nullptr;
    m_didFail = nullptr;
    const bool running = m_state == State::Waiting || m_state == State::Executing;
    if (m_state == State::Ready || running)
        m_state = State::Cancelled;
    detachReply();
    m_file.reset();
    NetworkScheduler::instance().release(this);
    return running;
}

QByteArray HttpRequest::responseHeader(const QByteArray &name) const
{
    for (const auto &header : m_responseHeaders)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return {};
}

QString HttpRequest::responseString() const
{
    // A successful body that went to a destination file is not held in memory, so this is empty
    // then.
    QStringDecoder decoder(responseEncoding());
    return decoder(m_responseData);
}

QStringConverter::Encoding HttpRequest::responseEncoding() const
{
    // An encoding set on the request outranks the charset the server named, which outranks the
    // default.
    if (m_responseEncoding)
        return *m_responseEncoding;
    if (m_serverEncoding)
        return *m_serverEncoding;
    return m_defaultResponseEncoding;
}

void HttpRequest::clearSession()
{
    NetworkScheduler::instance().clearSession();
}

void HttpRequest::clearCookies()
{
    NetworkScheduler::instance().clearCookies();
}

QNetworkReply *HttpRequest::send(QNetworkAccessManager &manager, const QNetworkRequest &request, QString *)
{
    if (m_method == QLatin1String("GET"))
        return manager.get(request);
    if (m_method == QLatin1String("HEAD"))
        return manager.head(request);
    return manager.sendCustomRequest(request, m_method.toLatin1());
}

void HttpRequest::beginTransfer()
{
    m_state = State::Executing;
    m_statusCode = 0;
    m_statusMessage.clear();
    m_responseHeaders.clear();
    m_responseData.clear();
    m_serverEncoding.reset();
    m_didUseCachedResponse = false;
    m_error = QNetworkReply::NoError;
    m_errorString.clear();

    QUrl target = m_url;
    // Credentials travel in the header only, never in the address that the manager sees.
    target.setUserInfo(QString());
    QNetworkRequest request(target);
    for (const auto &header : std::as_const(m_requestHeaders))
        request.setRawHeader(header.first, header.second);
    // An Authorization header set explicitly wins over a name and password in the URL.
    if (!m_url.userName().isEmpty() && requestHeader("Authorization").isEmpty())
        request.setRawHeader("Authorization", basicCredentials(m_url.userName(QUrl::FullyDecoded),
                                                               m_url.password(QUrl::FullyDecoded)));
    if (m_timeOutSeconds > 0)
        request.setTransferTimeout(int(m_timeOutSeconds * 1000));
    if (m_persistentTimeout > 0)
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                             m_persistentTimeout);
    // Credentials are meant for the host they were given for: a redirect elsewhere is not followed.
    if (!request.rawHeader("Authorization").isEmpty())
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
    if (m_downloadCache) {
        // Has to happen before the send, and with the address free of credentials, because that is
        // the one the response is stored under.
        if (m_cachePolicy & AlwaysRevalidate)
            m_downloadCache->expire(target);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, loadControl(m_cachePolicy));
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute,
                             !(m_cachePolicy & DoNotWriteToCache));
    }

    QNetworkAccessManager &manager =
        m_downloadCache ? m_downloadCache->networkAccessManager() : NetworkScheduler::instance().manager();
    QString error;
    QNetworkReply *reply = send(manager, request, &error);
    // The request could not be built, for example because a file to upload did not open. It fails
    // without ever reporting a start.
    if (!reply) {
        m_error = QNetworkReply::ProtocolInvalidOperationError;
        m_errorString = error;
        finish(false);
        return;
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpRequest::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &HttpRequest::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpRequest::onFinished);
    connect(reply, &QNetworkReply::redirected, this, &HttpRequest::onRedirected);
    // A reply deleted under us (its manager went away) must still end the transfer.
    connect(reply, &QObject::destroyed, this, [this] {
        // detachReply cuts this connection before it schedules the deletion, so an ordinary end
        // does not come through here.
        if (m_state != State::Executing)
            return;
        m_error = QNetworkReply::OperationCanceledError;
        m_errorString = tr("The transfer was interrupted");
        finish(false);
    });
    // Kept last, because the start callback may cancel or delete this request.
    report(State::Executing);
}

void HttpRequest::onMetaDataChanged()
{
    if (!m_reply)
        return;
    m_statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_statusMessage = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    m_responseHeaders = m_reply->rawHeaderPairs();
    m_serverEncoding.reset();
    const QByteArray type = m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Lowering the case keeps the length, so the position also fits the original bytes. From
    // text/html; charset="utf-8"; x=1 the steps give "utf-8"; x=1, then "utf-8" in quotes, then
    // utf-8. An unknown name leaves the server encoding unset, and responseEncoding falls back to
    // the default.
    const qsizetype at = type.toLower().indexOf("charset=");
    if (at >= 0) {
        QByteArray name = type.mid(at + 8);
        if (const qsizetype end = name.indexOf(';'); end >= 0)
            name.truncate(end);
        name = name.trimmed().replace('"', "");
        if (const auto encoding = QStringConverter::encodingForName(name.constData()))
            m_serverEncoding = *encoding;
    }
}

void HttpRequest::onReadyRead()
{
    if (m_reply)
        writeBody(m_reply->readAll());
}

void HttpRequest::writeBody(const QByteArray &bytes)
{
    // Only a 2xx body goes to the destination: 206 / 100 is 2, but 404 / 100 is 4, so an error
    // page stays in memory and never replaces the file.
    if (m_destinationPath.isEmpty() || m_statusCode / 100 != 2) {
        m_responseData += bytes;
        return;
    }
    if (!m_file) {
        QDir().mkpath(QFileInfo(m_destinationPath).absolutePath());
        m_file = std::make_unique<QSaveFile>(m_destinationPath);
        m_fileFailed = !m_file->open(QIODevice::WriteOnly);
    }
    // One failed write marks the whole file as failed; later bytes are dropped and finish turns
    // the mark into an error.
    if (!m_fileFailed && m_file->write(bytes) != bytes.size())
        m_fileFailed = true;
}

void HttpRequest::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // The status must be current before the last bytes are written, since writeBody chooses
    // between file and memory by it.
    onMetaDataChanged();
    writeBody(reply->readAll());
    m_error = reply->error();
    m_errorString = m_error == QNetworkReply::NoError ? QString() : reply->errorString();
    const bool fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    // A connection lost halfway through a body can carry status 200, so a status alone does not
    // prove an answer.
    bool answered =
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && !brokeOff(m_error);
    detachReply();

    if (answered) {
        m_didUseCachedResponse = fromCache;
        // A response that came from the cache is left alone, so reading it does not extend its
        // lifetime.
        if (m_downloadCache && !fromCache && !(m_cachePolicy & DoNotWriteToCache))
            m_downloadCache->noteStored(m_url.adjusted(QUrl::RemoveUserInfo), m_cacheStorage,
                                        m_secondsToCache);
    } else if ((m_cachePolicy & FallBackToCacheOnFailure) && m_downloadCache) {
        answered = serveFromCache();
    }
    finish(answered);
}

bool HttpRequest::serveFromCache()
{
    const QUrl target = m_url.adjusted(QUrl::RemoveUserInfo);
    const QNetworkCacheMetaData meta = m_downloadCache->metaData(target);
    if (!meta.isValid())
        return false;
    // Drops whatever part of the failed transfer had arrived, so that the cached body does not
    // follow on from it.
    m_file.reset();
    m_fileFailed = false;
    m_responseData.clear();
    const auto attributes = meta.attributes();
    m_statusCode = attributes.value(QNetworkRequest::HttpStatusCodeAttribute, 200).toInt();
    m_statusMessage = attributes.value(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    m_responseHeaders = meta.rawHeaders();
    writeBody(m_downloadCache->cachedResponseData(target));
    m_didUseCachedResponse = true;
    return true;
}

void HttpRequest::onRedirected(const QUrl &target)
{
    if (m_reply && m_reply->request().attribute(QNetworkRequest::RedirectPolicyAttribute).toInt() ==
                       QNetworkRequest::UserVerifiedRedirectPolicy) {
        // The reply already names the new address; the credentials were given for the first one.
        const QUrl from = m_url;
        const QUrl to = m_url.resolved(target);
        if (to.scheme() != from.scheme() || to.host() != from.host() || to.port() != from.port()) {
            // The abort emits finished at once, so onFinished has already ended the request, as a
            // failure or from the cache, when this returns. Nothing may touch the request
            // afterwards.
            m_reply->abort();
            return;
        }
        // Under this policy Qt holds the redirect until it is allowed explicitly.
        emit m_reply->redirectAllowed();
    }
    if (auto *delegate = dynamic_cast<HttpRequestDelegate *>(m_delegate.data()))
        delegate->requestRedirected(this);
}

void HttpRequest::detachReply()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // The order matters: abort emits finished immediately, and with the member cleared and the
    // signals cut it cannot lead back into onFinished and end the request twice.
    m_reply = nullptr;
    reply->disconnect(this);
    if (!reply->isFinished())
        reply->abort();
    // Deferred, because this often runs inside one of the reply's own signals.
    reply->deleteLater();
}

void HttpRequest::finish(bool answered)
{
    if (answered && !m_destinationPath.isEmpty() && m_statusCode / 100 == 2) {
        // Even an empty write creates the file, so a 2xx answer without a body leaves an empty
        // file at the destination.
        if (!m_file)
            writeBody({});
        if (m_fileFailed || !m_file->commit()) {
            answered = false;
            m_error = QNetworkReply::UnknownContentError;
            m_errorString = tr("Cannot write %1").arg(m_destinationPath);
        }
    }
    // Without commit the temporary file is discarded and the destination stays as it was.
    m_file.reset();
    m_state = answered ? State::Finished : State::Failed;
    // Released before reporting, because a callback may delete the request.
    NetworkScheduler::instance().release(this);
    report(m_state);
}

void HttpRequest::report(State event)
{
    // The callback may delete this request; the guard then turns null and no member is touched
    // again.
    QPointer<HttpRequest> self(this);
    QObject *target = m_delegate.data();
    if (target) {
        // A callback set for the event takes the place of the delegate interface, so the delegate
        // is not told twice.
        const Callback callback = event == State::Executing  ? m_didStart
                                  : event == State::Finished ? m_didFinish
                                                             : m_didFail;
        if (callback) {
            callback(this);
        } else if (auto *delegate = dynamic_cast<HttpRequestDelegate *>(target)) {
            if (event == State::Executing)
                delegate->requestStarted(this);
            else if (event == State::Finished)
                delegate->requestFinished(this);
            else
                delegate->requestFailed(this);
        }
    }
    if (self && event != State::Executing)
        emit completed(this);
}
