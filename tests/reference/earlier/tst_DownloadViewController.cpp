/*
 * Runs the download screen's three syncs against a local service and compares the files written
 * with those the service holds. Each test gets a fresh DemoStage; useService lays out a sample
 * bundle and points the service at it, openScreen builds the screen, and runSync starts a sync and
 * waits for its end. The order is fixed: settings and faults have to be in place before the sync
 * starts, and faults come after useService because they alter the files it wrote. Further tests
 * destroy the screen in the middle of a sync, or turn a list of translations into a property list.
 */
#include "kit/PWHTTPRequestStack.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/net/NetworkQueue.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "reference/earlier/DownloadViewController.h"
#include "tests/support/DemoStage.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"
#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/ReferenceDataService.h"

#include <QtTest>

namespace {

using ReferenceTestSupport::dataFile;
using Files = QMap<QString, QByteArray>;

// The sync kinds differ in the method that starts them, the files they fetch and the sign by which
// their end is recognised; start, Bundle::filesOf and runSync each have to know a new value. In
// filesOf anything that is neither Items nor Creatures falls through to the legacy list.
enum class Sync { Items, Creatures, Legacy };

// A small reference bundle as the service holds it, and which of its files each sync fetches.
struct Bundle
{
    // Keyed by plain file name without folders. The three lists below name subsets of these keys,
    // and verifyMirrored looks the expected bytes up here.
    Files files;
    QStringList itemFiles;
    QStringList creatureFiles;
    QStringList legacyFiles;

    QStringList filesOf(Sync sync) const
    {
        return sync == Sync::Items ? itemFiles : sync == Sync::Creatures ? creatureFiles : legacyFiles;
    }
    void write(const QString &folder) const
    {
        for (auto it = files.begin(); it != files.end(); ++it)
            TestEnvironment::writeFile(folder + u'/' + it.key(), it.value());
    }
};

// Puts the fields under the name of their model, the shape the records have in the service's
// lists: wrapped("Item", {{"id", "10"}}) gives {"Item": {"id": "10"}}. The EntryWithoutWrapper
// fault leaves this layer out.
QVariantMap wrapped(const QString &model, const QVariantMap &fields)
{
    return {{model, fields}};
}

// Builds the same records for each language, with only the names translated. Ids, file names and
// picture colours do not depend on the language, and useService relies on that: pictures served
// from the English folder still equal those in a German bundle.
Bundle sampleBundle(const QString &language)
{
    const bool german = language == QLatin1String("de");
    // The literals are UTF-8, so they are converted explicitly to keep the umlauts whole.
    const auto text = [german](const char *english, const char *deutsch) {
        return QString::fromUtf8(german ? deutsch : english);
    };
    Bundle bundle;
    Files &f = bundle.files;
    const auto picture = [&f](const QString &name, const QColor &colour) {
        f[name] = TestPictures::png(colour);
    };

    f["base.dat"] = dataFile(
        "categories",
        QVariantList{
            wrapped("Category",
                    {{"id", "1"}, {"name", text("Stones", "Steine")}, {"image_file", "cat_stone.png"}}),
            wrapped("Category",
                    {{"id", "2"}, {"name", text("Lights", "Lichter")}, {"image_file", "cat_light.png"}}),
        });
    const QVariantMap pebble = wrapped("Item", {{"id", "10"},
                                                {"name", text("Pebble", "Kiesel")},
                                                {"data_value", "4"},
                                                {"image_file", "pebble.png"}});
    const QVariantMap slate = wrapped("Item", {{"id", "11"},
                                               {"name", text("Slate Tile", "Schieferplatte")},
                                               {"data_value", "44_3"},
                                               {"image_file", "slate_tile.png"}});
    const QVariantMap glowcap = wrapped("Item", {{"id", "12"},
                                                 {"name", text("Glowcap", "Glühpilz")},
                                                 {"data_value", "0"},
                                                 {"image_file", "glow-cap.gif"}});
    // The slate tile stands in both categories.
    f["c_1.dat"] = dataFile("items", QVariantList{pebble, slate});
    f["c_2.dat"] = dataFile("items", QVariantList{slate, glowcap});
    f["search.dat"] = dataFile("items", QVariantList{pebble, slate, glowcap});
    // Writes a record and a drop list for each item. The drop list's upper bound is the item's own
    // id, so the three files differ and a mix-up between them shows in the byte comparison.
    for (const QVariantMap &item : {pebble, slate, glowcap}) {
        const QString id = item.value("Item").toMap().value("id").toString();
        f["i_" + id + ".dat"] =
            dataFile("item", QVariantMap{{"Item", item.value("Item")}, {"Items", QVariantList{}}});
        f["drop_item_" + id + ".dat"] = dataFile(
            "itemsmobs", QVariantList{wrapped("ItemsMob", {{"mob_id", "2"}, {"min", "1"}, {"max", id}})});
    }
    picture("pebble.png", Qt::gray);
    picture("slate_tile.png", Qt::darkGray);
    picture("glow-cap.gif", Qt::yellow);

    const QVariantList types{
        wrapped("MobType",
                {{"id", "1"}, {"name", text("Meadow", "Wiese")}, {"image_file", "type_meadow.png"}}),
        wrapped("MobType",
                {{"id", "2"}, {"name", text("Caves", "Höhlen")}, {"image_file", "type_caves.jpg"}}),
    };
    f["mob_types.dat"] = dataFile("mobtypes", types);
    picture("type_meadow.png", Qt::green);
    picture("type_caves.jpg", Qt::darkGreen);
    // The stem yields both picture names: "mob_hare" becomes mob_hare.png and mob_hare_thumb.png.
    const auto creature = [&](const QString &id, const char *english, const char *deutsch,
                              const QString &stem) {
        return wrapped("Mob", {{"id", id},
                               {"name", text(english, deutsch)},
                               {"image_file", stem + ".png"},
                               {"thumb_image_file", stem + "_thumb.png"},
                               {"health_value", "4"}});
    };
    const QVariantMap hare = creature("1", "Dune Hare", "Dünenhase", "mob_hare");
    const QVariantMap bat = creature("2", "Cave Bat", "Höhlenfledermaus", "mob_bat");
    const QVariantMap mole = creature("3", "Rock Mole", "Felsmaulwurf", "mob_mole");
    // The hare alone is of type 1, while bat and mole share type 2. A failing list for type 2
    // therefore costs two creatures at once.
    f["mob_1.dat"] = dataFile("mobs", QVariantList{hare});
    f["mob_2.dat"] = dataFile("mobs", QVariantList{bat, mole});
    f["mobs.dat"] = dataFile("mobs", QVariantList{hare, bat, mole});
    for (const QVariantMap &mob : {hare, bat, mole}) {
        const QVariantMap fields = mob.value("Mob").toMap();
        const QString id = fields.value("id").toString();
        f["m_" + id + ".dat"] = dataFile("mob", mob);
        f["drop_mob_" + id + ".dat"] = dataFile(
            "itemsmobs", QVariantList{wrapped("ItemsMob", {{"item_id", "10"}, {"min", "0"}, {"max", "2"}})});
        picture(fields.value("image_file").toString(), Qt::red);
        picture(fields.value("thumb_image_file").toString(), Qt::darkRed);
    }

    // The bundle holds these too, but the tool never fetches them.
    f["i_r_10.dat"] = dataFile("reverse", QVariantList{slate});
    // The categories in base.dat do name the first two pictures. As the item list below leaves
    // them out, a sync that followed these names would fail the comparison.
    picture("cat_stone.png", Qt::blue);
    picture("cat_light.png", Qt::cyan);
    picture("pellworks_tx50_pebble.png", Qt::magenta);

    // The item sync ends with 13 files: four lists, three records, three drop lists and three
    // pictures. The slate tile counts once here although it is fetched twice, because both
    // transfers write the same file.
    bundle.itemFiles = {"base.dat",         "search.dat",       "c_1.dat",    "c_2.dat",
                        "i_10.dat",         "i_11.dat",         "i_12.dat",   "drop_item_10.dat",
                        "drop_item_11.dat", "drop_item_12.dat", "pebble.png", "slate_tile.png",
                        "glow-cap.gif"};
    // Both sizes of each creature's picture are fetched here, but mobs.dat is not; that list
    // belongs to the legacy sync, which in turn takes no records, thumbnails or drop lists.
    bundle.creatureFiles = {
        "mob_types.dat",     "type_meadow.png",   "type_caves.jpg", "mob_1.dat",      "mob_2.dat",
        "m_1.dat",           "m_2.dat",           "m_3.dat",        "drop_mob_1.dat", "drop_mob_2.dat",
        "drop_mob_3.dat",    "mob_hare.png",      "mob_bat.png",    "mob_mole.png",   "mob_hare_thumb.png",
        "mob_bat_thumb.png", "mob_mole_thumb.png"};
    bundle.legacyFiles = {"mobs.dat", "mob_hare.png", "mob_bat.png", "mob_mole.png"};
    return bundle;
}

// Every file under the folder whose name holds the text.
QStringList filesNamed(const QString &folder, const QString &text)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only the last part of the path is compared, so a match in a parent folder's name does
        // not count for everything inside it. Hidden entries and folders are looked at too.
        if (it.fileName().contains(text))
            found.append(path);
    }
    return found;
}

// Tells which requests have to carry the Authorization header. The pattern is anchored at both
// ends and [^/]+ takes a single path segment: /refdata/items/view/11.json is tagged, whereas
// /refdata/mobs/view/3.json, the drop lists and the pictures are not.
bool isTaggedPath(const QString &path)
{
    static const QRegularExpression tagged("^/refdata/(categories/index|items/index/[^/]+|items/view/[^/"
                                           "]+|mob_types/index|mobs/index(/[^/]+)?)\\.json$");
    return tagged.match(path).hasMatch();
}

// Each value is one way for a reply to go wrong, set up by applyFault. badRepliesAreFailures_data
// pairs it with the transfers that then count as failed and the files that must be absent.
enum class Fault {
    None,
    CategoriesStatus500,
    CategoriesNotJson,
    CategoriesArray,
    WrongPassword,
    ServiceDown,
    OneCategoryStatus500,
    ItemRecordNotJson,
    PictureMissing,
    DropListStatus500,
    HostileNames,
    ListOfWrongType,
    EntryWithoutWrapper,
    NoCategories,
    MobTypesNotJson,
    MobDataStatus500,
    CreatureRecordMissing,
};

} // namespace

// Needed so that the enums can be columns and be fetched in the tests. The macro specialises a Qt
// template and has to stand at global scope, outside the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(Sync)
Q_DECLARE_METATYPE(Fault)

class tst_DownloadViewController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DemoStage> m_stage;
    // Both pointers clear themselves when their object goes. cleanup can thus delete the
    // navigation controller without asking whether a test already did, and a test can see that the
    // screen went with it.
    QPointer<NavigationController> m_navigation;
    QPointer<DownloadViewController> m_screen;
    Bundle m_bundle;
    // The folder the service reads for the language under test. Faults change the files in here,
    // while m_bundle keeps the state from before the fault.
    QString m_fixtures;

    void useService(const QString &language = QStringLiteral("en"))
    {
        // For German the service needs two folders: the German one for the lists and records, and
        // an English one for the pictures. For English both are the same folder, so the second
        // registration changes nothing and no further files are written.
        m_bundle = sampleBundle(language);
        m_fixtures = m_stage->environment.root() + "/service/" + language;
        m_bundle.write(m_fixtures);
        ReferenceDataService::of(m_stage->services)->setBundleFolder(language, m_fixtures);
        // The pictures come from the English folder whatever the language.
        ReferenceDataService::of(m_stage->services)
            ->setBundleFolder("en", m_stage->environment.root() + "/service/en");
        if (language != QLatin1String("en"))
            sampleBundle("en").write(m_stage->environment.root() + "/service/en");
    }

    void openScreen()
    {
        m_screen = new DownloadViewController;
        m_screen->setTitle(QStringLiteral("Reference Sync"));
        // The navigation controller takes the screen over: deleting the controller later deletes
        // the screen as well, so no test deletes m_screen.
        m_navigation = new NavigationController(m_screen, &m_stage->window);
        m_navigation->view()->setGeometry(m_stage->window.bounds());
        m_stage->window.addSubview(m_navigation->view());
        m_stage->window.makeKeyAndVisible();
        // Asking for the view makes sure it exists before a test presses buttons or starts a sync.
        QVERIFY(m_screen->view());
    }

    QString output() const { return m_stage->environment.documents() + "/Data.bundle"; }

    QString hudLabel() const
    {
        // Gives an empty text while there is no overlay or no screen, so it can be polled from the
        // moment a sync starts.
        return m_screen && m_screen->hud() ? m_screen->hud()->labelText() : QString();
    }

    void start(Sync sync)
    {
        switch (sync) {
        case Sync::Items:
            m_screen->downloadFiles();
            break;
        case Sync::Creatures:
            m_screen->downloadMobsNew();
            break;
        case Sync::Legacy:
            m_screen->downloadMobs();
            break;
        }
    }

    bool queuesIdle() const
    {
        // A queue pointer may still be null when its stage has not begun, which counts as idle.
        // Between two stages all of them can be empty for a moment, so callers combine this with
        // another sign that the sync is over.
        for (NetworkQueue *queue : {m_screen->queueItems(), m_screen->queueInfo(), m_screen->queueImages(),
                                    m_screen->queueMobImages()})
            if (queue && queue->requestsCount() > 0)
                return false;
        // Some requests do not pass through the four queues, among them the first step of a sync;
        // they are found in the shared request stack.
        return PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty();
    }

    // Runs a sync to its last tick.
    void runSync(Sync sync)
    {
        start(sync);
        // Each sync shows its end differently. The item sync has a closing label of its own. For
        // the two creature syncs a log line comes first, but transfers may still be running then,
        // so the queues must have drained too. Each wait gives up after 30 seconds.
        switch (sync) {
        case Sync::Items:
            QTRY_COMPARE_WITH_TIMEOUT(hudLabel(), QStringLiteral("Download Complete"), 30000);
            break;
        case Sync::Creatures:
            QTRY_VERIFY_WITH_TIMEOUT(m_stage->log.contains("Finished downloading mob data") && queuesIdle(),
                                     30000);
            QTRY_COMPARE(hudLabel(), QStringLiteral("Mobs Images Complete"));
            break;
        case Sync::Legacy:
            QTRY_VERIFY_WITH_TIMEOUT(m_stage->log.contains("Starting to download: 0 mobs") && queuesIdle(),
                                     30000);
            QCOMPARE(hudLabel(), QStringLiteral("Mobs Complete"));
            break;
        }
    }

    // The files of the sync are in the output, byte for byte, and nothing else is.
    void verifyMirrored(const QStringList &names)
    {
        const Files written = FolderSnapshot::of(output());
        // The keys of a QMap come sorted, so the expected names are sorted before comparing.
        // Comparing the complete lists finds surplus files as well as missing ones.
        QStringList expected = names;
        expected.sort();
        QCOMPARE(written.keys(), expected);
        for (const QString &name : names)
            QVERIFY2(written.value(name) == m_bundle.files.value(name), qPrintable(name));
    }

    QStringList requestedPaths() const
    {
        // Keeps the order of arrival and any repeats, since the stage test relies on both. The
        // service's prefix is cut off, so /refdata/items/view/10.json becomes /items/view/10.json.
        QStringList paths;
        for (const DemoServices::ReceivedRequest &request : m_stage->services.requests())
            if (request.path.startsWith(ReferenceDataService::Prefix))
                paths.append(request.path.mid(int(qstrlen(ReferenceDataService::Prefix))));
        return paths;
    }

    // Has to run after useService, which writes the files that several cases overwrite or remove,
    // and before the sync starts. The other cases replace the reply for one path or a setting that
    // the screen works with.
    void applyFault(Fault fault)
    {
        ReferenceDataService *service = ReferenceDataService::of(m_stage->services);
        switch (fault) {
        case Fault::None:
            break;
        case Fault::CategoriesStatus500:
            service->setReply("/categories/index.json", 500, "<html><body>Internal error</body></html>");
            break;
        case Fault::CategoriesNotJson:
            service->setReply("/categories/index.json", 200, "Service is sleeping");
            break;
        // This is valid JSON, but with an array on the outside where an object is expected, so a
        // parser alone does not reject it.
        case Fault::CategoriesArray:
            service->setReply("/categories/index.json", 200, R"([{"Category":{"id":"1"}}])");
            break;
        case Fault::WrongPassword:
            BundleInfo::setOverride("ReferenceDataPassword", "not-the-password");
            break;
        case Fault::ServiceDown:
            // The address is well formed and only the port refuses connections, so the failure
            // comes from the transfer and not from the URL.
            BundleInfo::setOverride(
                "ReferenceDataBaseURL",
                QStringLiteral("http://127.0.0.1:%1/refdata").arg(RawHttpServer::closedPort()));
            break;
        case Fault::OneCategoryStatus500:
            service->setReply("/items/index/2.json", 500, "{}");
            break;
        case Fault::ItemRecordNotJson:
            // The JSON breaks off after the key, as a reply cut short would.
            service->setReply("/items/view/12.json", 200, "{\"data\": ");
            break;
        case Fault::PictureMissing:
            QFile::remove(m_fixtures + "/pebble.png");
            break;
        case Fault::DropListStatus500:
            service->setReply("/items_mobs/indexforitem/10.json", 500, "oops");
            break;
        case Fault::HostileNames:
            TestEnvironment::writeFile(
                m_fixtures + "/base.dat",
                dataFile("categories", QVariantList{wrapped("Category", {{"id", "1"}}),
                                                    wrapped("Category", {{"id", "../../evil_category"}})}));
            // Each entry pairs one bad name with an otherwise usable value, so that the good half
            // of the entry can still be fetched. Item 10 loses its picture but not its record, and
            // for the bad item id it is the other way round. The fourth entry names its picture
            // i_10.dat: written as asked, the picture would replace the record of item 10.
            TestEnvironment::writeFile(
                m_fixtures + "/c_1.dat",
                dataFile("items", QVariantList{
                                      wrapped("Item", {{"id", "10"}, {"image_file", "../evil_up.png"}}),
                                      wrapped("Item", {{"id", "../evil_item"}, {"image_file", "pebble.png"}}),
                                      wrapped("Item", {{"id", "12"}, {"image_file", "sub/evil_sub.png"}}),
                                      wrapped("Item", {{"id", "11"}, {"image_file", "i_10.dat"}}),
                                      wrapped("Item", {{"id", "11"}, {"image_file", "evil.png\nx.png"}}),
                                  }));
            break;
        case Fault::ListOfWrongType:
            TestEnvironment::writeFile(m_fixtures + "/c_1.dat", dataFile("items", "not a list"));
            break;
        case Fault::EntryWithoutWrapper:
            // The id stands directly in the entry, without the "Item" layer. Id and picture name
            // are then read as empty, which leads to the request paths /items/view/.json and
            // /img/uploads/ in the table below.
            TestEnvironment::writeFile(m_fixtures + "/c_1.dat",
                                       dataFile("items", QVariantList{QVariantMap{{"id", "10"}}}));
            break;
        case Fault::NoCategories:
            TestEnvironment::writeFile(m_fixtures + "/base.dat", dataFile("categories", QVariantList{}));
            break;
        case Fault::MobTypesNotJson:
            service->setReply("/mob_types/index.json", 200, "<html></html>");
            break;
        case Fault::MobDataStatus500:
            service->setReply("/mobs/index/2.json", 500, "{}");
            break;
        case Fault::CreatureRecordMissing:
            QFile::remove(m_fixtures + "/m_3.dat");
            break;
        }
    }

private slots:
    // Runs before every data row as well as every plain test, so no reply, setting or file carries
    // over from one row to the next.
    void init()
    {
        m_stage = std::make_unique<DemoStage>();
        QVERIFY(m_stage->isListening());
    }

    void cleanup()
    {
        // The screen goes first, while the window, the services and the folders it works with
        // still exist; the stage holds all of these.
        delete m_navigation;
        m_stage.reset();
    }

    // The language is not passed to the screen. It follows from the bundle identifier, so each
    // German row pairs the language with the identifier ending in .de.
    void syncsMirrorTheService_data()
    {
        QTest::addColumn<Sync>("sync");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::newRow("items") << Sync::Items << "en"
                               << "com.pellworks.lorebook";
        QTest::newRow("creatures") << Sync::Creatures << "en"
                                   << "com.pellworks.lorebook";
        QTest::newRow("legacy creatures") << Sync::Legacy << "en"
                                          << "com.pellworks.lorebook";
        QTest::newRow("German items") << Sync::Items << "de"
                                      << "com.pellworks.lorebook.de";
        QTest::newRow("German creatures") << Sync::Creatures << "de"
                                          << "com.pellworks.lorebook.de";
    }

    void syncsMirrorTheService()
    {
        QFETCH(Sync, sync);
        QFETCH(QString, language);
        QFETCH(QString, bundleIdentifier);
        // Set before the screen is built, so that the whole sync runs under this edition.
        BundleInfo::setOverride("CFBundleIdentifier", bundleIdentifier);
        useService(language);
        openScreen();
        runSync(sync);
        verifyMirrored(m_bundle.filesOf(sync));

        QVERIFY(m_screen->failed().isEmpty());
        QVERIFY(m_screen->errorLog().isNull());
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(!QFile::exists(m_stage->environment.documents() + "/sync_error.txt"));

        const QByteArray authorization = "Basic " + QByteArray("archivist:ember-basalt-42").toBase64();
        for (const DemoServices::ReceivedRequest &request : m_stage->services.requests()) {
            if (!request.path.startsWith(ReferenceDataService::Prefix))
                continue;
            const bool tagged = isTaggedPath(request.path);
            // Basic authentication is the base64 form of user and password joined by a colon.
            // Untagged paths must have no header at all, which reads as an empty value here.
            QCOMPARE(request.header("Authorization"), tagged ? authorization : QByteArray());
            // Pictures carry no language; everything else the edition's.
            if (request.path.contains("/img/uploads/"))
                QVERIFY2(request.query.isEmpty(), qPrintable(request.path));
            else
                QCOMPARE(request.query, "language=" + language);
            // The first step of each sync takes the request road and leaves as a form post.
            const bool road = request.path.endsWith("/categories/index.json") ||
                              request.path.endsWith("/items/index/-1.json") ||
                              request.path.endsWith("/mob_types/index.json") ||
                              request.path.endsWith("/mobs/index.json");
            // The item sync has two such requests, not just its first: /items/index/-1.json comes
            // at the very end.
            QCOMPARE(request.method, road ? QString("POST") : QString("GET"));
            if (road)
                QVERIFY(request.body.contains("_l="));
        }
    }

    void itemSyncRunsItsStagesInOrder()
    {
        useService();
        openScreen();
        runSync(Sync::Items);
        const QStringList paths = requestedPaths();
        // Numbers the stages from 0 to 4. The path with -1 has to be tested before the general
        // /items/index/ prefix, which it also matches, or the last request would count as stage 1.
        // Pictures and drop lists run side by side and share stage 3.
        const auto stageOf = [](const QString &path) {
            if (path == "/categories/index.json")
                return 0;
            if (path == "/items/index/-1.json")
                return 4;
            if (path.startsWith("/items/index/"))
                return 1;
            if (path.startsWith("/items/view/"))
                return 2;
            return 3;
        };
        QList<int> stages;
        for (const QString &path : paths)
            stages.append(stageOf(path));
        QList<int> sorted = stages;
        // The list equals its sorted copy only if the stages never go backwards. For this bundle
        // it holds one 0, two 1s, four 2s, eight 3s and a final 4.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(stages, sorted);
        QCOMPARE(stages.count(0), 1);
        QCOMPARE(stages.count(1), 2);
        // The slate tile stands in two categories: record, picture and drop list twice.
        QCOMPARE(paths.count("/items/view/11.json"), 2);
        QCOMPARE(paths.count("/img/uploads/slate_tile.png"), 2);
        QCOMPARE(paths.count("/items_mobs/indexforitem/11.json"), 2);
        QCOMPARE(paths.count("/items/view/10.json"), 1);
        QCOMPARE(stages.count(4), 1);

        QCOMPARE(m_screen->items().size(), 2);
        QCOMPARE(m_screen->categories().size(), 2);
        m_screen->reportPressed();
        QCOMPARE(m_stage->log.last(), "REPORT: " + QString("Will download: ").repeated(4));
        QVERIFY(m_stage->log.contains("\n------------------------------------------------FAILED REQUESTS:"
                                      "------------------------------------------------"));
    }

    void badRepliesAreFailures_data()
    {
        QTest::addColumn<Sync>("sync");
        QTest::addColumn<Fault>("fault");
        // Whether the sync reaches its last step.
        QTest::addColumn<bool>("completes");
        // Paths (after the service prefix) of the transfers that count as failed, in order.
        QTest::addColumn<QStringList>("failedPaths");
        QTest::addColumn<QStringList>("absentFiles");

        // When the very first step fails nothing at all may be written, so these rows expect every
        // file of the sync to be absent.
        const QStringList everyItemFile = sampleBundle("en").itemFiles;
        QTest::newRow("categories answer 500") << Sync::Items << Fault::CategoriesStatus500 << false
                                               << QStringList{"/categories/index.json"} << everyItemFile;
        QTest::newRow("categories not JSON") << Sync::Items << Fault::CategoriesNotJson << false
                                             << QStringList{"/categories/index.json"} << everyItemFile;
        QTest::newRow("categories a JSON array") << Sync::Items << Fault::CategoriesArray << false
                                                 << QStringList{"/categories/index.json"} << everyItemFile;
        QTest::newRow("wrong password (401)") << Sync::Items << Fault::WrongPassword << false
                                              << QStringList{"/categories/index.json"} << everyItemFile;
        QTest::newRow("service down") << Sync::Items << Fault::ServiceDown << false
                                      << QStringList{"/categories/index.json"} << everyItemFile;
        // Glowcap stands only in category 2 and is lost with it. The slate tile is also in
        // category 1 and still arrives, so it is not listed as absent.
        QTest::newRow("one category list 500")
            << Sync::Items << Fault::OneCategoryStatus500 << true << QStringList{"/items/index/2.json"}
            << QStringList{"c_2.dat", "i_12.dat", "glow-cap.gif", "drop_item_12.dat"};
        // Only the record is missing: the names of the picture and the drop list come from the
        // category list, not from the record.
        QTest::newRow("item record not JSON")
            << Sync::Items << Fault::ItemRecordNotJson << true << QStringList{"/items/view/12.json"}
            << QStringList{"i_12.dat"};
        QTest::newRow("picture missing (404)")
            << Sync::Items << Fault::PictureMissing << true << QStringList{"/img/uploads/pebble.png"}
            << QStringList{"pebble.png"};
        QTest::newRow("drop list 500")
            << Sync::Items << Fault::DropListStatus500 << true
            << QStringList{"/items_mobs/indexforitem/10.json"} << QStringList{"drop_item_10.dat"};
        QTest::newRow("hostile names") << Sync::Items << Fault::HostileNames << true
                                       << QStringList{"/items/index/../../evil_category.json",
                                                      "/img/uploads/../evil_up.png",
                                                      "/items/view/../evil_item.json",
                                                      "/items_mobs/indexforitem/../evil_item.json",
                                                      "/img/uploads/sub/evil_sub.png",
                                                      "/img/uploads/i_10.dat",
                                                      "/img/uploads/evil.png\nx.png"}
                                       << QStringList{};
        // A list of the wrong type counts as an empty one. Nothing is reported as failed, but the
        // pebble, which stands only in this category, never arrives.
        QTest::newRow("item list of the wrong type")
            << Sync::Items << Fault::ListOfWrongType << true << QStringList{}
            << QStringList{"i_10.dat", "pebble.png"};
        QTest::newRow("entry without wrapper key")
            << Sync::Items << Fault::EntryWithoutWrapper << true
            << QStringList{"/items/view/.json", "/img/uploads/", "/items_mobs/indexforitem/.json"}
            << QStringList{"i_10.dat", "pebble.png"};
        // Without categories there is nothing to go on with: the sync stops early, yet no transfer
        // has failed.
        QTest::newRow("no categories") << Sync::Items << Fault::NoCategories << false << QStringList{}
                                       << QStringList{"c_1.dat", "search.dat"};
        QTest::newRow("mob types not JSON")
            << Sync::Creatures << Fault::MobTypesNotJson << false << QStringList{"/mob_types/index.json"}
            << sampleBundle("en").creatureFiles;
        // With the list of type 2 gone, the names of its creatures are unknown. Their records,
        // pictures and drop lists are never asked for, so the list itself is the only failure.
        QTest::newRow("creature list 500")
            << Sync::Creatures << Fault::MobDataStatus500 << true << QStringList{"/mobs/index/2.json"}
            << QStringList{"mob_2.dat", "m_2.dat", "mob_bat.png", "drop_mob_3.dat"};
        QTest::newRow("creature record missing (404)")
            << Sync::Creatures << Fault::CreatureRecordMissing << true << QStringList{"/mobs/view/3.json"}
            << QStringList{"m_3.dat"};
    }

    void badRepliesAreFailures()
    {
        QFETCH(Sync, sync);
        QFETCH(Fault, fault);
        QFETCH(bool, completes);
        QFETCH(QStringList, failedPaths);
        QFETCH(QStringList, absentFiles);
        useService();
        applyFault(fault);
        openScreen();

        QStringList failedUrls;
        for (const QString &path : failedPaths) {
            // The base address is read after applyFault, because the fault for a service that is
            // down replaces it. Pictures carry no language. The detour through QUrl brings the
            // text into the form the screen reports, including the name with a line break.
            const QString address = BundleInfo::setting("ReferenceDataBaseURL") + path;
            failedUrls.append(QUrl(path.startsWith("/img/") ? address : address + "?language=en").toString());
        }
        if (completes) {
            runSync(sync);
        } else {
            start(sync);
            // A sync that stops early has no closing label, so its end is taken from three signs
            // together: no request is left, the expected number of failures is in, and the overlay
            // is gone.
            QTRY_VERIFY_WITH_TIMEOUT(queuesIdle() && m_screen->failed().size() == failedUrls.size() &&
                                         !(m_screen->hud() && m_screen->hud()->isShowing()),
                                     30000);
        }
        QCOMPARE(m_screen->failed(), failedUrls);

        for (const QString &name : absentFiles)
            QVERIFY2(!QFile::exists(output() + u'/' + name), qPrintable(name));
        // Searches the whole test folder, not just the output, since a name with ../ would land
        // outside it. The prepared service files have harmless names and hold the bad ones only in
        // their contents.
        QVERIFY(filesNamed(m_stage->environment.root(), "evil").isEmpty());
        // What was fetched is as the service holds it.
        const Files served = FolderSnapshot::of(m_fixtures);
        // Compared with the folder as the fault left it, not with m_bundle, which still holds the
        // contents from before.
        const Files written = FolderSnapshot::of(output());
        for (auto it = written.begin(); it != written.end(); ++it)
            QVERIFY2(it.value() == served.value(it.key()), qPrintable(it.key()));

        // Every failure reached the error log; an item sync that completes shows and writes it.
        QString errorLog;
        for (const QString &url : failedUrls)
            errorLog += (errorLog.isEmpty() ? "Failed: " : "\nFailed: ") + url;
        // The number in the log line is the running count of failures, taken here from the
        // position in the list. That works because no address occurs twice in a row's list.
        for (const QString &url : failedUrls)
            QVERIFY(m_stage->log.contains(QStringLiteral("---===>>> FAILED SO FAR: %1 (%2)")
                                              .arg(failedUrls.indexOf(url) + 1)
                                              .arg(url)));
        if (completes && sync == Sync::Items && !failedUrls.isEmpty()) {
            // Showing the alert and writing the file uses the log up, so it is null again
            // afterwards. In the other cases, among them each creature sync with failures, it
            // stays on the screen and neither alert nor file appears.
            QVERIFY(m_screen->errorLog().isNull());
            QCOMPARE(AlertView::visibleAlerts().size(), 1);
            AlertView *alert = AlertView::visibleAlerts().first();
            QCOMPARE(alert->title(), "Some sync errors occured (see sync_error.txt).");
            QCOMPARE(alert->message(), errorLog);
            QCOMPARE(alert->buttonTitles(), QStringList{"Dismiss"});
            QFile report(m_stage->environment.documents() + "/sync_error.txt");
            QVERIFY(report.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(report.readAll()), errorLog);
        } else {
            QCOMPARE(m_screen->errorLog(), failedUrls.isEmpty() ? QString() : errorLog);
            QVERIFY(AlertView::visibleAlerts().isEmpty());
            QVERIFY(!QFile::exists(m_stage->environment.documents() + "/sync_error.txt"));
        }
    }

    void credentialsTravelOnlyInTheHeader()
    {
        useService();
        // One missing picture makes the sync report an address. Without a failure there would be
        // no text in which user details from the base address could turn up.
        QFile::remove(m_fixtures + "/glow-cap.gif");
        // The base address now carries user details of its own. They must be gone from the failure
        // list, the log and the report file, and must not turn into an Authorization header on
        // untagged requests.
        BundleInfo::setOverride(
            "ReferenceDataBaseURL",
            m_stage->services.baseUrl().toString().replace("http://", "http://spy:secret@") + "/refdata");
        openScreen();
        runSync(Sync::Items);
        QCOMPARE(m_screen->failed().size(), 1);
        QCOMPARE(m_screen->failed().first(),
                 m_stage->services.baseUrl().toString() + "/refdata/img/uploads/glow-cap.gif");
        QVERIFY(!m_stage->log.join('\n').contains("secret"));
        QFile report(m_stage->environment.documents() + "/sync_error.txt");
        QVERIFY(report.open(QIODevice::ReadOnly));
        QVERIFY(!report.readAll().contains("secret"));
        QVERIFY(!m_stage->log.join('\n').contains("ember-basalt-42"));
        for (const DemoServices::ReceivedRequest &request : m_stage->services.requests())
            if (!isTaggedPath(request.path))
                QVERIFY2(request.header("Authorization").isEmpty(), qPrintable(request.path));
    }

    void openingTheScreenKeepsTheLastOutput()
    {
        useService();
        // A file the legacy sync does not fetch: if it is gone after that sync, the folder was
        // emptied, and opening the screen or pressing its other buttons must not do that.
        TestEnvironment::writeFile(output() + "/base.dat", "earlier");
        openScreen();
        m_screen->reportPressed();
        m_screen->crunchCsvPressed();
        QVERIFY(QFile::exists(output() + "/base.dat"));
        // The first sync starts from an empty folder; later ones on the same screen only add.
        runSync(Sync::Legacy);
        QVERIFY(!FolderSnapshot::of(output()).contains("base.dat"));
        runSync(Sync::Creatures);
        // The creature sync never fetches mobs.dat, so it can only be left over from the legacy
        // sync before. This shows that the second sync did not empty the folder again.
        QVERIFY(FolderSnapshot::of(output()).contains("mobs.dat"));
        QVERIFY(FolderSnapshot::of(output()).contains("mob_types.dat"));
    }

    // The number is how many answers are let through before the screen is destroyed. Each answer
    // moves the sync one step on, so 0 leaves the category request waiting and 3 gets as far as
    // the picture and the drop list.
    void destroyedMidSyncHearsNothing_data()
    {
        QTest::addColumn<int>("released");
        QTest::newRow("categories in flight") << 0;
        QTest::newRow("item list in flight") << 1;
        QTest::newRow("item record in flight") << 2;
        QTest::newRow("picture and drop list in flight") << 3;
    }

    void destroyedMidSyncHearsNothing()
    {
        QFETCH(int, released);
        // The server holds each request until the test releases it, which makes the moment of
        // destruction exact instead of a matter of timing.
        RawHttpServer server;
        QVERIFY(server.listen());
        // One answer serves every step: a category, an item with a picture.
        const QByteArray body = R"({"data":{"categories":[{"Category":{"id":"1"}}],)"
                                R"("items":[{"Item":{"id":"5","image_file":"a.png"}}]}})";
        server.setCannedReply("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        BundleInfo::setOverride("ReferenceDataBaseURL", server.url("/refdata").toString());
        openScreen();
        m_screen->downloadFiles();
        for (int i = 0; i < released; ++i) {
            // The next request goes out only after the previous answer has been handled, so every
            // release first waits until one is held.
            QTRY_VERIFY(server.heldCount() > 0);
            server.releaseOne();
        }
        QTRY_VERIFY(server.heldCount() > 0);
        // Files, log length and request count are taken while a request is still open. After the
        // screen is gone and the rest has been answered, none of them may show a sign of the sync
        // going on.
        const Files before = FolderSnapshot::of(output());
        const int logLines = int(m_stage->log.size());
        const int received = server.receivedCount();
        delete m_navigation;
        QVERIFY(!m_screen);
        server.releaseAll();
        QTRY_COMPARE(server.heldCount(), 0);
        // Gives late signals a chance to arrive; one that still reached the deleted screen would
        // show up in the comparisons that follow.
        QCoreApplication::processEvents();
        QCOMPARE(FolderSnapshot::of(output()), before);
        QCOMPARE(server.receivedCount(), received);
        for (const QString &line : m_stage->log.mid(logLines))
            QVERIFY2(!line.contains("FAILED") && !line.startsWith("Will"), qPrintable(line));
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    // A line counts only if it splits into exactly two cells. "a,b,c" and the empty line are
    // skipped, but "," is a pair of two empty cells and gives an entry with an empty key. Lines
    // end at the line feed alone, so a carriage return stays at the end of the value, and quotes
    // are ordinary characters.
    void crunchesTheTranslationList_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("pairs") << QByteArray("Crafting,Handwerk\nMobs,Kreaturen\n")
                               << QVariantMap{{"Crafting", "Handwerk"}, {"Mobs", "Kreaturen"}};
        QTest::newRow("three cells and empty lines skipped")
            << QByteArray("a,b,c\n\nDone,Fertig\n,\n") << QVariantMap{{"Done", "Fertig"}, {"", ""}};
        QTest::newRow("a later key replaces")
            << QByteArray("Back,Zurück\nBack,Retour") << QVariantMap{{"Back", "Retour"}};
        QTest::newRow("blanks and quotes kept")
            << QByteArray(" Save , Sichern \n\"Open\",\"Öffnen\"\r\n")
            << QVariantMap{{" Save ", " Sichern "}, {"\"Open\"", "\"Öffnen\"\r"}};
        QTest::newRow("one cell only") << QByteArray("nothing here") << QVariantMap{};
    }

    void crunchesTheTranslationList()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QVariantMap, expected);
        // The resources start out empty, so trans_raw.csv is the test's own file and not one that
        // comes with the program.
        const QString resources = m_stage->environment.useEmptyResources();
        TestEnvironment::writeFile(resources + "/trans_raw.csv", csv);
        openScreen();
        m_screen->crunchCsvPressed();
        const QString target = m_stage->environment.documents() + "/trans_crunch.plist";
        QCOMPARE(PropertyList::readFile(target).toMap(), expected);
        QCOMPARE(hudLabel(), QStringLiteral("Crunched!"));
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->title(), "Crunch OK");
        QCOMPARE(AlertView::visibleAlerts().first()->message(), target);
    }

    // The list file cannot carry a NUL, which a cell may hold: nothing is written and the crunch fails.
    void crunchOfACellHoldingANulFails_data()
    {
        QTest::addColumn<QByteArray>("csv");
        // The length has to be given, because QByteArray would otherwise stop at the first NUL.
        // Both texts are 34 bytes: 18 for the first line and 16 for the second, with the NUL
        // counted as one. A digit right after \0 would be read as part of the escape.
        QTest::newRow("in a key") << QByteArray("Crafting,Handwerk\nMo\0bs,Kreaturen\n", 34);
        QTest::newRow("in a value") << QByteArray("Crafting,Handwerk\nMobs,Kreat\0uren\n", 34);
    }
    void crunchOfACellHoldingANulFails()
    {
        QFETCH(QByteArray, csv);
        const QString resources = m_stage->environment.useEmptyResources();
        TestEnvironment::writeFile(resources + "/trans_raw.csv", csv);
        const QString target = m_stage->environment.documents() + "/trans_crunch.plist";
        // A good file from before is already in place. It must still be readable and unchanged
        // after the failed crunch, so an attempt must not empty or remove it.
        QVERIFY(PropertyList::writeFile(QVariantMap{{"Back", "Zurück"}}, target));
        openScreen();
        m_screen->crunchCsvPressed();
        QCOMPARE(PropertyList::readFile(target).toMap(), (QVariantMap{{"Back", "Zurück"}}));
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->title(), "Crunch Failed");
    }

    void crunchWithoutTheListStops()
    {
        // With empty resources there is no list to read. The screen has to say so and stop before
        // it creates a target file.
        m_stage->environment.useEmptyResources();
        openScreen();
        m_screen->crunchCsvPressed();
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        QCOMPARE(alert->title(), "Missing");
        QCOMPARE(alert->message(), "trans_raw.csv is missing, can not continue!");
        QCOMPARE(alert->buttonTitles(), QStringList{"Dismiss"});
        QVERIFY(!QFile::exists(m_stage->environment.documents() + "/trans_crunch.plist"));
    }

    void screenshot()
    {
        openScreen();
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(m_stage->window.grab().save(folder + "/download_view.png"));

        // The item records stage, as one record has just been saved.
        m_screen->showHud(QStringLiteral("Saving Items"));
        m_screen->hud()->setDetailsLabelText("Item: 11");
        // While the overlay still has a graphics effect the grab could show it half drawn, so the
        // picture waits until the effect is gone.
        QTRY_VERIFY(!m_screen->hud()->graphicsEffect());
        QVERIFY(m_stage->window.grab().save(folder + "/download_sync.png"));
    }
};

// The class is declared in a source file, so the moc output has to be included below it; without
// that the build would lack the class's meta-object.
QTEST_MAIN(tst_DownloadViewController)
#include "tst_DownloadViewController.moc"
