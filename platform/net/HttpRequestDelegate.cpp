/*
 * Supplies do-nothing defaults for the notifications, so a delegate overrides just the ones it
 * acts on.
 */
#include "platform/net/HttpRequestDelegate.h"

HttpRequestDelegate::~HttpRequestDelegate() = default;

void HttpRequestDelegate::requestStarted(HttpRequest *) {}

void HttpRequestDelegate::requestFinished(HttpRequest *) {}

void HttpRequestDelegate::requestFailed(HttpRequest *) {}

void HttpRequestDelegate::requestRedirected(HttpRequest *) {}
