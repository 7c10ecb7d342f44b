/*
 * Builds a ranked server list by arithmetic from a fixed table of samples, so a rank gives the
 * same record on every request. The route turns the page number into a run of ranks, and server()
 * makes one JSON record from each rank. The table is built once on first use; no other state lasts
 * between requests.
 */
#include "tools/demo-services/ScrapeService.h"

#include "tools/demo-services/DemoServices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {
constexpr int PerPage = 12;

struct Sample
{
    const char *name;
    const char *host;
    const char *desc;
    QStringList properties;
};

const QList<Sample> &samples()
{
    // Twelve rows, as many as a page holds, so each page runs through the table once. Adding or
    // removing a row changes which sample the later ranks get.
    static const QList<Sample> all{
        {"Copperfall Keep",
         "play.copperfall.example",
         "A walled city in the hills; raids every Friday night.",
         {"Raids", "Towns"}},
        {"Mossgate Commons",
         "mossgate.example",
         "Quiet farming villages and a shared market square.",
         {"Farming", "Economy"}},
        {"Brine & <b>Bone</b> <script>x()</script>",
         "brine.bone.example",
         "Brine & <b>Bone</b> <script>x()</script>",
         {"Raids"}},
        {"Emberreach",
         "emberreach.example",
         "Lava caves, forges and a player-run smithing guild.",
         {"Economy", "Towns"}},
        {"Hollow Pines", "hollowpines.example", "A slow survival world with no resets.", {}},
        {"Saltmarsh Landing", "saltmarsh.example", "Boats, docks and island towns.", {"Towns", "Farming"}},
        {"Granite Hollow", "granite.example", "Deep mines and a weekly ore market.", {"Economy"}},
        {"Wyrmtooth Ridge",
         "wyrmtooth.example",
         "Mountain clans fighting over the passes.",
         {"Raids", "Towns"}},
        {"Lanternfield", "lanternfield.example", "Gentle hills, wheat and lantern festivals.", {"Farming"}},
        {"Ironbark Vale", "ironbark.example", "Forest towns with their own laws.", {"Towns", "Economy"}},
        {"Duskwater", "duskwater.example", "Night raids across a drowned city.", {"Raids"}},
        {"Thornwick", "thornwick.example", "Hedge mazes, bees and honey trade.", {"Farming", "Economy"}},
    };
    return all;
}

// Ranks start at 1. Rank 14 has index 13, so it takes the second sample in round 1 and becomes
// "Mossgate Commons 2" at "s2.mossgate.example", with identity srv-1014 and an uptime of 99%.
QJsonObject server(int rank)
{
    const Sample &sample = samples().at((rank - 1) % samples().size());
    const int round = (rank - 1) / int(samples().size());
    QString name = QString::fromUtf8(sample.name);
    QString host = QString::fromUtf8(sample.host);
    // Keeps names and hosts distinct once the table repeats; the first round goes without a
    // number.
    if (round > 0) {
        name += QStringLiteral(" %1").arg(round + 1);
        host = QStringLiteral("s%1.%2").arg(round + 1).arg(host);
    }
    QJsonObject object{
        {"rank", QString::number(rank)},
        {"identity", QStringLiteral("srv-%1").arg(1000 + rank)},
        {"name", name},
        {"desc", QString::fromUtf8(sample.desc)},
        {"uptime", QStringLiteral("%1%").arg(99 - rank % 7)},
        {"ip", host},
    };
    // The key is left out rather than sent as an empty array, as for ranks 5, 17 and 29.
    if (!sample.properties.isEmpty())
        object.insert("properties", QJsonArray::fromStringList(sample.properties));
    return object;
}
} // namespace

void ScrapeService::install(DemoServices &services)
{
    services.route<>("/scrape.php", [](const QHttpServerRequest &request) {
        // A missing or non-numeric page reads as 0 and so gets the empty list, like page 4. Page 2
        // covers ranks 13 to 24.
        const int page = QUrlQuery(request.url()).queryItemValue(QStringLiteral("page")).toInt();
        QJsonArray servers;
        if (page >= 1 && page <= 3)
            for (int rank = (page - 1) * PerPage + 1; rank <= page * PerPage; ++rank)
                servers.append(server(rank));
        // The servers sit in the one object of an outer array, which is sent even when the list is
        // empty.
        const QJsonArray reply{QJsonObject{{"Servers", servers}}};
        return QHttpServerResponse("application/json", QJsonDocument(reply).toJson(QJsonDocument::Compact));
    });
}
