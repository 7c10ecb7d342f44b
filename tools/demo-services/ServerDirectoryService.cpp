/*
 * Runs a server directory held in memory, filled once with generated records and then listed,
 * looked up, rated and extended by requests. The handlers share one Directory, so a new server or
 * vote shows in the next list and is gone when the process ends. The four JSON routes check the
 * login before they touch it. The stored JSON objects are also what is sent, except for
 * "server_type", which serves the list filter and is stripped on the way out.
 */
#include "tools/demo-services/ServerDirectoryService.h"

#include "tools/demo-services/DemoServices.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <cmath>
#include <memory>

namespace {

// Servers are kept in the order they were added, and the list pages build on that order.
struct Directory
{
    QList<QJsonObject> servers;
    // Server id to (device id to stars).
    QHash<QString, QHash<QString, int>> ratings;
    // Grows with each server made, so ids stay unique: the first one added by a request gets 81,
    // after the 80 generated ones.
    int nextId = 1;
};

// Ten first and eight second words give exactly the 80 names that ServerCount needs; with fewer,
// makeDirectory() would read past the end of its name list.
const char *const FirstWords[] = {"Basalt", "Ember",    "Copperleaf", "Frostmere", "Gloomwood",
                                  "Hearth", "Ironbark", "Lantern",    "Mossy",     "Quarry"};
const char *const SecondWords[] = {"Hollow", "Reach", "Keep", "Falls", "Forge", "Vale", "Spire", "Isles"};

// Drops blanks, signs and markup so that the name fits into a host: "<Deep> & Dark" becomes
// "deepdark".
QString slugOf(const QString &name)
{
    QString slug;
    for (const QChar c : name.toLower())
        if (c.isLetterOrNumber())
            slug.append(c);
    return slug;
}

// Derives the fields from the id by remainders, so apart from the check time every start gives the
// same records. Id 8, for example, is premium (8 % 7 is 1) with payment, whitelisted, on port
// 41728, with picture server_09.png, an uptime of 99.6 and a rating of 2.
QJsonObject makeServer(int id, const QString &name, qint64 now)
{
    const bool premium = id % 7 == 1;
    const bool whitelist = id % 4 == 0;
    // Id, port and uptime are strings, while the rating is a number. Every sixth port is "-1",
    // every fifth picture "not_set", and ids ending in 7 have an empty check time, so a client
    // meets these values too.
    QJsonObject server{
        {"id", QString::number(id)},
        {"name", name},
        {"host", QStringLiteral("play.%1.example").arg(slugOf(name))},
        {"port", id % 6 == 0 ? QStringLiteral("-1") : QString::number(41720 + id % 9)},
        {"image_file", id % 5 == 0
                           ? QStringLiteral("not_set")
                           : QStringLiteral("server_%1.png").arg(id % 12 + 1, 2, 10, QLatin1Char('0'))},
        {"is_premium", premium},
        {"has_payment", premium && id % 2 == 0},
        {"whitelist_on", whitelist ? QStringLiteral("1") : QStringLiteral("0")},
        {"has_whitelist", whitelist},
        {"last_checked_epoch", id % 10 == 7 ? QString() : QString::number(now - id * 317)},
        {"uptime_percent", QString::number(90 + (id * 37 % 100) / 10.0, 'f', 1)},
        {"rating", id * 7 % 6},
        {"has_rights", id % 3 == 0},
        {"has_mods", id % 7 == 0},
        // Which list the server stands in: "1" submitted by players, "0" found by the directory.
        {"server_type", id % 9 < 4 ? QStringLiteral("1") : QStringLiteral("0")},
    };
    return server;
}

std::shared_ptr<Directory> makeDirectory()
{
    auto directory = std::make_shared<Directory>();
    // Read once, so check times stay fixed while the process runs: id 8 was last checked 8 * 317 =
    // 2536 seconds before the start.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringList names;
    // The first word changes fastest, so index 12 is "Copperleaf Reach" until it is replaced
    // below. The server's id is the index plus one.
    for (const char *second : SecondWords)
        for (const char *first : FirstWords)
            names.append(QStringLiteral("%1 %2").arg(QLatin1String(first), QLatin1String(second)));
    // Names as players type them: an escaped apostrophe and markup-like text, shown as typed.
    names[3] = QStringLiteral("Miner\\'s Rest");
    names[12] = QStringLiteral("<Deep> & Dark");
    names[25] = QStringLiteral("The \\\"Old\\\" Mill");
    for (int i = 0; i < ServerDirectoryService::ServerCount; ++i)
        directory->servers.append(makeServer(directory->nextId++, names.at(i), now));
    return directory;
}

QHttpServerResponse json(const QJsonObject &data,
                         QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok)
{
    return QHttpServerResponse("application/json",
                               QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact),
                               status);
}

QHttpServerResponse status(QHttpServerResponder::StatusCode code)
{
    return QHttpServerResponse(code);
}

// Header names match in any case, as in HTTP, but the value must equal the expected text exactly.
// The first Authorization header decides; without one the answer is false.
bool authorised(const QHttpServerRequest &request)
{
    const QByteArray expected =
        "Basic " +
        (ServerDirectoryService::Username + u':' + ServerDirectoryService::Password).toUtf8().toBase64();
    for (const auto &header : request.headers())
        if (header.first.compare("Authorization", Qt::CaseInsensitive) == 0)
            return header.second == expected;
    return false;
}

// A URL-encoded form body; "+" stands for a blank.
QUrlQuery formFields(const QHttpServerRequest &request)
{
    QByteArray body = request.body();
    // This has to come before the parsing, as QUrlQuery leaves "+" alone. An encoded plus is still
    // "%2B" here and so survives: "a+b%2Bc" is read as "a b+c".
    body.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(body));
}

// A key that the form lacks gives an empty string, which the callers treat like an empty value.
QString field(const QUrlQuery &form, const QString &key)
{
    return form.queryItemValue(key, QUrl::FullyDecoded);
}

// The last path segment may carry its extension, as "12.json"; a text without the suffix comes
// back unchanged.
QString withoutSuffix(QString text, const QString &suffix)
{
    if (text.endsWith(suffix))
        text.chop(suffix.size());
    return text;
}

// The record as the directory sends it: without the list it stands in.
QJsonObject published(QJsonObject server)
{
    // The parameter is a copy, so the stored record keeps the key that listPage() filters by.
    server.remove("server_type");
    return server;
}

// The result points into the list itself, so use it before a server is appended. Null for an
// unknown id.
const QJsonObject *findServer(const Directory &directory, const QString &id)
{
    for (const QJsonObject &server : directory.servers)
        if (server.value("id").toString() == id)
            return &server;
    return nullptr;
}

// Filters, then sorts, then cuts out the page, so has_more counts matching servers only. Pages
// start at 0. The submitted list begins with 35 servers: at 25 per page, page 0 sends 25 with
// has_more true, and page 1 the other 10 with has_more false.
QHttpServerResponse listPage(const Directory &directory, const QHttpServerRequest &request)
{
    const QUrlQuery form = formFields(request);
    const QString type = field(form, "server_type");
    const QString term = field(form, "term").trimmed();
    const bool onlyWhitelisted = field(form, "show_whitelist") == QLatin1String("1");
    const int page = qMax(0, field(form, "page").toInt());
    int perPage = field(form, "return").toInt();
    // An absent, non-numeric or out-of-range size falls back to 25.
    if (perPage <= 0 || perPage > 100)
        perPage = 25;

    QList<QJsonObject> matching;
    for (const QJsonObject &server : directory.servers) {
        if (server.value("server_type").toString() != type)
            continue;
        if (!term.isEmpty() && !server.value("name").toString().contains(term, Qt::CaseInsensitive))
            continue;
        if (onlyWhitelisted && server.value("whitelist_on").toString() != QLatin1String("1"))
            continue;
        matching.append(server);
    }
    // Premium servers lead the list, as the directory sells it.
    std::stable_sort(matching.begin(), matching.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // Servers with the same flag count as equal and keep their stored order, so successive
        // pages of an unchanged directory neither repeat nor skip one.
        return a.value("is_premium").toBool() && !b.value("is_premium").toBool();
    });
    QJsonArray servers;
    // Widened before multiplying, as a large page number could overflow an int. A page past the
    // end gives an empty list.
    const qsizetype first = qsizetype(page) * perPage;
    for (qsizetype i = first; i < qMin(first + perPage, matching.size()); ++i)
        servers.append(QJsonObject{{"Server", published(matching.at(i))}});
    const bool hasMore = first + perPage < matching.size();
    return json({{"resp", QJsonObject{{"servers", servers}, {"has_more", hasMore}}}});
}

// Each device has one vote per server, and voting again replaces it. The new rating is the rounded
// mean of the votes alone, so the first vote displaces the generated rating. Votes of 4 and 5
// average 4.5, which is stored as 5.
QHttpServerResponse rate(Directory &directory, const QString &id, const QString &device,
                         const QString &starsText)
{
    // Text that is no number reads as 0 and gets the 400, even when the id is unknown too.
    const int stars = withoutSuffix(starsText, ".json").toInt();
    if (stars < 1 || stars > 5)
        return status(QHttpServerResponder::StatusCode::BadRequest);
    for (QJsonObject &server : directory.servers) {
        if (server.value("id").toString() != id)
            continue;
        // Reached only for a server that exists, so unknown ids leave no entry. The insert below
        // also ensures that the mean never divides by zero.
        QHash<QString, int> &votes = directory.ratings[id];
        votes.insert(device, stars);
        double sum = 0;
        for (const int vote : votes)
            sum += vote;
        server.insert("rating", int(std::lround(sum / votes.size())));
        return json({{"rated", true}});
    }
    return status(QHttpServerResponder::StatusCode::NotFound);
}

QHttpServerResponse addServer(Directory &directory, const QHttpServerRequest &request,
                              ServerDirectoryService::AddServerReply reply)
{
    using Reply = ServerDirectoryService::AddServerReply;
    // This reply and the next return before the form is read, so neither stores a server.
    if (reply == Reply::ServerError)
        return QHttpServerResponse("text/html",
                                   "<html><body><h1>500 Internal Server Error</h1></body></html>",
                                   QHttpServerResponder::StatusCode::InternalServerError);
    if (reply == Reply::NotJSON)
        return QHttpServerResponse("text/plain", "server saved");
    const QUrlQuery form = formFields(request);
    // The directory keeps names without surrounding blanks.
    const QString name =
        reply == Reply::OtherName ? field(form, "name").toUpper() : field(form, "name").trimmed();
    // Trims the name again because the OtherName reply keeps its surrounding blanks. A rejected
    // form uses up no id.
    if (name.trimmed().isEmpty() || field(form, "host").trimmed().isEmpty())
        return json({{"error", "name and host are required"}}, QHttpServerResponder::StatusCode::BadRequest);
    // Anything but a positive number is stored as "-1", as in the generated records.
    const int port = field(form, "port").toInt();
    const bool whitelist = field(form, "has_whitelist") == QLatin1String("1");
    QJsonObject server{
        {"id", QString::number(directory.nextId++)},
        {"name", name},
        {"host", field(form, "host")},
        {"port", port > 0 ? QString::number(port) : QStringLiteral("-1")},
        {"image_file", "not_set"},
        {"is_premium", false},
        {"has_payment", false},
        {"whitelist_on", whitelist ? QStringLiteral("1") : QStringLiteral("0")},
        {"has_whitelist", whitelist},
        {"last_checked_epoch", QString()},
        {"uptime_percent", "0"},
        {"rating", 0},
        {"has_rights", field(form, "has_rights") == QLatin1String("1")},
        {"has_mods", field(form, "has_mods") == QLatin1String("1")},
        {"server_type", "1"},
    };
    directory.servers.append(server);
    return json({{"server", QJsonObject{{"Server", published(server)}}}});
}

// A name with a slash is turned down before the file is opened, so subfolders are not reached.
QHttpServerResponse picture(const QString &name)
{
    QFile file(QStringLiteral(":/server-pictures/") + name);
    if (name.contains(u'/') || !file.open(QIODevice::ReadOnly))
        return status(QHttpServerResponder::StatusCode::NotFound);
    return QHttpServerResponse("image/png", file.readAll());
}

constexpr const char *addServerReplyProperty = "addServerReply";

} // namespace

// The add route reads this property on each request, so a change counts from the next one. While
// it is unset it reads as 0, so StoredName must stay the first enumerator.
void ServerDirectoryService::setAddServerReply(DemoServices &services, AddServerReply reply)
{
    services.setProperty(addServerReplyProperty, int(reply));
}

void ServerDirectoryService::install(DemoServices &services)
{
    std::shared_ptr<Directory> directory = makeDirectory();
    const auto denied = [] { return status(QHttpServerResponder::StatusCode::Unauthorized); };
    services.route<>("/servers/index.json", [directory, denied](const QHttpServerRequest &request) {
        return authorised(request) ? listPage(*directory, request) : denied();
    });
    services.route<QString>(
        "/servers/view/<arg>", [directory, denied](const QString &file, const QHttpServerRequest &request) {
            if (!authorised(request))
                return denied();
            QJsonArray found;
            // An unknown id still answers 200, with an empty "server" array.
            if (const QJsonObject *server = findServer(*directory, withoutSuffix(file, ".json")))
                found.append(published(*server));
            return json({{"server", found}});
        });
    services.route<QString, QString, QString>(
        "/ratings/rate/<arg>/<arg>/<arg>",
        [directory, denied](const QString &id, const QString &device, const QString &stars,
                            const QHttpServerRequest &request) {
            return authorised(request) ? rate(*directory, id, device, stars) : denied();
        });
    // A plain pointer, so the services must outlive the handler that reads the property through
    // it.
    DemoServices *owner = &services;
    services.route<>("/servers/add.json", [directory, denied, owner](const QHttpServerRequest &request) {
        const auto reply = AddServerReply(owner->property(addServerReplyProperty).toInt());
        return authorised(request) ? addServer(*directory, request, reply) : denied();
    });
    services.route<QString>("/img/uploads/<arg>",
                            [](const QString &name, const QHttpServerRequest &) { return picture(name); });
}
