#pragma once

#include "kit/PWHTTPRequestDelegate.h"
#include "platform/net/HttpRequestDelegate.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class PWHTTPRequest;
class QTimer;

// The process-wide holder of the requests that screens send. A request waits here until a
// connectivity probe (a plain GET of the probe page) gets any HTTP answer, or until it is old
// enough for a sweep, and is then handed to the HTTP client; it stays until its outcome has been
// delivered or its screen cancels it. The same object keeps the response cache ("HttpCache" in the
// documents folder): the last response text of every URL that went this way.
//
// Main thread only. Every walk over the list works on a copy, because the client's callbacks may
// start or cancel requests, or destroy their screen, while the stack is at work.
class PWHTTPRequestStack final : public QObject, public HttpRequestDelegate, public PWHTTPRequestDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWHTTPRequestStack)

public:
    static constexpr int DefaultProbeInterval = 1000;
    static constexpr int DefaultSweepDelay = 10000;
    static constexpr int DefaultSweepAge = 10000;

    static PWHTTPRequestStack &sharedPWHTTPRequestStack();

    QList<PWHTTPRequest *> requests() const;
    // The running probe timer, or null.
    QTimer *reachabilityChecker() const;

    // The stack takes the request over (and deletes it once it is removed).
    void addRequest(PWHTTPRequest *request, bool andStartAsync);
    void checkForNetworkConnection();
    void stopReachabilityTimerIfPossible();
    void startPendingRequests();
    void processTimeouts();
    // Cancels (silently) and drops every request of one screen, waiting or in flight.
    void removeRequestsForSenderID(const QString &senderID);
    void removeRequestWithID(const QString &requestID);
    int numberOfPendingRequests() const;

    // Periods in milliseconds, for tests that cannot wait for the real ones.
    int probeInterval() const { return m_probeInterval; }
    void setProbeInterval(int msec) { m_probeInterval = msec; }
    int sweepDelay() const { return m_sweepDelay; }
    void setSweepDelay(int msec) { m_sweepDelay = msec; }
    int sweepAge() const { return m_sweepAge; }
    void setSweepAge(int msec) { m_sweepAge = msec; }

    // The probes report here.
    void requestStarted(HttpRequest *probe) override;
    void requestFinished(HttpRequest *probe) override;
    void requestFailed(HttpRequest *probe) override;
    void requestRedirected(HttpRequest *probe) override;

    // Response cache. The file name of a URL text is the upper-case hexadecimal MD5 of its UTF-8
    // bytes, "MD5_ERROR" for a null text.
    static QString calculateFilenameFromString(const QString &text);
    QString getCachePathforURL(const QUrl &url);
    bool doesCacheExists(const QUrl &url);
    // Null when there is no stored text or it is not UTF-8.
    QString loadResponseCacheForURL(const QUrl &url);
    void cacheResponseString(const QString &text, const QUrl &url);
    // Fresh: the file's modification time plus the duration is later than now.
    bool isCacheWithinCachePeriod(const QUrl &url, float duration);
    void cacheResponseTimestampForURL(const QUrl &url);
    QDateTime getForDateCacheForURL(const QUrl &url);
    // Seconds as whole milliseconds; nothing when they are not a number or do not fit 64 bits.
    static std::optional<qint64> millisecondsFromSeconds(double seconds);

private:
    PWHTTPRequestStack();

    void start(PWHTTPRequest *request);
    void takeOut(const QList<PWHTTPRequest *> &doomed);
    static QString cacheFolder();
    static QString cacheFileName(const QUrl &url);
    static void ensureCacheFolder();

    QList<QPointer<PWHTTPRequest>> m_requests;
    QPointer<QTimer> m_reachabilityChecker;
    int m_probeInterval = DefaultProbeInterval;
    int m_sweepDelay = DefaultSweepDelay;
    int m_sweepAge = DefaultSweepAge;
};
