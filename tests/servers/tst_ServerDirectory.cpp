/*
 * Checks how directory requests are built, how replies and records are read, and how favourites
 * are kept, without a server: requests are examined unsent, and replies are filled in by hand.
 * Most tests are tables of input and expected result. The readers are strict about JSON types, so
 * the text "1" is not taken for a true value, and an answer of the wrong shape becomes an empty
 * optional, an empty list or false. The favourites tests work on the real file in the test's own
 * environment. Base addresses, login and device id come from settings that init() puts in place
 * before each row.
 */
#include "kit/PWHTTPRequest.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "servers/ServerDirectory.h"
#include "servers/ServerFavourites.h"
#include "servers/ServerRecord.h"
#include "tests/support/ServerTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using ServerTestSupport::Fields;

Q_DECLARE_METATYPE(std::optional<QVariantMap>)

class tst_ServerDirectory : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;

    // The request builders take no device parameter; they read this setting, which ends up in the
    // rating address and in the udid field of a new server. It must be set before the request is
    // built.
    static void useDevice(const QString &id)
    {
        UserDefaults::standardUserDefaults().setObject(id, "slb_device_identifier");
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Directory and share links get different hosts, so an address built from the wrong
        // setting shows up in the comparison.
        BundleInfo::setOverride("ServerDirectoryBaseURL", "http://dir.example");
        BundleInfo::setOverride("ServerShareBaseURL", "http://share.example");
        BundleInfo::setOverride("ServerDirectoryUsername", "app");
        BundleInfo::setOverride("ServerDirectoryPassword", "secret");
        useDevice("DEVICE-1");
    }
    void cleanup()
    {
        // The overrides are global to the process and would otherwise still hold when the next
        // test starts.
        BundleInfo::reset();
        m_env.reset();
    }

    void requestsCarryTheirAddressFieldsTypeAndLogin_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("address");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QVariant>("type");
        // is_app travels in the query although the other fields go in the body, so it belongs to
        // the expected address and not to the fields.
        const QString list = "http://dir.example/servers/index.json?is_app=1";
        // Two numbers run in opposite directions: the found list sends server_type 0 but carries
        // type 1 in the request's user info, and the submitted list has 1 and 0. Taking one for
        // the other would swap the lists.
        QTest::newRow("found list, page 0")
            << "found" << list << Fields{{"server_type", "0"}, {"page", "0"}, {"return", "25"}}
            << QVariant(1);
        QTest::newRow("submitted list, page 2")
            << "submitted" << list << Fields{{"server_type", "1"}, {"page", "2"}, {"return", "25"}}
            << QVariant(0);
        // A search adds two fields to the plain list request: the text as term, and the whitelist
        // flag as "1" or "0".
        QTest::newRow("found list, search with whitelist") << "found search" << list
                                                           << Fields{{"server_type", "0"},
                                                                     {"page", "0"},
                                                                     {"return", "25"},
                                                                     {"show_whitelist", "1"},
                                                                     {"term", "Forge"}}
                                                           << QVariant(1);
        // The search passed in is the same as for the found list, whitelist included; the field is
        // left out because of the list, not because of the input.
        QTest::newRow("submitted list, search: no whitelist field")
            << "submitted search" << list
            << Fields{{"server_type", "1"}, {"page", "0"}, {"return", "25"}, {"term", "Forge"}}
            << QVariant(0);
        // The search map has no term at all here. It is still a search, so the field is sent
        // empty, unlike the plain list, which sends no term.
        QTest::newRow("search without text sends an empty term") << "found empty search" << list
                                                                 << Fields{{"server_type", "0"},
                                                                           {"page", "0"},
                                                                           {"return", "25"},
                                                                           {"show_whitelist", "0"},
                                                                           {"term", ""}}
                                                                 << QVariant(1);
        QTest::newRow("one server") << "server"
                                    << "http://dir.example/servers/view/12.json" << Fields{} << QVariant(1);
        QTest::newRow("rating") << "rating"
                                << "http://dir.example/ratings/rate/12/DEVICE-1/4.json" << Fields{}
                                << QVariant(0);
        // The form has no description, so the name is sent twice. The empty website becomes
        // "not_set", as does the picture, and the three flags become "1", "0", "1" in the order
        // rights, mods, whitelist. The type is a text here, not a number as in the other requests.
        QTest::newRow("add server") << "add"
                                    << "http://dir.example/servers/add.json"
                                    << Fields{{"name", "Ash Keep"},      {"description", "Ash Keep"},
                                              {"host", "ash.example"},   {"port", "41723"},
                                              {"website", "not_set"},    {"has_rights", "1"},
                                              {"has_mods", "0"},         {"has_whitelist", "1"},
                                              {"image_file", "not_set"}, {"email_address", "me@example.org"},
                                              {"udid", "DEVICE-1"}}
                                    << QVariant("submit");
    }
    void requestsCarryTheirAddressFieldsTypeAndLogin()
    {
        QFETCH(QString, operation);
        QFETCH(QString, address);
        QFETCH(Fields, fields);
        QFETCH(QVariant, type);
        using List = ServerDirectory::List;
        std::unique_ptr<PWHTTPRequest> request;
        // No search is passed as nullopt, which differs from a search map without text: the latter
        // adds the search fields.
        if (operation == "found")
            request.reset(ServerDirectory::listRequest(List::Found, 0, std::nullopt));
        else if (operation == "submitted")
            request.reset(ServerDirectory::listRequest(List::Submitted, 2, std::nullopt));
        else if (operation == "found search")
            request.reset(ServerDirectory::listRequest(List::Found, 0,
                                                       QVariantMap{{"term", "Forge"}, {"whitelist", true}}));
        else if (operation == "submitted search")
            request.reset(ServerDirectory::listRequest(List::Submitted, 0,
                                                       QVariantMap{{"term", "Forge"}, {"whitelist", true}}));
        else if (operation == "found empty search")
            request.reset(ServerDirectory::listRequest(List::Found, 0, QVariantMap{{"whitelist", false}}));
        else if (operation == "server")
            request.reset(ServerDirectory::serverRequest("12"));
        else if (operation == "rating")
            request.reset(ServerDirectory::ratingRequest("12", 4));
        else
            request.reset(ServerDirectory::addServerRequest(
                {"Ash Keep", "ash.example", "41723", "", true, false, true, "me@example.org"}));
        // Compared fully encoded, since a decoded form could hide whether a character was escaped.
        QCOMPARE(request->url().toString(QUrl::FullyEncoded), address);
        QCOMPARE(ServerTestSupport::formFields(request->encodedPostBody()), fields);
        QCOMPARE(request->userInfo(), QVariantMap({{"type", type}}));
        // HTTP Basic login: user name and password joined by a colon, then in Base64. It is
        // expected on each kind of request in the table.
        QCOMPARE(request->requestHeader("Authorization"), "Basic " + QByteArray("app:secret").toBase64());
    }

    void idsPictureNamesAndDeviceStayOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("rating");
        // Letters, digits, dot, hyphen and underscore need no escaping, so usual ids give a
        // readable address.
        QTest::newRow("plain characters give the address as it stands")
            << "a.B-9_z"
            << "D.e-v_1"
            << "http://dir.example/servers/view/a.B-9_z.json"
            << "http://dir.example/ratings/rate/a.B-9_z/D.e-v_1/5.json";
        // Slashes become %2F, the question mark %3F and the equals sign %3D, while dots stay.
        // Unescaped, "1/../2?x=1" would climb to another path and start a query.
        QTest::newRow("slash and question mark stay inside their segment")
            << "1/../2?x=1"
            << "a/b"
            << "http://dir.example/servers/view/1%2F..%2F2%3Fx%3D1.json"
            << "http://dir.example/ratings/rate/1%2F..%2F2%3Fx%3D1/a%2Fb/5.json";
    }
    void idsPictureNamesAndDeviceStayOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, device);
        QFETCH(QString, server);
        QFETCH(QString, rating);
        // Has to come before ratingRequest(), which reads the device id while it builds the
        // address.
        useDevice(device);
        std::unique_ptr<PWHTTPRequest> one(ServerDirectory::serverRequest(id));
        std::unique_ptr<PWHTTPRequest> rate(ServerDirectory::ratingRequest(id, 5));
        QCOMPARE(one->url().toString(QUrl::FullyEncoded), server);
        // The path /servers/view/<id>.json has three slashes of its own. In the encoded form an
        // escaped slash reads %2F and is not counted, so a fourth would mean that the id had split
        // the path.
        QCOMPARE(one->url().path(QUrl::FullyEncoded).count(u'/'), 3);
        QCOMPARE(rate->url().toString(QUrl::FullyEncoded), rating);
        QVERIFY(!rate->url().hasQuery());
        // The picture name is escaped as one segment too. The expected value encodes just the id
        // and adds ".png" afterwards, which is the same, as the dot and the letters are not
        // escaped.
        const QVariantMap picture{{"image_file", id + ".png"}};
        QCOMPARE(ServerDirectory::pictureURL(picture).toString(QUrl::FullyEncoded),
                 "http://dir.example/img/uploads/" + QString::fromLatin1(QUrl::toPercentEncoding(id)) +
                     ".png");
    }

    void shareCode_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("code");
        // Base64 pads to groups of four: one byte gives "MQ==", and each padding sign becomes a
        // tilde because "=" has a meaning of its own in links. Two bytes leave one tilde, three
        // leave none.
        QTest::newRow("1") << "1"
                           << "MQ~~";
        QTest::newRow("12") << "12"
                            << "MTI~";
        QTest::newRow("123") << "123"
                             << "MTIz";
        // Plus becomes underscore and slash becomes dash, the reverse of the usual URL-safe
        // Base64. A library's own URL variant would therefore give other codes for such ids.
        QTest::newRow("plus becomes underscore") << ">>>"
                                                 << "Pj4_";
        QTest::newRow("slash becomes dash") << "???"
                                            << "Pz8-";
        // The letter is two bytes in UTF-8, C3 A9, giving "w6k=" and so one tilde. Read as Latin-1
        // it would be a single byte and a different code.
        QTest::newRow("UTF-8 bytes") << "é"
                                     << "w6k~";
        // An empty id gives an empty code, and the link then ends in "/s/".
        QTest::newRow("empty") << ""
                               << "";
    }
    void shareCode()
    {
        QFETCH(QString, id);
        QFETCH(QString, code);
        QCOMPARE(ServerDirectory::shareCode(id), code);
        QCOMPARE(ServerDirectory::shareLink(id).toString(), "http://share.example/s/" + code);
    }

    void answersThatAreNoDirectoryReplyAreFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("read");
        // An empty data object is enough: this step checks the status and that the body is a JSON
        // object, and leaves what is inside to the later readers.
        QTest::newRow("200 object") << 200 << QByteArray(R"({"data":{}})") << true;
        // The body is the good one from the first row, so the status alone must make the reply a
        // failure.
        QTest::newRow("401") << 401 << QByteArray(R"({"data":{}})") << false;
        QTest::newRow("500") << 500 << QByteArray(R"({"data":{}})") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << false;
        // Valid JSON, but the readers work on a map, so an array at the top is refused as well.
        QTest::newRow("JSON array") << 200 << QByteArray("[1,2]") << false;
        QTest::newRow("no answer at all") << 0 << QByteArray() << false;
    }
    void answersThatAreNoDirectoryReplyAreFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, read);
        // The reply is never sent anywhere; answer() gives it the status and body that readReply()
        // then examines.
        HttpRequest reply;
        ServerTestSupport::answer(&reply, status, body);
        QCOMPARE(ServerDirectory::readReply(&reply).has_value(), read);
    }

    void listPageReadsServersAndFurtherPage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("servers");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("true")
            << QByteArray(R"({"data":{"resp":{"servers":[{"Server":{}},{"Server":{}}],"has_more":true}}})")
            << 2 << true;
        // has_more may come as a boolean or as a number, and 1 counts as true. An empty page can
        // still announce a further one, so the two values are read independently.
        QTest::newRow("number 1") << QByteArray(R"({"data":{"resp":{"servers":[],"has_more":1}}})") << 0
                                  << true;
        // As text the "1" does not count, so a list would stop loading here rather than ask for
        // another page.
        QTest::newRow("text 1 is no further page")
            << QByteArray(R"({"data":{"resp":{"servers":[{"Server":{}}],"has_more":"1"}}})") << 1 << false;
        QTest::newRow("servers missing")
            << QByteArray(R"({"data":{"resp":{"has_more":false}}})") << 0 << false;
        // An object in place of the array gives no servers instead of an error, and the missing
        // has_more reads as false.
        QTest::newRow("servers not an array")
            << QByteArray(R"({"data":{"resp":{"servers":{"a":1}}}})") << 0 << false;
    }
    void listPageReadsServersAndFurtherPage()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, servers);
        QFETCH(bool, hasMore);
        const ServerDirectory::ListPage page = ServerDirectory::readListPage(JSONReader::parse(json).toMap());
        QCOMPARE(page.servers.size(), servers);
        QCOMPARE(page.hasMore, hasMore);
    }

    void oneServerReplyNeedsExactlyOneRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        // In these tables "-" stands for no record; it keeps a refused reply apart from a record
        // whose name is empty.
        QTest::newRow("one record") << QByteArray(R"({"data":{"server":[{"id":"4","name":"Ash"}]}})")
                                    << "Ash";
        QTest::newRow("no record") << QByteArray(R"({"data":{"server":[]}})") << "-";
        // With two records it would be unclear which one was asked for, so neither is taken.
        QTest::newRow("two records") << QByteArray(R"({"data":{"server":[{"name":"A"},{"name":"B"}]}})")
                                     << "-";
        QTest::newRow("an object, not an array") << QByteArray(R"({"data":{"server":{"name":"A"}}})") << "-";
        QTest::newRow("one element that is no object") << QByteArray(R"({"data":{"server":["A"]}})") << "-";
    }
    void oneServerReplyNeedsExactlyOneRecord()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        const std::optional<QVariantMap> record =
            ServerDirectory::readServer(JSONReader::parse(json).toMap());
        // The optional is tested before it is read, since dereferencing an empty one is undefined.
        QCOMPARE(record ? record->value("name").toString() : QString("-"), name);
    }

    void recordKeysReadWithTheirJsonTypes_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("premium");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        // After C++ has read the literal the name is A\'s \\Keep. All three backslashes disappear,
        // so a doubled one does not leave a single one behind.
        QTest::newRow("booleans and texts")
            << QVariantMap{{"is_premium", true}, {"name", "A\\'s \\\\Keep"}, {"image_file", "a.png"}} << true
            << "A's Keep" << true;
        // Any number but zero would do for premium, here 2, while a name has to be text: 5 gives
        // an empty name. "not_set", the value sent for a new server without a picture, counts as
        // no picture.
        QTest::newRow("non-zero number")
            << QVariantMap{{"is_premium", 2}, {"name", 5}, {"image_file", "not_set"}} << true << "" << false;
        // Text is not a truth value, an empty picture name is no picture, and the missing name key
        // gives an empty text.
        QTest::newRow("text 1 is not premium")
            << QVariantMap{{"is_premium", "1"}, {"image_file", ""}} << false << "" << false;
    }
    void recordKeysReadWithTheirJsonTypes()
    {
        QFETCH(QVariantMap, record);
        QFETCH(bool, premium);
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QCOMPARE(ServerRecord::isPremium(record), premium);
        QCOMPARE(ServerRecord::displayName(record), name);
        QCOMPARE(ServerRecord::hasPicture(record), picture);
    }

    void addSucceedsOnlyUnderTheSentName_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("added");
        // Success means that the reply names the server just as it was sent. The comparison is
        // exact, so a difference in case or one trailing blank is enough to make it fail.
        QTest::newRow("same name") << 200 << "Ash Keep" << true;
        QTest::newRow("case differs") << 200 << "ash keep" << false;
        QTest::newRow("trailing blank") << 200 << "Ash Keep " << false;
        // Even the right name does not help when the status says that the request failed.
        QTest::newRow("error page") << 500 << "Ash Keep" << false;
    }
    void addSucceedsOnlyUnderTheSentName()
    {
        QFETCH(int, status);
        QFETCH(QString, stored);
        QFETCH(bool, added);
        HttpRequest reply;
        // Builds data, server, Server, name as nested objects. Here "server" is an object, whereas
        // readServer() expects an array under the same key, so the two readers cannot stand in for
        // each other.
        ServerTestSupport::answer(
            &reply, status,
            JSONReader::serialize(QVariantMap{
                {"data", QVariantMap{{"server", QVariantMap{{"Server", QVariantMap{{"name", stored}}}}}}}}));
        QCOMPARE(ServerDirectory::isServerAdded(&reply, "Ash Keep"), added);
    }

    void favouritesKeepOrderAndRemoveTheFirstMatch()
    {
        // No file has been written yet, and that reads as an empty list. An empty optional is kept
        // for a file that exists but cannot be read, and the difference decides whether adding is
        // allowed.
        QCOMPARE(ServerFavourites::read(), std::optional<QVariantList>(QVariantList()));
        const QVariantMap a = ServerTestSupport::record("1", "A");
        const QVariantMap b = ServerTestSupport::record("2", "B");
        const QVariantMap c = ServerTestSupport::record("3", "C");
        // The first server is added twice to show that duplicates are kept; the file then holds a,
        // b, c, a.
        for (const QVariantMap &server : {a, b, c, a})
            QVERIFY(ServerFavourites::add(server));
        QCOMPARE(ServerFavourites::read()->size(), 4);
        // The id decides, not the name: "renamed" still matches server 1. One entry goes, the
        // first, which leaves b, c, a.
        QVERIFY(ServerFavourites::remove(ServerTestSupport::record("1", "renamed")));
        QCOMPARE(*ServerFavourites::read(),
                 QVariantList({ServerRecord::wrap(b), ServerRecord::wrap(c), ServerRecord::wrap(a)}));
        QVERIFY(ServerFavourites::remove(b));
        // Removing a server that is not in the list counts as success, because the wanted state
        // already holds; the list stays c, a.
        QVERIFY(ServerFavourites::remove(ServerTestSupport::record("9", "not there")));
        QCOMPARE(*ServerFavourites::read(), QVariantList({ServerRecord::wrap(c), ServerRecord::wrap(a)}));
        // Read past ServerFavourites to pin down the file format: the property list has an array
        // at its root, with one element per favourite.
        QCOMPARE(PropertyList::readFile(ServerFavourites::path()).toList().size(), 2);
    }

    // Valid JSON can hold a NUL, which the favourites file cannot carry: such a record is not added and
    // the file reads back as it was.
    void favouriteHoldingANulIsNotAdded_data()
    {
        QTest::addColumn<QByteArray>("json");
        // In a raw string the escape reaches the JSON reader untouched, and it is the reader that
        // turns it into a real NUL character.
        QTest::newRow("in a value") << QByteArray(R"({"id": "2", "name": "a\u0000b"})");
        QTest::newRow("in a key") << QByteArray(R"({"id": "2", "na\u0000me": "B"})");
    }
    void favouriteHoldingANulIsNotAdded()
    {
        QFETCH(QByteArray, json);
        const QVariantMap record = JSONReader::parse(json).toMap();
        // Makes sure the JSON was accepted. Otherwise an empty record would be offered below, and
        // its refusal would say nothing about the NUL.
        QVERIFY(!record.isEmpty());
        const QVariantMap a = ServerTestSupport::record("1", "A");
        // One good entry goes in first, so that the last check can tell an unchanged file from an
        // emptied one.
        QVERIFY(ServerFavourites::add(a));
        QVERIFY(!ServerFavourites::add(record));
        QCOMPARE(*ServerFavourites::read(), QVariantList{ServerRecord::wrap(a)});
    }

    void unreadableFavouritesFileIsNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a property list") << QByteArray("garbage{");
        // A well-formed property list whose root has the wrong type. It must be treated like
        // garbage, since appending to it would mean replacing what it holds.
        QTest::newRow("a dictionary, not an array") << PropertyList::toXml(QVariantMap{{"Server", 1}});
    }
    void unreadableFavouritesFileIsNeverOverwritten()
    {
        QFETCH(QByteArray, content);
        QVERIFY(TestEnvironment::writeFile(ServerFavourites::path(), content));
        // An empty optional, not an empty list: taken for an empty list, the next add would write
        // a new file over the old content.
        QVERIFY(!ServerFavourites::read());
        QVERIFY(!ServerFavourites::add(ServerTestSupport::record("1", "A")));
        // False although the server could not be found in it either: with a readable file that is
        // a success, but here nothing is known about the content.
        QVERIFY(!ServerFavourites::remove(ServerTestSupport::record("1", "A")));
        QFile file(ServerFavourites::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the bytes on disk, as even writing the same data again in another layout would
        // count as overwriting.
        QCOMPARE(file.readAll(), content);
    }
};

// Supplies main() and runs the slots; the .moc file after it brings the meta-object code for the
// class declared in this .cpp file.
QTEST_MAIN(tst_ServerDirectory)
#include "tst_ServerDirectory.moc"
