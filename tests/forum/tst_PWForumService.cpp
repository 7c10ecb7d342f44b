/*
 * Checks the forum's request building and reply reading without a real forum. Requests are built
 * from overridden settings and inspected without being sent. Only the test of acceptable replies
 * uses the network, running a plain request against a local server and handing it to replyObject
 * once it has ended. The record readers are fed hand-made maps of the same nested shape as a
 * parsed reply, so wrong types and missing keys can be tried directly.
 */
#include "forum/PWForumRecords.h"
#include "forum/PWForumService.h"
#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>
#include <memory>

using Factory = std::function<PWHTTPRequest *()>;
// A type must be known to the meta-type system before it can be a test data column. The macro has
// to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Factory)

namespace {

// Wraps a response in the two outer levels, data and response, that the PWForumRecords readers
// expect to look through.
QVariantMap reply(const QVariantMap &response)
{
    return {{"data", QVariantMap{{"response", response}}}};
}

// The ids are QVariants rather than strings so that a row can pass "7" or 7; the grouping test
// depends on that difference.
QVariantMap topic(const QVariant &id, const QVariant &categoryId, const QString &name = {})
{
    return {{"Topic", QVariantMap{{"id", id}, {"category_id", categoryId}, {"name", name}}}};
}

QVariantMap category(const QVariant &id, const QString &name = {})
{
    return {{"Category", QVariantMap{{"id", id}, {"name", name}}}};
}

QStringList names(const QVariantList &topics)
{
    QStringList found;
    for (const QVariant &entry : topics)
        found << KeyPath::text(entry.toMap(), "Topic/name");
    return found;
}

} // namespace

class tst_PWForumService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    // Runs before each data row, but after the _data function has filled the table. Settings made
    // here are therefore not yet in force while the rows are being written.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // The base ends in a slash, and the expected addresses have just one slash between it and
        // the path.
        BundleInfo::setOverride("ForumBaseURL", "http://forum.test/base/");
        BundleInfo::setOverride("ForumUsername", "reader");
        // The colon and the space are deliberate: the password must go into the credential
        // unchanged. Basic authentication splits at the first colon, so "reader:p:ss word" still
        // reads as user reader with password "p:ss word".
        BundleInfo::setOverride("ForumPassword", "p:ss word");
    }
    void cleanup()
    {
        // The overrides are global, so they are dropped after each row to keep them out of the
        // next one.
        BundleInfo::reset();
        m_env.reset();
    }

    void requestsGoToTheirPathsWithTheCredential_data()
    {
        // The column holds functions instead of finished requests, because requests made here
        // would be built before init() has set the base address and the credential.
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("url");
        QTest::newRow("topics") << Factory([] { return PWForumService::topicsRequest(); })
                                << "http://forum.test/base/topics.json";
        // The thread list puts its first argument first and the page last, with a fixed 25 between
        // them: (12, 2) becomes 12/25/2. The message list does the same with a fixed 1, so (1207,
        // 3) becomes 1207/1/3.
        QTest::newRow("threads page") << Factory([] { return PWForumService::threadsPageRequest(12, 2); })
                                      << "http://forum.test/base/threads/index/12/25/2.json";
        QTest::newRow("first threads page")
            << Factory([] { return PWForumService::threadsPageRequest(0, 0); })
            << "http://forum.test/base/threads/index/0/25/0.json";
        QTest::newRow("messages page") << Factory([] { return PWForumService::messagesPageRequest(1207, 3); })
                                       << "http://forum.test/base/messages/index/1207/1/3.json";
    }
    void requestsGoToTheirPathsWithTheCredential()
    {
        QFETCH(Factory, make);
        QFETCH(QString, url);
        // The caller owns the new request. It is never started, so the made-up host is not
        // contacted.
        std::unique_ptr<PWHTTPRequest> request(make());
        QCOMPARE(request->url().toString(), url);
        // Without a body, everything the forum needs to know is in the path and the header.
        QCOMPARE(request->postData().size(), 0);
        QCOMPARE(request->requestHeader("Authorization"),
                 "Basic " + QByteArray("reader:p:ss word").toBase64());
    }

    void avatarIsASetting()
    {
        BundleInfo::setOverride("ForumAvatarURL", "http://pictures.test/a.png");
        QCOMPARE(PWForumService::avatarAddress(), QUrl("http://pictures.test/a.png"));
    }

    void onlyAJsonObjectWithASuccessStatusIsAnAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answer");
        QTest::newRow("object") << 200 << QByteArray(R"({"data": {}})") << true;
        QTest::newRow("empty object") << 200 << QByteArray("{}") << true;
        QTest::newRow("list") << 200 << QByteArray("[1, 2]") << false;
        QTest::newRow("number") << 200 << QByteArray("3") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << false;
        QTest::newRow("empty") << 200 << QByteArray() << false;
        QTest::newRow("refused") << 401 << QByteArray(R"({"error": "unauthorised"})") << false;
        // The body would be accepted with status 200, so this row shows that a bad status alone is
        // enough to refuse a reply.
        QTest::newRow("server error") << 500 << QByteArray(R"({"data": {}})") << false;
        QTest::newRow("no answer") << 0 << QByteArray() << false;
    }
    void onlyAJsonObjectWithASuccessStatusIsAnAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, answer);
        RawHttpServer server;
        QVERIFY(server.listen());
        // With holding off the server answers straight away with the canned reply, so no release
        // step is needed.
        server.setHolding(false);
        QUrl url = server.url("/reply");
        // Status 0 stands for no server at all: the port is swapped for a closed one and the
        // connection fails. Otherwise the status and body are put into a complete raw reply, whose
        // Content-Length is taken from the body, so an empty body is announced as 0 bytes.
        if (status == 0)
            url.setPort(RawHttpServer::closedPort());
        else
            server.setCannedReply("HTTP/1.1 " + QByteArray::number(status) +
                                  " Status\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        HttpRequest request(url);
        bool done = false;
        QObject delegate;
        request.setDelegate(&delegate);
        // Both endings set the same flag. Whether a request counts as finished or failed is not
        // the question here, as replyObject has to give the right answer in either case.
        request.setDidFinishCallback([&done](HttpRequest *) { done = true; });
        request.setDidFailCallback([&done](HttpRequest *) { done = true; });
        request.startAsynchronous();
        QTRY_VERIFY(done);
        QCOMPARE(PWForumService::replyObject(&request).has_value(), answer);
    }

    // Entries that are not dictionaries are dropped one by one without spoiling the rest: of the
    // four entries in the mixed list only the topic is counted.
    void recordsHoldOnlyDictionaries_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("count");
        QTest::newRow("list of records") << QVariant(QVariantList{topic("1", "1"), topic("2", "1")}) << 2;
        QTest::newRow("mixed list") << QVariant(QVariantList{topic("1", "1"), "text", 4, QVariantList{}})
                                    << 1;
        // A single dictionary in place of the list is not taken as a list of one; it gives no
        // records.
        QTest::newRow("a dictionary") << QVariant(topic("1", "1")) << 0;
        QTest::newRow("text") << QVariant("topics") << 0;
        QTest::newRow("missing") << QVariant() << 0;
    }
    void recordsHoldOnlyDictionaries()
    {
        QFETCH(QVariant, value);
        QFETCH(int, count);
        QVariantMap response;
        // For the "missing" row the key is left out altogether, which is not the same as a key
        // with a null value.
        if (value.isValid())
            response.insert("topics", value);
        QCOMPARE(PWForumRecords::topics(reply(response)).size(), count);
    }

    void topicsGroupByCategory_data()
    {
        QTest::addColumn<QVariantList>("topics");
        QTest::addColumn<QVariantList>("categories");
        QTest::addColumn<QList<QStringList>>("sections");
        const QVariantList abc{topic("7", "2", "first"), topic("8", "1", "second"), topic("9", "2", "third")};
        // Topic "second" has category "1", while "first" and "third" have category "2". Sections
        // follow the categories, so "second" comes first although it is not first in the reply.
        QTest::newRow("in category order, topics in reply order")
            << abc << QVariantList{category("1", "A"), category("2", "B")}
            << QList<QStringList>{{"second"}, {"first", "third"}};
        // Sections come from the categories alone. Category "3" has no topics and yields an empty
        // section, while "first" and "third" belong to the unlisted category "2" and appear
        // nowhere.
        QTest::newRow("a category without topics keeps its section")
            << abc << QVariantList{category("3", "C"), category("1", "A")}
            << QList<QStringList>{{}, {"second"}};
        QTest::newRow("no categories, no sections") << abc << QVariantList{} << QList<QStringList>{};
        // Ids are read as text only, so the numbers 7, 2, 8 and 1 all read as empty. An empty
        // category id equals an empty category id, and both topics land in both sections.
        QTest::newRow("number ids read as empty texts, so every topic is everywhere")
            << QVariantList{topic(7, 2, "first"), topic(8, 1, "second")}
            << QVariantList{category(1, "A"), category(2, "B")}
            << QList<QStringList>{{"first", "second"}, {"first", "second"}};
    }
    void topicsGroupByCategory()
    {
        QFETCH(QVariantList, topics);
        QFETCH(QVariantList, categories);
        QFETCH(QList<QStringList>, sections);
        QList<QStringList> grouped;
        for (const QVariantList &section : PWForumRecords::sortTopics(topics, categories))
            grouped << names(section);
        QCOMPARE(grouped, sections);
    }

    // A number 1 or a true means more pages, but the text "1" does not, and a missing key counts
    // as no.
    void pagesSayWhetherMoreFollow_data()
    {
        QTest::addColumn<QVariant>("hasMore");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("text") << QVariant("1") << false;
    }
    void pagesSayWhetherMoreFollow()
    {
        QFETCH(QVariant, hasMore);
        QFETCH(bool, expected);
        // One response serves both readers. Its message list is empty, so the last check also
        // shows that the flag does not depend on there being entries.
        QVariantMap response{{"threads", QVariantList{QVariantMap{{"Thread", QVariantMap{}}}}},
                             {"messages", QVariantList{}}};
        if (hasMore.isValid())
            response.insert("has_more", hasMore);
        const PWForumRecords::Page threads = PWForumRecords::threadsPage(reply(response));
        QCOMPARE(threads.hasMore, expected);
        QCOMPARE(threads.entries.size(), 1);
        QCOMPARE(PWForumRecords::messagesPage(reply(response)).hasMore, expected);
    }

    // Modes are texts, as in the replies. "0" to "3" each have their own badge file, and the last
    // two rows probe outside that range on both sides.
    void membershipModesHaveBadges_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("badge");
        QTest::newRow("guest") << "0"
                               << "guest.png";
        QTest::newRow("club") << "1"
                              << "club.png";
        QTest::newRow("vip") << "2"
                             << "vip.png";
        QTest::newRow("admin") << "3"
                               << "admin.png";
        QTest::newRow("unknown") << "7"
                                 << "";
        QTest::newRow("negative") << "-1"
                                  << "";
    }
    void membershipModesHaveBadges()
    {
        QFETCH(QString, mode);
        QFETCH(QString, badge);
        QCOMPARE(PWForumRecords::badgeForMembershipMode(mode), badge);
    }
};

QTEST_MAIN(tst_PWForumService)
#include "tst_PWForumService.moc"
