/*
 * Builds the requests that screens send: each gets a fresh UUID when constructed, and markQueued
 * stamps it with a wall-clock date and starts its monotonic timer.
 */
#include "kit/PWHTTPRequest.h"

#include "platform/foundation/Device.h"

PWHTTPRequest::PWHTTPRequest(const QUrl &url, QObject *parent)
    : FormDataRequest(url, parent), m_requestIdentification(createUUID())
{
}

PWHTTPRequest::PWHTTPRequest(const QString &urlText, QObject *parent) : PWHTTPRequest(QUrl(), parent)
{
    // Strict parsing rejects malformed text instead of repairing it.
    const QUrl url(urlText, QUrl::StrictMode);
    if (url.isValid())
        setUrl(url);
}

PWHTTPRequest *PWHTTPRequest::newWithURL(const QUrl &url)
{
    return new PWHTTPRequest(url);
}

PWHTTPRequest *PWHTTPRequest::newWithString(const QString &urlText)
{
    return new PWHTTPRequest(urlText);
}

QString PWHTTPRequest::createUUID()
{
    return Device::createUUID();
}

void PWHTTPRequest::markQueued()
{
    m_fireDate = QDateTime::currentDateTime();
    m_queuedTime.start();
}
