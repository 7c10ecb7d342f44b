/*
 * Runs the server side of an OAuth 1.0 login from memory. A request token is issued against the
 * consumer secret, the authorize page hands its verifier to the callback, the exchange trades both
 * for an access token, and a status post is checked with that access token's secret. The handlers
 * share one State, so the steps must come in that order within one run. A signed request is
 * checked by recomputing its HMAC-SHA1 signature from the URL, the header and the body.
 */
#include "tools/demo-services/MicroblogService.h"

#include "tools/demo-services/DemoServices.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOAuth1Signature>
#include <QRegularExpression>
#include <QUrlQuery>

#include <memory>

namespace {
using Status = QHttpServerResponder::StatusCode;

// One record serves both token kinds; an access token leaves callback and verifier empty. A
// default-made Token has an empty consumer, which the signed steps take as the sign of an unknown
// token.
struct Token
{
    QString secret;
    QString consumer;
    QString callback;
    QString verifier;
};

// What the handlers remember between requests, both maps keyed by the token name. The counter is
// shared by request tokens, access tokens and statuses, so a first login gives rt-1 and at-2, and
// the post after it gets id 3.
struct State
{
    QHash<QString, Token> requestTokens;
    QHash<QString, Token> accessTokens;
    int issued = 0;
};

// Secrets by consumer key. A lookup with an unknown key gives an empty secret, so the key is
// tested with contains() or taken from a stored token first.
QHash<QString, QString> consumers()
{
    return {{MicroblogService::appConsumerKey(), MicroblogService::appConsumerSecret()},
            {MicroblogService::broadcastConsumerKey(), MicroblogService::broadcastConsumerSecret()}};
}

// The oauth_* values of the Authorization header, decoded.
QMultiMap<QString, QVariant> oauthParameters(const QHttpServerRequest &request)
{
    QMultiMap<QString, QVariant> parameters;
    QByteArray header;
    for (const auto &h : request.headers())
        if (h.first.compare("Authorization", Qt::CaseInsensitive) == 0)
            header = h.second;
    // Without an OAuth header the map stays empty, which leaves no signature and makes verified()
    // fail.
    if (!header.startsWith("OAuth "))
        return parameters;
    static const QRegularExpression pair(QStringLiteral("([A-Za-z_]+)=\"([^\"]*)\""));
    auto it = pair.globalMatch(QString::fromUtf8(header.mid(6)));
    while (it.hasNext()) {
        const auto match = it.next();
        parameters.insert(match.captured(1), QUrl::fromPercentEncoding(match.captured(2).toUtf8()));
    }
    return parameters;
}

// The request's signature checked against the secrets; the parameters are handed back.
bool verified(const QHttpServerRequest &request, const QString &consumerSecret, const QString &tokenSecret,
              QMultiMap<QString, QVariant> *oauth)
{
    *oauth = oauthParameters(request);
    // The signature cannot cover itself, so it is taken out before the query and body parameters
    // join the signed set.
    const QString signature = oauth->value(QStringLiteral("oauth_signature")).toString();
    QMultiMap<QString, QVariant> signed_ = *oauth;
    signed_.remove(QStringLiteral("oauth_signature"));
    for (const auto &item : QUrlQuery(request.url()).queryItems(QUrl::FullyDecoded))
        signed_.insert(item.first, item.second);
    // A form body writes a space as "+", which QUrlQuery leaves alone. Replacing it before the
    // decoding keeps a real plus, sent as "%2B", intact.
    for (const auto &item :
         QUrlQuery(QString::fromUtf8(request.body()).replace('+', ' ')).queryItems(QUrl::FullyDecoded))
        signed_.insert(item.first, item.second);
    // The query is already in the signed parameters, so the base address must come without it or
    // it would count twice.
    const QUrl base = request.url().adjusted(QUrl::RemoveQuery);
    const auto method = request.method() == QHttpServerRequest::Method::Get
                            ? QOAuth1Signature::HttpRequestMethod::Get
                            : QOAuth1Signature::HttpRequestMethod::Post;
    QOAuth1Signature expected(base, consumerSecret, tokenSecret, method, signed_);
    // hmacSha1() gives raw bytes and the header carries Base64, so the two are compared as Base64
    // text.
    return !signature.isEmpty() && QString::fromLatin1(expected.hmacSha1().toBase64()) == signature;
}

QHttpServerResponse refused()
{
    return QHttpServerResponse("text/plain", "Invalid signature", Status::Unauthorized);
}

QHttpServerResponse form(const QList<QPair<QString, QString>> &items)
{
    // Values are encoded before they are added, so that "&" or "=" in one cannot split the pair:
    // "a&b" goes out as "a%26b".
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromUtf8(QUrl::toPercentEncoding(item.second)));
    return QHttpServerResponse("application/x-www-form-urlencoded",
                               query.toString(QUrl::FullyEncoded).toUtf8());
}
} // namespace

void MicroblogService::install(DemoServices &services)
{
    auto state = std::make_shared<State>();
    services.route<>("/microblog/oauth/request_token", [state](const QHttpServerRequest &request) {
        const QString consumer = oauthParameters(request).value("oauth_consumer_key").toString();
        QMultiMap<QString, QVariant> oauth;
        // No token exists yet, so the signature is made with an empty token secret.
        if (!consumers().contains(consumer) ||
            !verified(request, consumers().value(consumer), QString(), &oauth))
            return refused();
        const int n = ++state->issued;
        const QString token = QStringLiteral("rt-%1").arg(n);
        state->requestTokens.insert(token, {QStringLiteral("rs-%1").arg(n), consumer,
                                            oauth.value("oauth_callback").toString(),
                                            QStringLiteral("v-%1").arg(n)});
        return form({{"oauth_token", token},
                     {"oauth_token_secret", state->requestTokens.value(token).secret},
                     {"oauth_callback_confirmed", "true"}});
    });
    services.route<>("/microblog/oauth/authorize", [state](const QHttpServerRequest &request) {
        const QString token = QUrlQuery(request.url()).queryItemValue("oauth_token");
        if (!state->requestTokens.contains(token))
            return QHttpServerResponse("text/plain", "Unknown request token", Status::NotFound);
        const Token pending = state->requestTokens.value(token);
        QUrl allow(pending.callback);
        // Allow keeps the callback's own query: one ending in "?a=1" becomes
        // "?a=1&oauth_token=rt-1&oauth_verifier=v-1". Deny replaces that query with "denied=rt-1".
        QUrlQuery query(allow);
        query.addQueryItem("oauth_token", token);
        query.addQueryItem("oauth_verifier", pending.verifier);
        allow.setQuery(query);
        QUrl deny(pending.callback);
        deny.setQuery("denied=" + token);
        const QString page =
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Microblog</title>"
                           "<style>body{font:15px sans-serif;margin:0;background:#f4f1ec;color:#2e211d}"
                           "h1{font-size:18px;background:#3a6ea5;color:#fff;margin:0;padding:12px}"
                           "p{margin:14px}a{display:inline-block;margin:0 14px;padding:8px 18px;"
                           "border-radius:6px;background:#3a6ea5;color:#fff;text-decoration:none}"
                           "a#deny{background:#999}</style></head><body><h1>Microblog</h1>"
                           "<p>Stoneholm Lorebook would like to post to your microblog.</p>"
                           "<a id=\"allow\" href=\"%1\">Allow</a><a id=\"deny\" href=\"%2\">Deny</a>"
                           "</body></html>")
                .arg(allow.toString(QUrl::FullyEncoded), deny.toString(QUrl::FullyEncoded));
        return QHttpServerResponse("text/html; charset=utf-8", page.toUtf8());
    });
    services.route<>("/microblog/oauth/access_token", [state](const QHttpServerRequest &request) {
        const QString token = oauthParameters(request).value("oauth_token").toString();
        // value() copies the token, so pending stays usable after the removal below. That removal
        // lets a request token be exchanged once, while a refused try leaves it in place.
        const Token pending = state->requestTokens.value(token);
        QMultiMap<QString, QVariant> oauth;
        if (pending.consumer.isEmpty() ||
            !verified(request, consumers().value(pending.consumer), pending.secret, &oauth) ||
            oauth.value("oauth_verifier").toString() != pending.verifier)
            return refused();
        state->requestTokens.remove(token);
        const int n = ++state->issued;
        const QString access = QStringLiteral("at-%1").arg(n);
        state->accessTokens.insert(access, {QStringLiteral("as-%1").arg(n), pending.consumer, {}, {}});
        return form(
            {{"oauth_token", access}, {"oauth_token_secret", state->accessTokens.value(access).secret}});
    });
    services.route<>("/microblog/statuses/update.json", [state](const QHttpServerRequest &request) {
        const QString token = oauthParameters(request).value("oauth_token").toString();
        const Token access = state->accessTokens.value(token);
        QMultiMap<QString, QVariant> oauth;
        if (access.consumer.isEmpty() ||
            !verified(request, consumers().value(access.consumer), access.secret, &oauth))
            return refused();
        // The text is decoded the same way as in verified(), so the reply echoes what was signed.
        const QString status = QUrlQuery(QString::fromUtf8(request.body()).replace('+', ' '))
                                   .queryItemValue("status", QUrl::FullyDecoded);
        return QHttpServerResponse(QJsonObject{{"id", ++state->issued}, {"text", status}});
    });
    services.route<>("/microblog/callback", [](const QHttpServerRequest &) {
        return QHttpServerResponse("text/plain", "You can close this page.");
    });
}
