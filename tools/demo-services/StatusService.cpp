/*
 * Answers broadcast requests with canned replies chosen by scenario names in the address, so a
 * client picks its test case by its base address alone. Both broadcast routes take both names and
 * each uses its own: the visual one the first, the text one the second. The visual replies link to
 * pictures that the "/vbc/" route serves or, for some scenarios, spoils. No state is kept between
 * requests.
 */
#include "tools/demo-services/StatusService.h"

#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/MicroblogService.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
using Status = QHttpServerResponder::StatusCode;

QHttpServerResponse json(const QJsonObject &object)
{
    return QHttpServerResponse("application/json", QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A chain of exact, case-sensitive comparisons; "none" and unknown names fall through to the last
// reply, which shows nothing. "forge" yields the picture address "/vbc/forge.png" and a delay of
// 1, "lantern" the same form with a delay of 0.
QHttpServerResponse visualReply(const DemoServices &services, const QString &scenario)
{
    // Read on each request, so the links carry the address the services have at that moment.
    const QString base = services.baseUrl().toString();
    const QString store = base + "/store/app/stoneholm-lorebook";
    if (scenario == QLatin1String("lantern") || scenario == QLatin1String("forge"))
        return json({{"will_show", true},
                     {"image_url", base + "/vbc/" + scenario + ".png"},
                     {"delay_until_open", scenario == QLatin1String("forge") ? 1 : 0},
                     {"open_url", store},
                     {"will_cancel_text_bc", false},
                     {"show_santa", false},
                     {"santa_uri", ""}});
    // Both replies are well formed, and the trouble comes with the picture: "/vbc/notimage" sends
    // text labelled as PNG, and "/vbc/missing" gets a 404 as long as the resources hold no file of
    // that name.
    if (scenario == QLatin1String("notimage") || scenario == QLatin1String("missing"))
        return json({{"will_show", true}, {"image_url", base + "/vbc/" + scenario}, {"open_url", store}});
    if (scenario == QLatin1String("notjson"))
        return QHttpServerResponse("text/html", "<html><body>Down for maintenance</body></html>");
    // Valid JSON under the usual keys, but with a string, a number or a boolean where the other
    // replies have another type.
    if (scenario == QLatin1String("wrongtypes"))
        return json({{"will_show", "yes"}, {"image_url", 7}, {"open_url", true}, {"show_santa", "1"}});
    if (scenario == QLatin1String("error"))
        return QHttpServerResponse("text/html", "<html><body>Internal error</body></html>",
                                   Status::InternalServerError);
    return json({{"will_show", false}, {"will_cancel_text_bc", true}, {"show_santa", false}});
}

QHttpServerResponse textReply(const DemoServices &services, const QString &scenario)
{
    const QString store = services.baseUrl().toString() + "/store/app/stoneholm-lorebook";
    // The full message that several scenarios send, either as it stands or with single keys
    // replaced; insert() overwrites a key that is already there. It is built before the scenario
    // is known, as the error reply sends it too.
    QJsonObject message{{"message_disabled", false},
                        {"show_frequency", 1},
                        {"show_to_pro", true},
                        {"message_title", "Forge Night"},
                        {"message_body", "The deep forges open this weekend: new recipes for every smith."},
                        {"message_ok", "Show me"},
                        {"message_cancel", "Later"},
                        {"message_ok_action", store},
                        {"message_cancel_action", ""},
                        {"hide_cancel", false},
                        {"feedback_badge", "2"},
                        {"show_santa", false},
                        {"santa_uri", ""},
                        {"pk_1", ""},
                        {"pk_2", ""}};
    if (scenario == QLatin1String("message"))
        return json(message);
    if (scenario == QLatin1String("okonly")) {
        message.insert("hide_cancel", true);
        return json(message);
    }
    // Both empty the OK action. They differ in hide_cancel, which stays false for "cancelonly" and
    // turns true for "nobuttons".
    if (scenario == QLatin1String("cancelonly") || scenario == QLatin1String("nobuttons")) {
        message.insert("message_ok_action", "");
        message.insert("hide_cancel", scenario == QLatin1String("nobuttons"));
        return json(message);
    }
    // Carries the badge alone, with no message keys at all, not even message_disabled.
    if (scenario == QLatin1String("badge"))
        return json({{"feedback_badge", "5"}});
    if (scenario == QLatin1String("keys"))
        // The microblog's second consumer pair, in Base64.
        return json(
            {{"feedback_badge", "1"},
             {"pk_1", QString::fromLatin1(MicroblogService::broadcastConsumerKey().toUtf8().toBase64())},
             {"pk_2", QString::fromLatin1(MicroblogService::broadcastConsumerSecret().toUtf8().toBase64())}});
    if (scenario == QLatin1String("notjson"))
        return QHttpServerResponse("text/plain", "not json");
    if (scenario == QLatin1String("error"))
        // A whole message, but with a server error: it must not count.
        return QHttpServerResponse("application/json", QJsonDocument(message).toJson(),
                                   Status::InternalServerError);
    // Reached for "off" and for unknown names. The badge is still sent with the message disabled,
    // and its 9 differs from the 2, 5 and 1 of the other replies, so it shows which one was read.
    return json({{"message_disabled", true}, {"feedback_badge", "9"}});
}

// The name includes its extension, as "lantern.png".
QHttpServerResponse picture(const QString &name)
{
    // Decided before the resources are searched, so a file of this name would not be served.
    if (name == QLatin1String("notimage"))
        return QHttpServerResponse("image/png", "this is not a picture");
    QFile file(":/pictures/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(Status::NotFound);
    return QHttpServerResponse("image/png", file.readAll());
}
} // namespace

void StatusService::install(DemoServices &services)
{
    // Under "/broadcasts/forge/okonly/" this route answers for "forge" and the next one for
    // "okonly". Both handlers hold the services by reference, so the services must outlive them.
    services.route<QString, QString>(
        "/broadcasts/<arg>/<arg>/visualbroadcast.php",
        [&services](const QString &visual, const QString &, const QHttpServerRequest &) {
            return visualReply(services, visual);
        });
    services.route<QString, QString>(
        "/broadcasts/<arg>/<arg>/broadcast.php",
        [&services](const QString &, const QString &text, const QHttpServerRequest &) {
            return textReply(services, text);
        });
    services.route<QString>("/vbc/<arg>",
                            [](const QString &name, const QHttpServerRequest &) { return picture(name); });
}
