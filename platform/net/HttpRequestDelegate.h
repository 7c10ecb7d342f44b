#pragma once

class HttpRequest;

// What a request tells its delegate, on the main thread. Every operation is optional. The delegate
// is a QObject that also derives from this interface; a request holds it without owning it.
class HttpRequestDelegate
{
public:
    virtual ~HttpRequestDelegate();

    // The transfer has begun.
    virtual void requestStarted(HttpRequest *request);
    // An HTTP response arrived, whatever its status code.
    virtual void requestFinished(HttpRequest *request);
    // No (complete) HTTP response arrived.
    virtual void requestFailed(HttpRequest *request);
    // The server redirected the request and the client follows.
    virtual void requestRedirected(HttpRequest *request);

protected:
    HttpRequestDelegate() = default;
    HttpRequestDelegate(const HttpRequestDelegate &) = default;
    HttpRequestDelegate &operator=(const HttpRequestDelegate &) = default;
};
