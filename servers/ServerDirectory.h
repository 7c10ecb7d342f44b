#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class HttpRequest;
class PWHTTPRequest;

// The maker's server directory as the Servers tab speaks to it: the four operations (a page of a
// list, one server, a rating, a new server) with their addresses, form fields, "type" and Basic
// login; reading their replies; a server's picture address and share link. Ids, picture names and
// the device id go into addresses as one path segment each, so none of them can change the address.
class ServerDirectory final
{
public:
    ServerDirectory() = delete;

    // The list screen's two directory lists; the value is each list's request "type".
    enum class List { Submitted = 0, Found = 1 };
    static constexpr int PageSize = 25;
    // "type" of the detail screen's requests.
    static constexpr int RatingType = 0;
    static constexpr int RefreshType = 1;
    // "type" of the add-server request.
    static inline const QString SubmitType = QStringLiteral("submit");

    // Settings: scheme and host, without a trailing "/".
    static QString baseAddress();
    static QString shareBaseAddress();
    static QString pictureFolder();

    // New requests (the caller sends them through the request road). The search holds "term"
    // (text, may be absent) and "whitelist" (boolean number) as the search form gives them.
    static PWHTTPRequest *listRequest(List list, int page, const std::optional<QVariantMap> &search);
    static PWHTTPRequest *serverRequest(const QString &serverId);
    static PWHTTPRequest *ratingRequest(const QString &serverId, int stars);

    struct NewServer
    {
        QString name;
        QString host;
        QString port;
        QString website;
        bool hasRights = false;
        bool hasMods = false;
        bool hasWhitelist = false;
        QString emailAddress;
    };
    static PWHTTPRequest *addServerRequest(const NewServer &server);
    // Whether the directory stored the server under exactly the name that was sent.
    static bool isServerAdded(const HttpRequest *reply, const QString &sentName);

    // Whether the directory took the request: a 2xx answer, whatever its body. All a rating needs.
    static bool isAccepted(const HttpRequest *reply);
    // The reply's JSON object, or none when the answer is no 2xx one or no JSON object: such an
    // answer is a failure, not an empty directory.
    static std::optional<QVariantMap> readReply(const HttpRequest *reply);

    struct ListPage
    {
        QVariantList servers; // wrapped records, in display order
        bool hasMore = false;
    };
    static ListPage readListPage(const QVariantMap &reply);
    // The one record of a one-server reply; none unless "data/server" holds exactly one record.
    static std::optional<QVariantMap> readServer(const QVariantMap &reply);

    static QUrl pictureURL(const QVariantMap &record);
    // Base64 of the id's UTF-8 bytes with "+", "/" and "=" turned into "_", "-" and "~".
    static QString shareCode(const QString &serverId);
    static QUrl shareLink(const QString &serverId);

    static QString pathSegment(const QString &text);
};
