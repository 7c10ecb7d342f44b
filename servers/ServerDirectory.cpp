/*
 * Builds the directory's requests and reads its replies; it keeps no state and leaves the sending
 * to the caller. Each request starts in directoryRequest, which adds the login and a "type" by
 * which the sender can tell the answers apart, and form fields are added afterwards. Reading goes
 * in steps: isAccepted checks the status, readReply turns the body into a map, and readListPage or
 * readServer takes the records out of it.
 */
#include "servers/ServerDirectory.h"

#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/StringValue.h"
#include "platform/net/Base64.h"

namespace {

// The type is a QVariant because the lists and the detail screen use ints and the add-server
// request a string. The numbers have a meaning only for the screen that sent them: 0 is both
// List::Submitted and RatingType.
PWHTTPRequest *directoryRequest(const QString &address, const QVariant &type)
{
    auto *request = PWHTTPRequest::newWithString(address);
    request->addBasicAuthenticationHeader(BundleInfo::setting(QStringLiteral("ServerDirectoryUsername")),
                                          BundleInfo::setting(QStringLiteral("ServerDirectoryPassword")));
    request->setUserInfo({{QStringLiteral("type"), type}});
    return request;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString ServerDirectory::baseAddress()
{
    return BundleInfo::setting(QStringLiteral("ServerDirectoryBaseURL"));
}

QString ServerDirectory::shareBaseAddress()
{
    return BundleInfo::setting(QStringLiteral("ServerShareBaseURL"));
}

QString ServerDirectory::pictureFolder()
{
    return baseAddress() + QStringLiteral("/img/uploads/");
}

QString ServerDirectory::pathSegment(const QString &text)
{
    // Encodes everything but ASCII letters, digits, "-", ".", "_" and "~", so "a/b" becomes
    // "a%2Fb" and stays one segment. The result is pure ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

PWHTTPRequest *ServerDirectory::listRequest(List list, int page, const std::optional<QVariantMap> &search)
{
    auto *request =
        directoryRequest(baseAddress() + QStringLiteral("/servers/index.json?is_app=1"), int(list));
    request->addPostValue(list == List::Submitted ? QStringLiteral("1") : QStringLiteral("0"),
                          QStringLiteral("server_type"));
    request->addPostValue(QString::number(page), QStringLiteral("page"));
    request->addPostValue(QString::number(PageSize), QStringLiteral("return"));
    if (search) {
        // The whitelist filter goes with the Found list only; a search in the Submitted list sends
        // just its term.
        if (list == List::Found)
            request->addPostValue(flagText(KeyPath::number(*search, QStringLiteral("whitelist")) == 1),
                                  QStringLiteral("show_whitelist"));
        request->addPostValue(KeyPath::text(*search, QStringLiteral("term")), QStringLiteral("term"));
    }
    return request;
}

// Joined, not formatted: an encoded segment holds "%" signs that a format would read.
PWHTTPRequest *ServerDirectory::serverRequest(const QString &serverId)
{
    return directoryRequest(baseAddress() + QStringLiteral("/servers/view/") + pathSegment(serverId) +
                                QStringLiteral(".json"),
                            RefreshType);
}

PWHTTPRequest *ServerDirectory::ratingRequest(const QString &serverId, int stars)
{
    // Id "12" with 4 stars gives "/ratings/rate/12/", the encoded device id and "/4.json". The
    // range of stars is not checked here; the detail screen passes 1 to 5.
    return directoryRequest(baseAddress() + QStringLiteral("/ratings/rate/") + pathSegment(serverId) +
                                QLatin1Char('/') + pathSegment(Device::identifier()) + QLatin1Char('/') +
                                QString::number(stars) + QStringLiteral(".json"),
                            RatingType);
}

PWHTTPRequest *ServerDirectory::addServerRequest(const NewServer &server)
{
    auto *request = directoryRequest(baseAddress() + QStringLiteral("/servers/add.json"), SubmitType);
    request->addPostValue(server.name, QStringLiteral("name"));
    request->addPostValue(server.name, QStringLiteral("description"));
    request->addPostValue(server.host, QStringLiteral("host"));
    // Goes through an int and back, so the field carries a plain decimal number whatever was
    // typed.
    request->addPostValue(QString::number(StringValue::intValue(server.port)), QStringLiteral("port"));
    request->addPostValue(server.website.isEmpty() ? QStringLiteral("not_set") : server.website,
                          QStringLiteral("website"));
    request->addPostValue(flagText(server.hasRights), QStringLiteral("has_rights"));
    request->addPostValue(flagText(server.hasMods), QStringLiteral("has_mods"));
    request->addPostValue(flagText(server.hasWhitelist), QStringLiteral("has_whitelist"));
    request->addPostValue(QStringLiteral("not_set"), QStringLiteral("image_file"));
    request->addPostValue(server.emailAddress, QStringLiteral("email_address"));
    request->addPostValue(Device::identifier(), QStringLiteral("udid"));
    return request;
}

bool ServerDirectory::isServerAdded(const HttpRequest *reply, const QString &sentName)
{
    const std::optional<QVariantMap> root = readReply(reply);
    return root && KeyPath::text(*root, QStringLiteral("data/server/Server/name")) == sentName;
}

bool ServerDirectory::isAccepted(const HttpRequest *reply)
{
    // A null reply counts as status 0 and so as refused. Both 200 and 299 are accepted, a redirect
    // such as 302 is not.
    const int status = reply ? reply->responseStatusCode() : 0;
    return status >= 200 && status <= 299;
}

std::optional<QVariantMap> ServerDirectory::readReply(const HttpRequest *reply)
{
    // The status comes before the body, so an error answer that happens to be valid JSON is not
    // taken for data.
    if (!isAccepted(reply))
        return std::nullopt;
    const QVariant root = JSONReader::parse(reply->responseData());
    if (!KeyPath::isOfKind(root, KeyPath::Kind::Dictionary))
        return std::nullopt;
    return root.toMap();
}

ServerDirectory::ListPage ServerDirectory::readListPage(const QVariantMap &reply)
{
    return {KeyPath::array(reply, QStringLiteral("data/resp/servers")),
            KeyPath::number(reply, QStringLiteral("data/resp/has_more")) != 0};
}

std::optional<QVariantMap> ServerDirectory::readServer(const QVariantMap &reply)
{
    const QVariantList found = KeyPath::array(reply, QStringLiteral("data/server"));
    if (found.size() != 1 || !KeyPath::isOfKind(found.first(), KeyPath::Kind::Dictionary))
        return std::nullopt;
    return found.first().toMap();
}

QUrl ServerDirectory::pictureURL(const QVariantMap &record)
{
    // The name is already percent-encoded; strict mode makes a malformed address an invalid QUrl
    // instead of letting Qt repair it into a different one.
    return QUrl(pictureFolder() + pathSegment(KeyPath::text(record, QStringLiteral("image_file"))),
                QUrl::StrictMode);
}

QString ServerDirectory::shareCode(const QString &serverId)
{
    // Id "12" encodes to "MTI=" and becomes "MTI~". None of the new characters is one that a later
    // step replaces, so the three steps cannot disturb each other. The usual URL-safe Base64 swaps
    // "+" and "/" the other way round, so a stock decoder for it does not fit these codes.
    QString code = Base64::encode(serverId.toUtf8());
    code.replace(QLatin1Char('+'), QLatin1Char('_'));
    code.replace(QLatin1Char('/'), QLatin1Char('-'));
    code.replace(QLatin1Char('='), QLatin1Char('~'));
    return code;
}

QUrl ServerDirectory::shareLink(const QString &serverId)
{
    return QUrl(shareBaseAddress() + QStringLiteral("/s/") + shareCode(serverId));
}
