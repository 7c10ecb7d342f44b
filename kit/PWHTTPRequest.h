#pragma once

#include "platform/net/FormDataRequest.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QUrl>

// The one request type that screens send: a form request with the bookkeeping of the request road
// (request id, the sending screen's id, when it was queued, and its flags).
class PWHTTPRequest : public FormDataRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWHTTPRequest)

public:
    explicit PWHTTPRequest(const QUrl &url = QUrl(), QObject *parent = nullptr);
    // A text that is no valid URL gives a request without URL.
    explicit PWHTTPRequest(const QString &urlText, QObject *parent = nullptr);

    // New requests owned by the caller until it hands them to the request road.
    static PWHTTPRequest *newWithURL(const QUrl &url);
    static PWHTTPRequest *newWithString(const QString &urlText);
    static QString createUUID();

    QObject *privateDelegate() const { return m_privateDelegate.data(); }
    void setPrivateDelegate(QObject *delegate) { m_privateDelegate = delegate; }
    QString requestIdentification() const { return m_requestIdentification; }
    void setRequestIdentification(const QString &id) { m_requestIdentification = id; }
    QString senderUniqueID() const { return m_senderUniqueID; }
    void setSenderUniqueID(const QString &id) { m_senderUniqueID = id; }
    bool hideHUD() const { return m_hideHUD; }
    void setHideHUD(bool hide) { m_hideHUD = hide; }
    bool hasStarted() const { return m_hasStarted; }
    void setHasStarted(bool started) { m_hasStarted = started; }
    // When the request was queued, as a date and on the monotonic clock that the sweeps use.
    QDateTime fireDate() const { return m_fireDate; }
    const QElapsedTimer &queuedTime() const { return m_queuedTime; }
    void markQueued();
    bool preventDiagnosticInfo() const { return m_preventDiagnosticInfo; }
    void setPreventDiagnosticInfo(bool prevent) { m_preventDiagnosticInfo = prevent; }
    bool logToConsole() const { return m_logToConsole; }
    void setLogToConsole(bool log) { m_logToConsole = log; }
    bool loadFromCacheOnFailure() const { return m_loadFromCacheOnFailure; }
    void setLoadFromCacheOnFailure(bool load) { m_loadFromCacheOnFailure = load; }
    // A reply that carries account data: never stored in, nor answered from, the response cache.
    bool isPrivateReply() const { return m_privateReply; }
    void setPrivateReply(bool privateReply) { m_privateReply = privateReply; }

private:
    QPointer<QObject> m_privateDelegate;
    QString m_requestIdentification;
    QString m_senderUniqueID;
    bool m_hideHUD = false;
    bool m_hasStarted = false;
    QDateTime m_fireDate;
    QElapsedTimer m_queuedTime;
    bool m_preventDiagnosticInfo = false;
    bool m_logToConsole = false;
    bool m_loadFromCacheOnFailure = false;
    bool m_privateReply = false;
};
