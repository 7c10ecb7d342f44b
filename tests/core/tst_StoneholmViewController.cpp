/*
 * Runs the root screen with its five tabs against the demo services and checks how it asks for
 * announcements, shows them, remembers them and downloads patches. Each test gets a fresh stage
 * from init(), prepares files, overrides or services on it, and only then opens the root screen.
 * check() then sets the answer, sends the request and returns once the reply has been handled, so
 * a test can look at alerts and files straight away. What the screen did is read from the log, the
 * documents folder, the visible alerts and the list of opened addresses.
 */
#include "core/StoneholmViewController.h"
#include "forum/PWTopicsViewController.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/navigation/TabBarItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "reference/CategoriesViewController.h"
#include "reference/earlier/MenuViewController.h"
#include "tests/support/DemoStage.h"
#include "tests/support/PreferredLanguages.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/AnnouncementService.h"
#include "tools/demo-services/DemoServices.h"

#include <QLocale>
#include <QtTest>

namespace {

// Builds the full set of keys with show_announcement as the number 1. Tests that need a key
// changed or added do so on the returned map.
QVariantMap announcement(const QString &title, const QString &message, const QString &button,
                         const QString &url, int once)
{
    return {{"show_announcement", 1},        {"announcement_title", title}, {"announcement_message", message},
            {"announcement_button", button}, {"announcement_openurl", url}, {"announcement_once", once}};
}

// One reply of the stand-in: an announcement, or a status and a body of its own.
struct Reply
{
    // Sent when body is null. An empty map does not mean silence: the service then answers with an
    // announcement of its own, and screenshot() counts on the alert it brings.
    QVariantMap announcement;
    int status = 200;
    // Takes the place of the announcement when set. announcements() uses the same rule, null or
    // not, to find the texts it expects in the alert.
    QByteArray body;
};

} // namespace

// Lets Reply be a column type of a data table. The macro specialises a Qt template, so it has to
// stand at global scope and before the first addColumn<Reply>().
Q_DECLARE_METATYPE(Reply)

class tst_StoneholmViewController : public QObject
{
    Q_OBJECT

private:
    // Owns the window, the services, the log and the documents folder of the running test, and is
    // replaced for each data row.
    std::unique_ptr<DemoStage> m_stage;
    // Turns null when the screen is deleted, so cleanup() can delete it whether a test opened it,
    // reopened it or never got that far.
    QPointer<StoneholmViewController> m_root;

    // Called by the tests and not by init(), because files such as message.txt are read when the
    // view loads and must be written before. It may be called again after the earlier screen has
    // been deleted.
    void openRoot()
    {
        m_root = new StoneholmViewController(&m_stage->window);
        m_root->view()->setGeometry(m_stage->window.bounds());
        m_stage->window.addSubview(m_root->view());
        m_stage->window.makeKeyAndVisible();
    }

    // Sends the check with the stand-in answering as given, and waits for the reply to be handled.
    void check(const Reply &reply)
    {
        AnnouncementService *service = AnnouncementService::of(m_stage->services);
        service->setAnnouncement(reply.announcement);
        service->setReply(reply.status, reply.body);
        // The log keeps growing during a test, so the lines are counted before sending and one
        // more is awaited. Looking for just any "Result = " line would end the second check of a
        // test at once, on the line of the first.
        const int handled = int(m_stage->log.filter(QRegularExpression("^Result = ")).size());
        m_root->checkForUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(m_stage->log.filter(QRegularExpression("^Result = ")).size(), handled + 1,
                                  20000);
    }

    static void dismissAlerts()
    {
        // Index 0 is the Dismiss button, which opens no address, so clearing the alerts adds
        // nothing to the list of opened addresses.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        // Waits until the alerts are really gone, so that a count taken after the next reply
        // covers that reply alone.
        QTRY_VERIFY(AlertView::visibleAlerts().isEmpty());
    }

    QString cacheText() const
    {
        QFile file(m_stage->environment.documents() + "/AnnouncementCache.txt");
        // A missing or unreadable file gives a null string, which compares equal to "". Rows that
        // expect an empty cache therefore also hold when no file was written.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void init()
    {
        m_stage = std::make_unique<DemoStage>();
        QVERIFY(m_stage->isListening());
        // The application object outlives the single test, so the addresses recorded by the test
        // before are cleared here.
        Application::sharedApplication().setRecordsOpenedURLs(true);
        Application::sharedApplication().clearOpenedURLs();
    }

    void cleanup()
    {
        // Put back here and not in the test that sets it, since a failed check returns early and
        // would leave the switch on for the tests that follow.
        Application::sharedApplication().setDesktopFailsToOpen(false);
        // The order matters: alerts may have the root screen as their delegate, so they go first;
        // the screen sits in the stage's window, so it goes before the stage.
        dismissAlerts();
        delete m_root;
        m_stage.reset();
    }

    // One row for each tab. The screen is named as text, because the rows have no common type to
    // compare other than ViewController.
    void fiveTabs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("screenClass");
        QTest::addColumn<QString>("badge");
        QTest::newRow("Crafting") << 0 << "Crafting"
                                  << "97-puzzle.png"
                                  << "CategoriesViewController"
                                  << "";
        QTest::newRow("Servers") << 1 << "Servers"
                                 << "85-trophy.png"
                                 << "ServerListViewController"
                                 << "";
        QTest::newRow("Useful Info") << 2 << "Useful Info"
                                     << "181-hammer.png"
                                     << "MenuViewController"
                                     << "";
        // The only tab that starts with a badge.
        QTest::newRow("Community") << 3 << "Community"
                                   << "112-group.png"
                                   << "PWTopicsViewController"
                                   << "1";
        QTest::newRow("Feedback") << 4 << "Feedback"
                                  << "124-bullhorn.png"
                                  << "AboutViewController"
                                  << "";
    }

    void fiveTabs()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, image);
        QFETCH(QString, screenClass);
        QFETCH(QString, badge);
        openRoot();
        TabBarController *tabs = m_root->tabBarController();
        QVERIFY(tabs);
        QCOMPARE(tabs->view()->parentWidget(), m_root->view());
        QCOMPARE(tabs->view()->geometry(), m_root->view()->rect());
        QCOMPARE(tabs->viewControllers().size(), 5);

        auto *stack = qobject_cast<NavigationController *>(tabs->viewControllers().at(index));
        QVERIFY(stack);
        ViewController *screen = stack->viewControllers().first();
        // The meta object gives the name of the actual class, so a screen of a derived or a base
        // class would not pass.
        QCOMPARE(QString::fromLatin1(screen->metaObject()->className()), screenClass);
        QCOMPARE(stack->tabBarItem()->title(), title);
        QCOMPARE(stack->tabBarItem()->image(), UIImage_Helper::imageNamed(image));
        // Needed beside the comparison above: if the image could not be found, both sides would be
        // null and still be equal.
        QVERIFY(!stack->tabBarItem()->image().isNull());
        QCOMPARE(stack->tabBarItem()->badgeValue(), badge);
        // The root's tint, until the screen's own set-up darkens it.
        QCOMPARE(stack->navigationBar()->tintColor(),
                 screen->isViewLoaded() ? QColor(42, 30, 26) : QColor(46, 33, 29));
        // Only the Crafting row gets past this cast. There the screen's own item must carry the
        // title as well, not only the stack's.
        if (auto *categories = qobject_cast<CategoriesViewController *>(screen))
            QCOMPARE(categories->tabBarItem()->title(), "Crafting");
        // Only the Useful Info row reaches this check; it ties the general menu screen to its text
        // file.
        if (auto *menu = qobject_cast<MenuViewController *>(screen))
            QCOMPARE(menu->infoFilename(), "Info.txt");
    }

    void lastMessageIsReadWhenTheViewLoads()
    {
        openRoot();
        // Null and not just empty: without a message.txt there is no message at all.
        QVERIFY(m_root->lastMessage().isNull());
        // The file is read once, as the view loads, so a new screen is needed to pick it up. The
        // stage stays, and with it the documents folder.
        delete m_root;
        TestEnvironment::writeFile(m_stage->environment.documents() + "/message.txt", "Welcome back, smith!");
        openRoot();
        QCOMPARE(m_root->lastMessage(), "Welcome back, smith!");
    }

    // The language is the user's first preferred one, or the desktop's while the user chose none.
    void announcementRequest_data() { PreferredLanguages::addRows("lang"); }
    void announcementRequest()
    {
        QFETCH(QVariant, preferred);
        QFETCH(QString, lang);
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // An invalid value stands for a user who chose no language.
        defaults.setObject(preferred, "AppleLanguages");
        // A space, an "&" and an "=" in one value. Put into the address unencoded, "1.0 beta&x=1"
        // would end at "beta" and add a separate pair x=1 to the query.
        BundleInfo::setOverride("CFBundleVersion", "1.0 beta&x=1");
        openRoot();
        check({});
        const QList<DemoServices::ReceivedRequest> seen = m_stage->services.requestsTo("/announce/patch/");
        // One check sends one request; a repeat would show here.
        QCOMPARE(seen.size(), 1);
        // Each value encoded: the "&" and "=" in the version stay inside it.
        const QUrlQuery query(seen.first().query);
        // The list keeps the order of the query, so names, values and their sequence are all
        // compared, and an extra pair fails the test.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"lang", lang},
                                                 {"patch", "-1"},
                                                 {"bundle", "1.0 beta&x=1"},
                                                 {"udid", Device::identifier()}}));
        // Through the request road: a form post with the diagnostic fields.
        QCOMPARE(seen.first().method, "POST");
        for (const char *field : {"_bundle=", "_name=", "_udid=", "_system=", "_model=", "_l="})
            QVERIFY2(seen.first().body.contains(field), field);
        // Looks into the file on disk. The key is there only if the test stored it, so the
        // language taken from the desktop is used for the request but not saved as the user's
        // choice.
        QCOMPARE(PropertyList::readFile(defaults.fileName()).toMap().contains("AppleLanguages"),
                 preferred.isValid());
    }

    // Each row sends two replies to the same screen, as the cache shows its effect only on the
    // second. The cache text is title, message and address joined by "||"; the button text is not
    // part of it.
    void announcements_data()
    {
        QTest::addColumn<Reply>("first");
        QTest::addColumn<Reply>("second");
        // How many alerts each reply shows (0 or 1), and the cache text after the second.
        QTest::addColumn<int>("firstAlerts");
        QTest::addColumn<int>("secondAlerts");
        QTest::addColumn<QString>("cache");
        QTest::addColumn<bool>("parseError");

        const QString url = "http://127.0.0.1/outside/lantern-week";
        const Reply lantern{announcement("Lantern Week", "Hang a lantern.", "Read more", url, 1)};
        // The second reply gives the same cache text as the first, and with announcement_once set
        // that is enough to keep it quiet.
        QTest::newRow("once, twice") << lantern << lantern << 1 << 0
                                     << "Lantern Week||Hang a lantern.||" + url << false;
        // The cache is written here too, but with announcement_once at 0 a match does not hold the
        // alert back.
        const Reply always{announcement("Lantern Week", "Hang a lantern.", "Read more", url, 0)};
        QTest::newRow("not once, twice")
            << always << always << 1 << 1 << "Lantern Week||Hang a lantern.||" + url << false;
        // Only the message differs, yet the joined text is a new one, so the announcement counts
        // as new.
        const Reply changed{announcement("Lantern Week", "Hang two lanterns.", "Read more", url, 1)};
        QTest::newRow("once, one part changed")
            << lantern << changed << 1 << 1 << "Lantern Week||Hang two lanterns.||" + url << false;
        // Joined as they are, both would read "a||b||c||" and the second would be taken for a
        // repeat. With "|" inside a part written as %7C, the first becomes "a%7C%7Cb||c||" and the
        // second "a||b%7C%7Cc||", so both are shown.
        const Reply joinedLeft{announcement("a||b", "c", "", "", 1)};
        const Reply joinedRight{announcement("a", "b||c", "", "", 1)};
        QTest::newRow("the || pair differs")
            << joinedLeft << joinedRight << 1 << 1 << "a||b%7C%7Cc||" << false;
        // The percent sign is encoded too, as %25. Otherwise a message holding the text "a%7Cb"
        // and one holding "a|b" would leave the same cache text.
        const Reply percent{announcement("100% off", "a%7Cb", "", "", 1)};
        QTest::newRow("a percent sign kept apart")
            << percent << percent << 1 << 0 << "100%25 off||a%257Cb||" << false;
        // Everything else is filled in, so it is the 0 alone that prevents both the alert and the
        // cache entry.
        Reply off = lantern;
        off.announcement.insert("show_announcement", 0);
        QTest::newRow("nothing to announce") << off << off << 0 << 0 << "" << false;
        // The text "1" does not count as the number 1, so nothing is shown.
        Reply text = lantern;
        text.announcement.insert("show_announcement", "1");
        QTest::newRow("show_announcement as text") << text << text << 0 << 0 << "" << false;
        // The body is a complete announcement, which leaves the status as the only reason for
        // showing nothing. No parse error is logged for it either.
        const Reply error{{}, 500, JSONReader::serialize(lantern.announcement)};
        QTest::newRow("status 500") << error << error << 0 << 0 << "" << false;
        const Reply garbage{{}, 200, "<html>maintenance</html>"};
        QTest::newRow("not JSON") << garbage << garbage << 0 << 0 << "" << true;
        // Valid JSON, but the top level must be an object; an array is reported in the same way as
        // unreadable text.
        const Reply array{{}, 200, R"([{"show_announcement": 1}])"};
        QTest::newRow("a JSON array") << array << array << 0 << 0 << "" << true;
        // Each escape is one half of a surrogate pair without its partner, which UTF-8 cannot
        // express. The expected text goes through toUtf8() and back for that reason, to meet the
        // same replacement as the cache file. The second reply must still be recognised although
        // the file no longer holds the original characters.
        const Reply lone{{}, 200, R"({"show_announcement": 1, "announcement_title": "Lantern \ud800",
                                      "announcement_message": "Hang \udc00 one.", "announcement_once": 1})"};
        QTest::newRow("once, a lone surrogate")
            << lone << lone << 1 << 0
            << QString::fromUtf8(
                   (QString("Lantern ") + QChar(0xd800) + "||Hang " + QChar(0xdc00) + " one.||").toUtf8())
            << false;
        // Missing texts count as empty, which leaves just the two separators, "||||". A missing
        // announcement_once acts like 0, so the alert comes twice.
        const Reply bare{{}, 200, R"({"show_announcement": 1})"};
        QTest::newRow("missing keys") << bare << bare << 1 << 1 << "||||" << false;
    }

    void announcements()
    {
        QFETCH(Reply, first);
        QFETCH(Reply, second);
        QFETCH(int, firstAlerts);
        QFETCH(int, secondAlerts);
        QFETCH(QString, cache);
        QFETCH(bool, parseError);
        openRoot();
        check(first);
        QCOMPARE(AlertView::visibleAlerts().size(), firstAlerts);
        if (firstAlerts) {
            AlertView *alert = AlertView::visibleAlerts().first();
            // The service sends the map when there is no body, so the expected texts come from
            // whichever of the two was really sent.
            const QVariantMap shown =
                first.body.isNull() ? first.announcement : JSONReader::parse(first.body).toMap();
            QCOMPARE(alert->title(), shown.value("announcement_title").toString());
            QCOMPARE(alert->message(), shown.value("announcement_message").toString());
        }
        // Compared with the flag, so rows with a readable reply also prove that the line is
        // absent.
        QCOMPARE(m_stage->log.contains("Error - can not parse string..."), parseError);
        // The first alert has to be gone, or it would be counted among those of the second reply.
        dismissAlerts();
        check(second);
        QCOMPARE(AlertView::visibleAlerts().size(), secondAlerts);
        QCOMPARE(cacheText(), cache);
        // A reply with another status is dropped before its content is kept.
        if (first.status != 200)
            QVERIFY(m_root->patchInfo().isEmpty());
    }

    // Web, secure web and mail addresses are opened; any other scheme in the rows gets its button
    // but leads nowhere when pressed.
    void alertButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web address") << "Read more"
                                     << "http://127.0.0.1/outside/lantern-week" << true;
        QTest::newRow("secure web address") << "Read more"
                                            << "https://www.stoneholm.example/news" << true;
        QTest::newRow("mail") << "Write to us"
                              << "mailto:news@stoneholm.example" << true;
        QTest::newRow("script") << "Read more"
                                << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "Read more"
                                    << "file:///etc/passwd" << false;
        QTest::newRow("the app's own scheme") << "Read more"
                                              << "stoneholm://settings/reset" << false;
    }

    void alertButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // The platform could open the app's own scheme; only the address check keeps it in.
        Application::sharedApplication().setURLHandler("stoneholm", [](const QUrl &) {});
        openRoot();
        // Sent with announcement_once at 0, because the same announcement is needed again below
        // for the second button.
        check({announcement("Lantern Week", "Hang a lantern.", button, url, 0)});
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        // The tag marks the alert as the one whose second button leads to an address.
        QCOMPARE(alert->tag(), StoneholmViewController::AnnouncementAlertTag);
        QCOMPARE(alert->buttonTitles(), QStringList({"Dismiss", button}));
        // The dismissal, once the alert has faded, is what opens the address.
        QPointer<AlertView> pressed = alert;
        QVERIFY(alert->pressButton(0));
        // The pointer turns null when the alert has been deleted, which is after its dismissal was
        // reported. Only from then on does an empty list of addresses prove that nothing was
        // opened.
        QTRY_VERIFY(!pressed);
        QVERIFY(Application::sharedApplication().openedURLs().isEmpty());

        check({announcement("Lantern Week", "Hang a lantern.", button, url, 0)});
        pressed = AlertView::visibleAlerts().first();
        // Index 1 is the announcement's own button, after Dismiss at index 0.
        QVERIFY(pressed->pressButton(1));
        QTRY_VERIFY(!pressed);
        // Compares the whole list, so an address opened twice would fail as well. For the refused
        // schemes the list must be empty even now that the alert is gone.
        QCOMPARE(Application::sharedApplication().openedURLs(),
                 opens ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
        // The handler belongs to the shared application, so it is taken off again for the tests
        // that follow.
        Application::sharedApplication().setURLHandler("stoneholm", {});
    }

    void anAddressTheDesktopCannotOpenIsToldInAnAlert_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        // The title depends on the scheme: web addresses and mail addresses are reported in
        // different words.
        QTest::newRow("web address") << "https://www.stoneholm.example/news"
                                     << "Cannot Open Web Page";
        QTest::newRow("mail") << "mailto:news@stoneholm.example"
                              << "Cannot Open E-Mail";
    }
    void anAddressTheDesktopCannotOpenIsToldInAnAlert()
    {
        QFETCH(QString, url);
        QFETCH(QString, title);
        // From here on the desktop refuses addresses until cleanup() puts the switch back.
        Application::sharedApplication().setDesktopFailsToOpen(true);
        openRoot();
        check({announcement("Lantern Week", "Hang a lantern.", "Read more", url, 0)});
        QPointer<AlertView> pressed = AlertView::visibleAlerts().first();
        QVERIFY(pressed->pressButton(1));
        QTRY_VERIFY(!pressed);
        // The pressed alert is already deleted, so the one counted here is the new one that
        // reports the failure.
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), title);
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &m_stage->window);
    }

    // A second button needs both a text and an address, so each row leaves out one of the two.
    void announcementWithoutButtonOrAddress_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("url");
        QTest::newRow("no button") << ""
                                   << "http://127.0.0.1/outside/lantern-week";
        QTest::newRow("no address") << "Read more"
                                    << "";
    }

    void announcementWithoutButtonOrAddress()
    {
        QFETCH(QString, button);
        QFETCH(QString, url);
        openRoot();
        check({announcement("Lantern Week", "Hang a lantern.", button, url, 0)});
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        QCOMPARE(alert->buttonTitles(), QStringList{"Dismiss"});
        // Without a second button there is nothing to act on, so the alert has neither the
        // announcement tag nor a delegate, and its dismissal reaches nobody.
        QCOMPARE(alert->tag(), 0);
        QVERIFY(!alert->delegate());
        QPointer<AlertView> pressed = alert;
        QVERIFY(alert->pressButton(0));
        QTRY_VERIFY(!pressed);
        QVERIFY(Application::sharedApplication().openedURLs().isEmpty());
    }

    void listedPatchesAreLookedUp()
    {
        // The list of patches already applied, written before the screen opens so that it is there
        // for the look-up.
        PropertyList::writeFile(QVariantList{"patch_001.zip", "lanterns_01.zip"},
                                m_stage->environment.documents() + "/PatchHistory.txt");
        openRoot();
        Reply reply{announcement("Lantern Week", "Hang a lantern.", "", "", 0)};
        // The 7 is not text and is passed over without a log line, so three entries give two
        // lines: YES for the one in the history, NO for the other.
        reply.announcement.insert("patches", QVariantList{"lanterns_01.zip", 7, "forges_02.zip"});
        check(reply);
        QVERIFY(m_stage->log.contains("Patch lanterns_01.zip applied: YES"));
        QVERIFY(m_stage->log.contains("Patch forges_02.zip applied: NO"));
        QCOMPARE(m_stage->log.filter(QRegularExpression("^Patch .* applied")).size(), 2);

        // A plain text in place of the list is ignored even though it names a known patch. The log
        // still holds the two earlier lines, so the count stays at 2.
        reply.announcement.insert("patches", "lanterns_01.zip");
        check(reply);
        QCOMPARE(m_stage->log.filter(QRegularExpression("^Patch .* applied")).size(), 2);
    }

    void unwritableCacheShowsAgain()
    {
        // A folder with the name of the cache file makes opening the file for writing fail.
        QDir().mkpath(m_stage->environment.documents() + "/AnnouncementCache.txt");
        openRoot();
        const Reply lantern{announcement("Lantern Week", "Hang a lantern.", "", "", 1)};
        check(lantern);
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        dismissAlerts();
        check(lantern);
        // Nothing could be remembered, so an announcement meant to be shown once appears again
        // rather than being lost.
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
    }

    void failedRequestOnlyHidesTheOverlay()
    {
        // Nothing listens on this port, so the request fails without any reply. That is a
        // different path from an answer with status 500.
        BundleInfo::setOverride(
            "AnnouncementBaseURL",
            QStringLiteral("http://127.0.0.1:%1/announce/").arg(WebTestSupport::closedPort()));
        openRoot();
        // The overlay has to be showing first, or the check that it was hidden would prove
        // nothing.
        m_root->showHud(QStringLiteral("Checking"));
        m_root->checkForUpdate();
        // check() is of no use here, since it waits for a "Result = " line; a failed request is
        // recognised by its own line.
        QTRY_VERIFY_WITH_TIMEOUT(m_stage->log.filter(QRegularExpression("^Failed ")).size() == 1, 20000);
        QVERIFY(!m_root->hud()->isShowing());
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(m_root->patchInfo().isEmpty());
    }

    // The patch comes straight from the HTTP client into "patch.zip", bypassing its download cache,
    // and its finish reaches the screen's reply handler.
    void downloadPatchWritesTheBody()
    {
        // The space after \x04 also ends the escape. A hex escape takes in as many hex digits as
        // follow, so a letter from a to f there would become part of it.
        const QByteArray body = "PK\x03\x04 lantern patch";
        m_stage->services.route<>("/patches/lanterns_01.zip", [body](const QHttpServerRequest &) {
            QHttpServerResponse response("application/zip", body);
            // Allows the reply to be cached for an hour. Without this header its absence from the
            // cache at the end would say little.
            response.setHeader("Cache-Control", "max-age=3600");
            return response;
        });
        openRoot();
        const QUrl address(m_stage->services.baseUrl().toString() + "/patches/lanterns_01.zip");
        m_root->setPatchURL(address.toString());
        const int handled = int(m_stage->log.filter(QRegularExpression("^Result = ")).size());
        m_root->downloadPatch();
        // Fetched before the event loop runs again: the request is a child of the screen only
        // while it is under way.
        auto *request = m_root->findChild<HttpRequest *>();
        QVERIFY(request);
        QCOMPARE(request->userInfo(), (QVariantMap{{"Endpoint", "Download"}}));
        QCOMPARE(int(request->cachePolicy()), 2);
        QCOMPARE(request->delegate(), m_root.data());
        // The request removes itself when it is done, so an empty list of children means that the
        // file has been written and the delegate told.
        QTRY_VERIFY(m_root->findChildren<HttpRequest *>().isEmpty());

        QCOMPARE(m_stage->log.filter(QRegularExpression("^Result = ")).size(), handled + 1);
        const QList<DemoServices::ReceivedRequest> seen =
            m_stage->services.requestsTo("/patches/lanterns_01.zip");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().method, "GET");
        // A plain GET without a body, unlike the announcement check, which posts the diagnostic
        // fields.
        QVERIFY(seen.first().body.isEmpty());
        QFile file(m_stage->environment.documents() + "/patch.zip");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
        QVERIFY(!DownloadCache::sharedCache()->hasCachedResponse(address));
    }

    // Only a whole answer of the patch replaces the earlier "patch.zip".
    void downloadPatchKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // Promises 100 bytes but carries 9, so the transfer ends short although the status is 200.
        QTest::newRow("broken off") << QByteArray(
            "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nPK\x03\x04 half");
        // The opposite case: a complete answer, its 7 bytes all there, but with a status that
        // makes it no patch.
        QTest::newRow("not found") << QByteArray(
            "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\nConnection: close\r\n\r\nmissing");
    }
    void downloadPatchKeepsTheEarlierFile()
    {
        QFETCH(QByteArray, reply);
        RawHttpServer raw;
        QVERIFY(raw.listen());
        const QString path = m_stage->environment.documents() + "/patch.zip";
        QVERIFY(TestEnvironment::writeFile(path, "earlier patch"));
        openRoot();
        m_root->setPatchURL(raw.url("/patch.zip").toString());
        m_root->downloadPatch();
        // The server holds the request until it is released, so the reply goes out only once the
        // request has really arrived.
        QTRY_COMPARE(raw.heldCount(), 1);
        raw.releaseOne(reply);
        QTRY_VERIFY(m_root->findChildren<HttpRequest *>().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier patch"));
        // The documents folder holds nothing else, so no partly written file is left behind by the
        // broken transfer either.
        QCOMPARE(QDir(m_stage->environment.documents()).entryList(QDir::Files), QStringList{"patch.zip"});
    }

    void screenshot()
    {
        openRoot();
        // The empty reply makes the service send its own announcement, which puts an alert into
        // the picture.
        check({});
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        // Lets pending layout and paint events run, so that the grab shows the finished window.
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(m_stage->window.grab().save(folder + "/earlier_root.png"));

        // The way into the forum: the Community tab lists the demo forum's topics.
        dismissAlerts();
        TabBarController *tabs = m_root->tabBarController();
        // Index 3 is the Community tab, as in the rows of fiveTabs.
        tabs->setSelectedIndex(3);
        auto *stack = qobject_cast<NavigationController *>(tabs->viewControllers().at(3));
        auto *topics = qobject_cast<PWTopicsViewController *>(stack->viewControllers().first());
        QVERIFY(topics);
        QTRY_VERIFY_WITH_TIMEOUT(!topics->sortedTopics().isEmpty(), 20000);
        // The screen may have no overlay at all, hence the test for null. Waiting for it to go
        // keeps it out of the screenshot.
        QTRY_VERIFY(!(topics->hud() && topics->hud()->isVisible()));
        QCoreApplication::processEvents();
        QVERIFY(m_stage->window.grab().save(folder + "/earlier_root_community.png"));
    }
};

SLB_WEB_TEST_MAIN(tst_StoneholmViewController)
#include "tst_StoneholmViewController.moc"
