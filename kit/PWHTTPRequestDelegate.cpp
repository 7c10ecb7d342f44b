/*
 * Gives every callback an empty body, so a class that inherits the interface overrides just the
 * ones it needs.
 */
#include "kit/PWHTTPRequestDelegate.h"

PWHTTPRequestDelegate::~PWHTTPRequestDelegate() = default;

void PWHTTPRequestDelegate::pwRequestStarted(PWHTTPRequest *) {}

void PWHTTPRequestDelegate::pwRequestFinished(PWHTTPRequest *) {}

void PWHTTPRequestDelegate::pwRequestFailed(PWHTTPRequest *) {}

void PWHTTPRequestDelegate::pwRequest(PWHTTPRequest *, const QByteArray &) {}

void PWHTTPRequestDelegate::pwRequestRedirected(PWHTTPRequest *) {}
