/*
 * Serves the forum's login and registration over a small in-memory account list. Each request
 * first passes the forum credential check, then the reply mode a test may have set, and only then
 * reaches login() or registration(). Both routes share one list, so an account that has just been
 * registered can log in; the list is made anew by each install() and goes with the routes.
 */
#include "tools/demo-services/ForumAccountService.h"

#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/ForumService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <memory>

namespace {
// The reply mode is kept as a dynamic property on the services object, since this class has no
// instances.
constexpr const char *replyProperty = "forumAccountReply";

struct Account
{
    QString id;
    QString username;
    QString emailAddress;
    QString password;
};

struct Accounts
{
    QList<Account> list{
        {"501", "Pebblewright", "pebble@stoneholm.org", "quarry-lantern-7"},
        {"502", "Mossdelver", "moss@stoneholm.org", "deepcave-moss-22"},
        {"503", "Emberquill", "ember@stoneholm.org", "ember-anvil-9"},
    };
    // The first id after the built-in ones; registration() advances it.
    int nextId = 504;
};

QString field(const QHttpServerRequest &request, const QString &key)
{
    // A missing field gives an empty string. Percent codes are decoded, but QUrlQuery keeps a plus
    // sign as a plus and does not turn it into a space.
    return QUrlQuery(QString::fromUtf8(request.body())).queryItemValue(key, QUrl::FullyDecoded);
}

QHttpServerResponse json(const QString &root, const QJsonObject &content)
{
    return QHttpServerResponse("application/json",
                               QJsonDocument(QJsonObject{{"data", QJsonObject{{root, content}}}}).toJson());
}

QJsonObject user(const Account &account)
{
    return {{"User", QJsonObject{{"id", account.id},
                                 {"username", account.username},
                                 {"email_address", account.emailAddress}}}};
}

QHttpServerResponse errorPage()
{
    return QHttpServerResponse("text/html", "<html><body><h1>500 Internal Server Error</h1></body></html>",
                               QHttpServerResponder::StatusCode::InternalServerError);
}

QHttpServerResponse login(const Accounts &accounts, const QHttpServerRequest &request)
{
    const QString email = field(request, "email_address");
    for (const Account &account : accounts.list) {
        // The address is compared without regard to case, the password below exactly. The first
        // matching account decides, so a wrong password ends the search.
        if (account.emailAddress.compare(email, Qt::CaseInsensitive) != 0)
            continue;
        if (account.password != field(request, "password"))
            return json("response", {{"status", "failure"}, {"message", "Wrong password for this account."}});
        return json("response", {{"status", "success"}, {"entity", user(account)}});
    }
    return json("response", {{"status", "failure"}, {"message", "No account uses this e-mail address."}});
}

QHttpServerResponse registration(Accounts &accounts, const QHttpServerRequest &request)
{
    // The account takes the next id provisionally; the number is used up only after both duplicate
    // checks pass, so a refused registration leaves no gap. The first success gets "504", the next
    // "505".
    const Account account{QString::number(accounts.nextId), field(request, "username"),
                          field(request, "email_address"), field(request, "password")};
    for (const Account &existing : accounts.list) {
        if (existing.username.compare(account.username, Qt::CaseInsensitive) == 0)
            return json("user", {{"status", "failure"}, {"message", "This user name is already taken."}});
        if (existing.emailAddress.compare(account.emailAddress, Qt::CaseInsensitive) == 0)
            return json("user",
                        {{"status", "failure"}, {"message", "This e-mail address is already registered."}});
    }
    ++accounts.nextId;
    accounts.list.append(account);
    return json("user", {{"status", "success"}, {"id", account.id}, {"entity", user(account)}});
}
} // namespace

void ForumAccountService::setReply(DemoServices &services, Reply reply)
{
    services.setProperty(replyProperty, int(reply));
}

void ForumAccountService::install(DemoServices &services)
{
    auto accounts = std::make_shared<Accounts>();
    DemoServices *owner = &services;
    const auto answer = [owner](const QString &root, const QHttpServerRequest &request, auto normal) {
        // Comes before the reply mode, so a request without the credential gets 401 even when an
        // error page is set.
        if (!ForumService::authorised(request))
            return QHttpServerResponse("application/json", R"({"error": "unauthorised"})",
                                       QHttpServerResponder::StatusCode::Unauthorized);
        // A property that was never set reads as 0, which is Reply::Normal.
        switch (Reply(owner->property(replyProperty).toInt())) {
        case Reply::ServerError:
            return errorPage();
        case Reply::WrongShape:
            // Claims success with status 200, but the User object is empty.
            return json(root, {{"status", "success"}, {"entity", QJsonObject{{"User", QJsonObject{}}}}});
        case Reply::Normal:
            break;
        }
        return normal();
    };
    services.route<>("/forum/users/login.json", [accounts, answer](const QHttpServerRequest &request) {
        return answer("response", request, [&] { return login(*accounts, request); });
    });
    services.route<>("/forum/users/add.json", [accounts, answer](const QHttpServerRequest &request) {
        return answer("user", request, [&] { return registration(*accounts, request); });
    });
}
