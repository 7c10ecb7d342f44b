/*
 * Holds requests back until the network is known to answer, and separately keeps response texts on
 * disk. Adding a request with andStartAsync probes at once, keeps one repeating probe timer
 * running and schedules a sweep. A finished probe stops the timer and starts the waiting requests,
 * a failed one leaves the timer to try again, and the sweep starts old requests whatever the
 * probes say. The hasStarted flag keeps these two ways from sending a request twice. The cache
 * functions share none of this state: they turn a URL into a file name and work on that file.
 */
#include "kit/PWHTTPRequestStack.h"

#include "kit/FileSystemHelper.h"
#include "kit/PWHTTPRequest.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QStringDecoder>
#include <QTimer>

#include <cmath>

namespace {
const QString Tag = QStringLiteral("[PWHTTPRequestStack] ");

// Makes a null id visible in the log; an empty but non-null id stays empty.
QString idText(const QString &id)
{
    return id.isNull() ? QStringLiteral("(null)") : id;
}

// Addresses are logged without user information, so that no password reaches the log.
QString loggable(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo).toString();
}

// An invalid date formats as empty text, so just " +0000" is left of it.
QString describeDate(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

// The platform's reachability as a number, for the log only; 0 where the platform cannot tell.
int reachabilityStatus()
{
    // Static, so loading the backend is tried once per process and its result holds for every
    // later call.
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation *information = loaded ? QNetworkInformation::instance() : nullptr;
    return information ? int(information->reachability()) : 0;
}
} // namespace

PWHTTPRequestStack &PWHTTPRequestStack::sharedPWHTTPRequestStack()
{
    // Lives until the process ends.
    static PWHTTPRequestStack *stack = new PWHTTPRequestStack;
    return *stack;
}

PWHTTPRequestStack::PWHTTPRequestStack() = default;

// The list holds guarded pointers, which turn null when a request is destroyed elsewhere. Those
// entries are skipped here and stay in the list until takeOut purges them.
QList<PWHTTPRequest *> PWHTTPRequestStack::requests() const
{
    QList<PWHTTPRequest *> list;
    for (const QPointer<PWHTTPRequest> &request : m_requests)
        if (request)
            list.append(request.data());
    return list;
}

QTimer *PWHTTPRequestStack::reachabilityChecker() const
{
    return m_reachabilityChecker.data();
}

void PWHTTPRequestStack::addRequest(PWHTTPRequest *request, bool andStartAsync)
{
    // Adding the same request twice would connect its outcome twice, so the second call does
    // nothing.
    if (!request || m_requests.contains(request))
        return;
    request->setPrivateDelegate(request->delegate());
    // The age that processTimeouts checks runs from here. It must start before the sweep below is
    // scheduled, or that sweep could find the request too young.
    request->markQueued();
    request->setCachePolicy(HttpRequest::DoNotReadFromCache);
    request->setParent(this);
    m_requests.append(request);
    // Nobody is left to drop a request whose screen went away uncancelled (one whose view never
    // loaded has no sender id), so it goes once its outcome found no delegate.
    connect(request, &HttpRequest::completed, this, [this](HttpRequest *done) {
        if (!done->delegate())
            takeOut({static_cast<PWHTTPRequest *>(done)});
    });
    // Without andStartAsync no probe or sweep is set up for this request. It is in the list all
    // the same, so a probe or sweep made for another request can still send it.
    if (!andStartAsync)
        return;

    Log::write(QStringLiteral("Reachability is %1").arg(reachabilityStatus()));
    // One timer serves all waiting requests; a request added while it runs joins it.
    if (!m_reachabilityChecker) {
        Log::write(Tag + "Starting reachability checker timer...");
        auto *timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(m_probeInterval);
        connect(timer, &QTimer::timeout, this, &PWHTTPRequestStack::checkForNetworkConnection);
        timer->start();
        m_reachabilityChecker = timer;
    }
    // Precise, so that a sweep never comes before the request it was made for is old enough.
    QTimer::singleShot(m_sweepDelay, Qt::PreciseTimer, this, &PWHTTPRequestStack::processTimeouts);
    // The first probe goes out at once, because the timer's first tick comes a whole interval
    // later (1000 ms by default).
    checkForNetworkConnection();
}

void PWHTTPRequestStack::checkForNetworkConnection()
{
    // The probe is a plain HttpRequest outside m_requests, so it is neither held back nor swept,
    // and the callbacks below must delete it. A tick does not wait for the previous probe, so
    // several can be under way at once.
    auto *probe = new HttpRequest(QUrl(BundleInfo::setting("ProbePageURL")), this);
    probe->setDelegate(this);
    probe->startAsynchronous();
}

void PWHTTPRequestStack::requestStarted(HttpRequest *probe)
{
    Log::write(Tag + "Checker started, " + loggable(probe->url()));
}

void PWHTTPRequestStack::requestFinished(HttpRequest *probe)
{
    Log::write(Tag + "Checker finished");
    probe->deleteLater();
    // A second probe may finish after the timer is gone. Both calls bear that: the first checks
    // for a timer, the second skips requests that have started.
    stopReachabilityTimerIfPossible();
    startPendingRequests();
}

void PWHTTPRequestStack::requestFailed(HttpRequest *probe)
{
    Log::write(Tag + "Checker failed");
    // The timer is left running, so the next tick probes again.
    probe->deleteLater();
}

void PWHTTPRequestStack::requestRedirected(HttpRequest *)
{
    Log::write(Tag + "Redirected request");
}

void PWHTTPRequestStack::stopReachabilityTimerIfPossible()
{
    if (QTimer *timer = m_reachabilityChecker.data()) {
        timer->stop();
        timer->deleteLater();
        // deleteLater leaves the object alive until the event loop runs. Clearing the pointer now
        // lets an addRequest in between create a new timer instead of taking the stopped one for a
        // running one.
        m_reachabilityChecker = nullptr;
    }
}

void PWHTTPRequestStack::start(PWHTTPRequest *request)
{
    // The flag is set before the client is called, so a callback that re-enters
    // startPendingRequests during the call finds the request already started.
    request->setHasStarted(true);
    request->startAsynchronous();
}

void PWHTTPRequestStack::startPendingRequests()
{
    const QList<QPointer<PWHTTPRequest>> snapshot = m_requests;
    for (const QPointer<PWHTTPRequest> &request : snapshot) {
        // A request removed by an earlier request's callback is deleted later and so may still be
        // non-null in the snapshot. The contains test keeps it from being sent after its removal.
        if (!request || !m_requests.contains(request) || request->hasStarted() || request->isExecuting())
            continue;
        if (request->logToConsole()) {
            // Field values may hold passwords: only their names are logged.
            QStringList keys;
            for (const FormDataRequest::Field &field : request->postData())
                keys << field.first;
            Log::write(QStringLiteral("Sending (%1) to %2, data: (%3)")
                           .arg(request->requestMethod(), loggable(request->url()), keys.join(", ")));
        }
        start(request);
    }
}

void PWHTTPRequestStack::processTimeouts()
{
    // Probing ends even if younger requests still wait: each one added with andStartAsync has a
    // sweep of its own still to come.
    stopReachabilityTimerIfPossible();
    Log::write(Tag + "Starting timeout requests!");
    // Milliseconds to nanoseconds: the default 10000 becomes 10,000,000,000. That exceeds 32 bits,
    // hence the cast before the multiplication.
    const qint64 age = qint64(m_sweepAge) * 1000000;
    const QList<QPointer<PWHTTPRequest>> snapshot = m_requests;
    for (const QPointer<PWHTTPRequest> &request : snapshot) {
        if (!request || !m_requests.contains(request) || request->hasStarted() || request->isExecuting())
            continue;
        if (request->queuedTime().nsecsElapsed() < age)
            continue;
        Log::write(Tag + " *** ISSUED REQUEST TO TIMEOUT! It's older than 10 seconds ***");
        start(request);
    }
}

void PWHTTPRequestStack::removeRequestsForSenderID(const QString &senderID)
{
    Log::write(Tag + "--- Removing for sender! ---");
    Log::write(Tag + QStringLiteral("There are %1 requests, will remove: %2")
                         .arg(m_requests.size())
                         .arg(idText(senderID)));
    QList<PWHTTPRequest *> doomed;
    const QList<QPointer<PWHTTPRequest>> snapshot = m_requests;
    for (const QPointer<PWHTTPRequest> &request : snapshot) {
        if (!request)
            continue;
        Log::write(Tag + "Request ID found,  sender is  " + idText(request->senderUniqueID()));
        // Two null ids would compare equal, so without the null tests a null senderID would drop
        // every request that has no sender.
        if (!senderID.isNull() && !request->senderUniqueID().isNull() &&
            request->senderUniqueID() == senderID) {
            doomed.append(request);
            request->cancel();
        }
    }
    Log::write(Tag + QStringLiteral("Removing %1 objects.").arg(doomed.size()));
    if (!doomed.isEmpty()) {
        takeOut(doomed);
        Log::write(Tag + "Safely removed data request");
    }
}

void PWHTTPRequestStack::removeRequestWithID(const QString &requestID)
{
    Log::write(Tag + QStringLiteral("There are %1 requests, will remove: %2")
                         .arg(m_requests.size())
                         .arg(idText(requestID)));
    QList<PWHTTPRequest *> doomed;
    const QList<QPointer<PWHTTPRequest>> snapshot = m_requests;
    for (const QPointer<PWHTTPRequest> &request : snapshot) {
        if (request && !requestID.isNull() && request->requestIdentification() == requestID) {
            doomed.append(request);
            request->cancel();
        }
    }
    Log::write(Tag + QStringLiteral("Removing %1 objects.").arg(doomed.size()));
    // Called with an empty list too, unlike the removal by sender, which still purges the null
    // entries.
    takeOut(doomed);
}

void PWHTTPRequestStack::takeOut(const QList<PWHTTPRequest *> &doomed)
{
    for (PWHTTPRequest *request : doomed) {
        // Leaving the list at once, ahead of the deletion, is what makes the contains tests in the
        // start loops work.
        m_requests.removeAll(request);
        // Later: the request may be the one whose outcome is being delivered right now.
        request->deleteLater();
    }
    m_requests.removeAll(nullptr);
}

int PWHTTPRequestStack::numberOfPendingRequests() const
{
    int count = 0;
    // Waiting means the same here as in startPendingRequests: alive, not started and not
    // executing.
    for (const QPointer<PWHTTPRequest> &request : m_requests)
        if (request && !request->hasStarted() && !request->isExecuting())
            ++count;
    return count;
}

QString PWHTTPRequestStack::calculateFilenameFromString(const QString &text)
{
    if (text.isNull())
        return QStringLiteral("MD5_ERROR");
    QByteArray bytes = text.toUtf8();
    // The hash covers the bytes before the first zero byte, as for a C string, so "a", a zero and
    // "b" gets the same name as "a".
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QString PWHTTPRequestStack::cacheFolder()
{
    return FileSystemHelper::dataFilePathInDocuments(QStringLiteral("HttpCache"));
}

QString PWHTTPRequestStack::cacheFileName(const QUrl &url)
{
    // An empty URL is passed on as a null text and so gets the fixed name "MD5_ERROR" instead of a
    // hash.
    return calculateFilenameFromString(url.isEmpty() ? QString() : url.toString(QUrl::FullyEncoded));
}

void PWHTTPRequestStack::ensureCacheFolder()
{
    QDir().mkpath(cacheFolder());
}

QString PWHTTPRequestStack::getCachePathforURL(const QUrl &url)
{
    // Asking for a path creates the folder as a side effect, so callers can write to the path
    // straight away.
    ensureCacheFolder();
    return cacheFolder() + QLatin1Char('/') + cacheFileName(url);
}

bool PWHTTPRequestStack::doesCacheExists(const QUrl &url)
{
    return QFileInfo(getCachePathforURL(url)).isFile();
}

QString PWHTTPRequestStack::loadResponseCacheForURL(const QUrl &url)
{
    QFile file(getCachePathforURL(url));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Stateless makes a sequence cut off at the end of the file an error, where a stateful decoder
    // would wait for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Decoding takes place in this assignment, so hasError has an answer only after it.
    const QString text = decoder(file.readAll());
    return decoder.hasError() ? QString() : text;
}

void PWHTTPRequestStack::cacheResponseString(const QString &text, const QUrl &url)
{
    // A null text leaves an earlier cache file as it was, while an empty but non-null text is
    // passed on to be saved.
    if (text.isNull())
        return;
    FileSystemHelper::saveData(text.toUtf8(), getCachePathforURL(url));
}

bool PWHTTPRequestStack::isCacheWithinCachePeriod(const QUrl &url, float duration)
{
    // The path is put together here because getCachePathforURL would create the folder, which a
    // freshness check does not need.
    const QFileInfo info(cacheFolder() + QLatin1Char('/') + cacheFileName(url));
    if (!info.isFile()) {
        Log::write(QStringLiteral("--- isCache, failed because the actual cache doesn't exist!"));
        return false;
    }
    const QDateTime modified = info.lastModified();
    Log::write(QStringLiteral("Dict = {size = %1; modified = %2; created = %3}")
                   .arg(info.size())
                   .arg(describeDate(modified), describeDate(info.birthTime())));
    Log::write(QString::asprintf("Date = %f (", modified.toMSecsSinceEpoch() / 1000.0) +
               describeDate(modified) + QLatin1Char(')'));
    // A duration of 300 gives 300000 ms, so a file modified at 12:00:00 expires at 12:05:00 and is
    // stale from that moment on, as the comparison is strict. A duration out of range leaves the
    // expiry invalid, which also counts as stale.
    const std::optional<qint64> span = millisecondsFromSeconds(duration);
    const QDateTime expiry = span ? modified.addMSecs(*span) : QDateTime();
    Log::write(QStringLiteral("Expiry is now: ") + describeDate(expiry));
    if (expiry.isValid() && expiry > QDateTime::currentDateTime()) {
        Log::write(QStringLiteral("Later date is modified date"));
        return true;
    }
    Log::write(QStringLiteral("Later date is now"));
    return false;
}

void PWHTTPRequestStack::cacheResponseTimestampForURL(const QUrl &url)
{
    // The stamp lies beside the cache file and holds seconds since 1970 with six decimals:
    // 1700000000123 ms is written as "1700000000.123000". isCacheWithinCachePeriod does not read
    // it but goes by the file's modification time.
    const QString path = getCachePathforURL(url) + QStringLiteral("_ts.txt");
    QFile file(path);
    const QByteArray stamp = QByteArray::number(QDateTime::currentMSecsSinceEpoch() / 1000.0, 'f', 6);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(stamp) != stamp.size())
        Log::write(QStringLiteral("Error! %1 for (%2)").arg(file.errorString(), path));
}

QDateTime PWHTTPRequestStack::getForDateCacheForURL(const QUrl &url)
{
    QFile file(getCachePathforURL(url) + QStringLiteral("_ts.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is no number reads as 0 and so gives the start of 1970, while a missing file gives
    // an invalid date.
    const double seconds = QString::fromUtf8(file.readAll()).trimmed().toDouble();
    // A stamp out of range counts as none: the cache is stale.
    const std::optional<qint64> milliseconds = millisecondsFromSeconds(seconds);
    const QDateTime date = milliseconds ? QDateTime::fromMSecsSinceEpoch(*milliseconds) : QDateTime();
    Log::write(QStringLiteral("Loading timestamp: ") + describeDate(date));
    return date;
}

std::optional<qint64> PWHTTPRequestStack::millisecondsFromSeconds(double seconds)
{
    const double milliseconds = seconds * 1000.0;
    // 2^63 is exact as a double; the range is [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    // Converting a double outside the range to qint64 is undefined, so the test must come first.
    // The upper bound itself is excluded because 2^63 does not fit, while -2^63 does.
    if (!std::isfinite(milliseconds) || milliseconds >= limit || milliseconds < -limit)
        return std::nullopt;
    // The fraction is dropped: 1.2345 seconds give 1234.
    return qint64(milliseconds);
}
