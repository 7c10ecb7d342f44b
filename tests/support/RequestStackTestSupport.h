#pragma once

#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "platform/net/HttpRequest.h"

#include <QTcpServer>

// Helpers for tests that send through the shared request stack.
namespace RequestStackTestSupport {

// Probes come quickly; sweeps only where a test is about them.
inline void quieten()
{
    PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
    stack.setProbeInterval(50);
    stack.setSweepDelay(600000);
    stack.setSweepAge(600000);
}

// Empties the stack and stops probing; wait for runningProbes() to reach 0 after it.
inline void drain()
{
    PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
    stack.stopReachabilityTimerIfPossible();
    for (PWHTTPRequest *request : stack.requests())
        stack.removeRequestWithID(request->requestIdentification());
}

// The stack's own reachability probes still waiting or in flight.
inline int runningProbes()
{
    int count = 0;
    for (HttpRequest *probe : PWHTTPRequestStack::sharedPWHTTPRequestStack().findChildren<HttpRequest *>())
        if (!qobject_cast<PWHTTPRequest *>(probe) && (probe->state() == HttpRequest::State::Waiting ||
                                                      probe->state() == HttpRequest::State::Executing))
            ++count;
    return count;
}

// A loopback address where nothing listens, so a request there fails without an answer.
inline QString deadAddress()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace RequestStackTestSupport
