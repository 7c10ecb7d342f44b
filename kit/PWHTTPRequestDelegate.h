#pragma once

#include <QByteArray>

class PWHTTPRequest;

// The request road's own delegate interface. Screens and the request stack declare it; nothing in
// the program sends these operations, so every one is optional.
class PWHTTPRequestDelegate
{
public:
    virtual ~PWHTTPRequestDelegate();

    virtual void pwRequestStarted(PWHTTPRequest *request);
    virtual void pwRequestFinished(PWHTTPRequest *request);
    virtual void pwRequestFailed(PWHTTPRequest *request);
    virtual void pwRequest(PWHTTPRequest *request, const QByteArray &didReceiveData);
    virtual void pwRequestRedirected(PWHTTPRequest *request);

protected:
    PWHTTPRequestDelegate() = default;
    PWHTTPRequestDelegate(const PWHTTPRequestDelegate &) = default;
    PWHTTPRequestDelegate &operator=(const PWHTTPRequestDelegate &) = default;
};
