/*
 * Serves a read-only forum made from the fixed tables below: topics with their categories, pages
 * of threads and pages of messages. Nothing is stored per thread; ids, subjects, authors, texts
 * and message counts are computed from the topic, the thread number and the position, so the same
 * request gives the same answer each time. The list routes check the forum credential first and
 * answer 401 without it. A reader goes from topic id to thread id to messages, with page numbers
 * from 0 and has_more telling whether another page follows.
 */
#include "tools/demo-services/ForumService.h"

#include "tools/demo-services/DemoServices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Category
{
    const char *id;
    const char *name;
};

// The last one has no topics, as a new board would.
const Category categories[] = {
    {"1", "Getting Started"},
    {"2", "Building & Crafting"},
    {"3", "Servers & Multiplayer"},
    {"5", "Events"},
};

struct Topic
{
    const char *id;
    const char *categoryId;
    const char *name;
    const char *description;
    // How many threads threadsReply() makes up for the topic; this number is not sent in the topic
    // list.
    int threads;
};

// Topic 14 sits in a category that is not listed, so no reader shows it.
const Topic topics[] = {
    {"11", "1", "Welcome Hall", "Say hello and tell us how you found Stoneholm", 7},
    {"12", "2", "Crafting Questions", "Recipes, furnaces and brewing, answered by players", 60},
    {"13", "1", "First Nights", "Surviving your first nights in the wilds", 12},
    {"15", "2", "Show Your Builds", "Towers, bridges and halls <b>worth</b> a visit", 31},
    {"16", "3", "Server Adverts", "Looking for players? Post your server here", 9},
    {"17", "3", "Trouble Connecting", "Lag, time-outs and version mismatches", 4},
    {"14", "9", "Moderator Lounge", "Staff only", 2},
};

const char *const subjects[] = {
    "How do I light the basalt forge?", "Best layout for a wheat farm",
    "Lantern recipe not showing",       "Copper wire uses",
    "Where do gloomers spawn?",         "Tips for a first shelter",
    "Glass panes versus blocks",        "Coldiron tools worth it?",
    "Brewing stand keeps burning out",  "My bridge collapsed overnight",
    "Trading with the marsh folk",      "Stairs that face the wrong way",
};

struct User
{
    const char *name;
    const char *mode;
};

const User users[] = {
    {"Wren_Hollow", "0"}, {"BasaltBaron", "1"}, {"MossyQuill", "2"},
    {"Keeper_Ilse", "3"}, {"tinker_jot", "1"},  {"Oddvar", "7"},
};

const char *const texts[] = {
    "Has anyone else had this? I tried everything in the recipe list.",
    "Put the forge on stone, never on planks. Then it lights with one ember and keeps going through the "
    "night without any extra fuel. It took me three burned huts to learn that.",
    "Thanks, that worked first time!",
    "Here is what I do:\n1. Dig two blocks down\n2. Line the walls with rubble\n3. Roof it with slabs\n"
    "4. Keep a lantern by the door",
    "The wiki page says otherwise, but the wiki is a season out of date. In the current version the coldiron "
    "pick mines basalt at twice the speed and lasts about as long as a copper one, so it is well worth the "
    "trip to the northern caves once you have a boat and some food for the way back.",
    "<b>Not bold</b> & not a link: <a href='x'>here</a>",
    "Same here.",
    "Try the marsh folk at dusk; they trade felt for wheat at a much better rate than in the morning.",
};

QJsonObject wrap(const char *model, const QJsonObject &fields)
{
    return {{QString::fromLatin1(model), fields}};
}

QHttpServerResponse json(const QJsonObject &response)
{
    const QJsonObject body{{"data", QJsonObject{{"response", response}}}};
    return QHttpServerResponse("application/json", QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QHttpServerResponse refused()
{
    QHttpServerResponse response("application/json", R"({"error": "unauthorised"})",
                                 QHttpServerResponse::StatusCode::Unauthorized);
    // HTTP asks a 401 answer to name the scheme it wants.
    response.setHeader("WWW-Authenticate", R"(Basic realm="forum")");
    return response;
}

const Topic *findTopic(const QString &id)
{
    for (const Topic &topic : topics)
        if (id == QLatin1String(topic.id))
            return &topic;
    return nullptr;
}

// Threads are numbered by topic: topic 12's threads are 1201, 1202, ...
QString threadId(const Topic &topic, int index)
{
    // The index counts from 0 and the number is padded to two digits: topic 12 gives "1201" for
    // index 0 and "1260" for index 59. A hundredth thread would make the id five digits long.
    return QStringLiteral("%1%2").arg(QLatin1String(topic.id)).arg(index + 1, 2, 10, QLatin1Char('0'));
}

int messageCount(int thread)
{
    // Between 3 and 24 messages, fixed by the thread number: 1201 * 7 = 8407, which leaves 3 when
    // divided by 22, so thread 1201 has 6.
    return 3 + (thread * 7) % 22;
}

QHttpServerResponse topicsReply()
{
    QJsonArray categoryList;
    for (const Category &category : categories)
        categoryList.append(wrap("Category", {{"id", category.id}, {"name", category.name}}));
    QJsonArray topicList;
    for (const Topic &topic : topics)
        topicList.append(wrap("Topic", {{"id", topic.id},
                                        {"name", topic.name},
                                        {"description", topic.description},
                                        {"category_id", topic.categoryId}}));
    return json({{"topics", topicList}, {"categories", categoryList}});
}

QHttpServerResponse threadsReply(const QString &topicId, int page)
{
    const Topic *topic = findTopic(topicId);
    // An unknown topic counts as having no threads, so its page 0 is an empty list with has_more 0
    // rather than an error.
    const int count = topic ? topic->threads : 0;
    QJsonArray threads;
    // Pages hold 25 threads. Topic 12 has 60: page 1 covers indexes 25 to 49, and page 2 stops at
    // 59 because of the qMin().
    for (int i = page * 25; i < qMin(count, (page + 1) * 25); ++i) {
        const QString subject = QString::fromUtf8(subjects[i % std::size(subjects)]);
        threads.append(wrap(
            "Thread",
            {{"id", threadId(*topic, i)},
             {"subject",
              i < int(std::size(subjects)) ? subject : QStringLiteral("%1 (%2)").arg(subject).arg(i + 1)}}));
    }
    return json({{"threads", threads}, {"has_more", (page + 1) * 25 < count ? 1 : 0}});
}

QHttpServerResponse messagesReply(int thread, int page)
{
    const int count = messageCount(thread);
    const int per = ForumService::MessagesPerPage;
    QJsonArray messages;
    for (int i = page * per; i < qMin(count, (page + 1) * per); ++i) {
        // The author moves on by one per message: thread 1201 starts at 1201 % 6 = 1, BasaltBaron.
        const User &user = users[(thread + i) % std::size(users)];
        // The text moves on by three places per message; as 3 and 8 share no factor, all eight
        // texts appear before one repeats. Ids are thread * 100 + i, which cannot run into the
        // next thread's ids, as a thread has at most 24 messages.
        messages.append(
            QJsonObject{{"Message", QJsonObject{{"id", QString::number(thread * 100 + i)},
                                                {"message", texts[(thread + i * 3) % std::size(texts)]}}},
                        {"User", QJsonObject{{"username", user.name}, {"membership_mode", user.mode}}}});
    }
    return json({{"messages", messages}, {"has_more", (page + 1) * per < count ? 1 : 0}});
}

QHttpServerResponse avatar()
{
    QFile file(QStringLiteral(":/demo-pictures/avatar.png"));
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    return QHttpServerResponse("image/png", file.readAll());
}

} // namespace

bool ForumService::authorised(const QHttpServerRequest &request)
{
    const QByteArray expected = "Basic " + (username() + ':' + password()).toUtf8().toBase64();
    for (const auto &header : request.headers())
        if (header.first.compare("Authorization", Qt::CaseInsensitive) == 0)
            return header.second == expected;
    return false;
}

QString ForumService::username()
{
    return QStringLiteral("demo-reader");
}

QString ForumService::password()
{
    return QStringLiteral("ember-and-moss");
}

void ForumService::install(DemoServices &services)
{
    // Registers the compiled-in pictures that avatar() reads; without it they may be missing when
    // the resource comes from a static library.
    Q_INIT_RESOURCE(DemoPictures);
    services.route<>("/forum/topics.json", [](const QHttpServerRequest &request) {
        return ForumService::authorised(request) ? topicsReply() : refused();
    });
    // The 25 in the path is the page size built into threadsReply(); the two must change together.
    // A page that is not a number becomes 0 through toInt().
    services.route<QString, QString>(
        "/forum/threads/index/<arg>/25/<arg>.json",
        [](const QString &topic, const QString &page, const QHttpServerRequest &request) {
            return ForumService::authorised(request) ? threadsReply(topic, page.toInt()) : refused();
        });
    services.route<QString, QString>(
        "/forum/messages/index/<arg>/1/<arg>.json",
        [](const QString &thread, const QString &page, const QHttpServerRequest &request) {
            return ForumService::authorised(request) ? messagesReply(thread.toInt(), page.toInt())
                                                     : refused();
        });
    // No credential is asked for here, unlike the three JSON routes.
    services.route<>("/forum/img/avatar.png", [](const QHttpServerRequest &) { return avatar(); });
}
