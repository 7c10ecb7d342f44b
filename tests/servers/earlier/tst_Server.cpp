/*
 * Checks how a Server is read from a dictionary and how it describes itself as text. The parse
 * cases pin down the reading order: a value of the wrong type stops the reading, keeps the fields
 * read before it and logs one message. No window is needed, so the tests run without a GUI
 * application.
 */
#include "platform/foundation/Log.h"
#include "servers/earlier/Server.h"

#include <QtTest>

class tst_Server : public QObject
{
    Q_OBJECT

private slots:
    void initWithDict_data()
    {
        QTest::addColumn<QVariantMap>("dict");
        // rank|identifier|name|desc|uptime|ip|properties joined by ","
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("parseError");

        // The other rows copy this dictionary and spoil one value, so any difference in the result
        // comes from that value.
        const QVariantMap whole{{"rank", "3"},
                                {"identity", "srv-3"},
                                {"name", "Copperfall Keep"},
                                {"desc", "Walls"},
                                {"uptime", "98%"},
                                {"ip", "play.copperfall.example"},
                                {"properties", QVariantList{"Raids", "Towns"}}};
        QTest::newRow("whole") << whole
                               << "3|srv-3|Copperfall Keep|Walls|98%|play.copperfall.example|Raids,Towns"
                               << false;
        // An absent key is no error: its field stays empty and reading goes on. With the name
        // alone, two bars stand before it and four after, which makes seven fields.
        QTest::newRow("missing keys") << QVariantMap{{"name", "Mossgate"}} << "||Mossgate||||" << false;
        // Rank is read first, so a number there leaves all seven fields empty, although the other
        // values are good.
        QVariantMap numberRank = whole;
        numberRank["rank"] = 3;
        QTest::newRow("number rank stops at once") << numberRank << "||||||" << true;
        // The number 98 in place of "98%" stops the reading at the fifth field: rank, identifier,
        // name and desc stay, while uptime, ip and properties are empty.
        QVariantMap numberUptime = whole;
        numberUptime["uptime"] = 98;
        QTest::newRow("number uptime keeps what came before")
            << numberUptime << "3|srv-3|Copperfall Keep|Walls|||" << true;
        QVariantMap textProperties = whole;
        textProperties["properties"] = "Raids";
        QTest::newRow("properties not an array")
            << textProperties << "3|srv-3|Copperfall Keep|Walls|98%|play.copperfall.example|" << true;
        // One entry that is not text empties the whole list; the "Raids" before it is not kept.
        QVariantMap mixedProperties = whole;
        mixedProperties["properties"] = QVariantList{"Raids", 4};
        QTest::newRow("a property not a text")
            << mixedProperties << "3|srv-3|Copperfall Keep|Walls|98%|play.copperfall.example|" << true;
        // A key that is present with a null value counts as a wrong type, unlike an absent key, so
        // reading stops after the identifier.
        QVariantMap nullName = whole;
        nullName["name"] = QVariant();
        QTest::newRow("null name") << nullName << "3|srv-3|||||" << true;
    }
    void initWithDict()
    {
        QFETCH(QVariantMap, dict);
        QFETCH(QString, fields);
        QFETCH(bool, parseError);
        QStringList log;
        // The sink writes into a local list, so the previous one is put back before the first
        // check: a failing QCOMPARE returns at once and would leave a sink that refers to a dead
        // variable.
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log.append(line); });
        const Server server(dict);
        Log::setSink(previous);
        const QStringList read{
            server.rank(), server.identifier(),          server.name(), server.desc(), server.uptime(),
            server.ip(),   server.properties().join(",")};
        QCOMPARE(read.join("|"), fields);
        QCOMPARE(log.contains("Server parse error"), parseError);
    }

    void propertyDescription_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("two") << QStringList{"PvP", "Survival"} << "(PvP, Survival)";
        // Duplicates are kept, in the order given.
        QTest::newRow("twice the same") << QStringList{"PvP", "PvP"} << "(PvP, PvP)";
    }
    void propertyDescription()
    {
        QFETCH(QStringList, properties);
        QFETCH(QString, expected);
        Server server;
        server.setProperties(properties);
        QCOMPARE(server.propertyDescription(), expected);
        // QString compares a null string and an empty one as equal, so the check above cannot tell
        // them apart and this one has to.
        QVERIFY(!server.propertyDescription().isNull());
    }

    void descriptionForTheLog()
    {
        // Holds just the three values that the log text names; the absent keys do not disturb it.
        const Server server(QVariantMap{{"rank", "1"}, {"name", "Emberreach"}, {"ip", "emberreach.example"}});
        QCOMPARE(server.description(), QString("Rank: 1, Name: Emberreach, IP: emberreach.example"));
    }
};

QTEST_GUILESS_MAIN(tst_Server)
#include "tst_Server.moc"
