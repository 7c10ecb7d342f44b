/*
 * Drives the form that submits a server and checks what it posts to "/servers/add.json", what it
 * shows and when it closes. Bad input ends in an alert before anything is sent. A reply with the
 * very name that was sent brings thanks and a delayed close, any other tested reply opens a mail
 * with the typed values, and no reply leaves the form as it was. init() prepares a confirming
 * directory, a mail program and a device identifier; tests that need other conditions change them
 * before they save, and cleanup() clears the shared state.
 */
#include "kit/Edition.h"
#include "kit/PWBaseViewController.h"
#include "kit/PWLingusticsManager.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Switch.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/MailComposeViewController.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "servers/ServerSubmitViewController.h"
#include "tests/support/BarButtonTap.h"
#include "tests/support/DrawnText.h"
#include "tests/support/HeldDelayedCalls.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/ServerTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/ServerDirectoryService.h"

#include <QtTest>

#include <memory>

using Reply = ServerDirectoryService::AddServerReply;
using ServerTestSupport::Fields;
// Lets a reply be a column of test data, since QTest::addColumn() needs a type that the meta-type
// system knows.
Q_DECLARE_METATYPE(ServerDirectoryService::AddServerReply)

namespace {
// The form as the list presents it: modal, inside its own navigation stack, over a screen of the
// window.
struct Stage
{
    Window window;
    // Deleted by the destructor, whose body runs before the members are destroyed, so the window
    // still exists when the presenter goes.
    PWBaseViewController *presenter = new PWBaseViewController;
    // Stage does not delete the form itself. The pointer turns null when the form is destroyed, so
    // a test can check that the form is still there.
    QPointer<ServerSubmitViewController> form = new ServerSubmitViewController;

    Stage()
    {
        window.addSubview(presenter->view());
        presenter->view()->setGeometry(window.applicationFrame());
        window.makeKeyAndVisible();
        // With this wrap the presenter's modalViewController() is the navigation controller around
        // the form, not the form itself. Tests that wait for the form to close or to finish
        // sliding in therefore ask the presenter.
        presenter->presentModalViewController(form, PWBaseViewController::ModalWrap::WithNavigationController,
                                              "Add Server", "Cancel");
        form->view();
    }
    ~Stage() { delete presenter; }

    // Sets the five text fields, in the same order as the value lists of the bad input rows. The
    // three switches keep their state, so a test that needs one on sets it itself.
    void fill(const QString &name, const QString &host, const QString &port, const QString &website,
              const QString &email)
    {
        form->nameField()->setText(name);
        form->hostField()->setText(host);
        form->portField()->setText(port);
        form->websiteField()->setText(website);
        form->emailAddress()->setText(email);
    }
    // Triggers the button's item directly, so it works while the form is still sliding in or
    // something covers the button. Tests about blocked taps need tapSave() instead.
    void save() { form->navigationItem()->rightBarButtonItem()->trigger(); }
    // A tap where "Save" is drawn, so whatever lies over the button takes it.
    void tapSave() { QVERIFY(BarButtonTap::tap(window, form->navigationItem()->rightBarButtonItem())); }
};

// A desktop with a mail program, so the composer can open, or one without.
struct MailDesktop
{
    // The temporary folder is removed together with this object, so the object must live as long
    // as a test needs the mail setup.
    QTemporaryDir root;
    explicit MailDesktop(bool withMailProgram = true)
    {
        // All four search paths lead to the temporary folder, so the programs and defaults
        // installed on the machine that runs the tests do not count. Without the entry below the
        // folder stays empty, and no mail program is found.
        qputenv("XDG_DATA_HOME", root.path().toUtf8());
        qputenv("XDG_DATA_DIRS", root.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", root.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", root.path().toUtf8());
        if (withMailProgram)
            TestEnvironment::writeFile(root.path() + "/applications/mail.desktop",
                                       "[Desktop Entry]\nMimeType=x-scheme-handler/mailto;\n");
    }
    // Unsets the variables and does not bring back earlier values. An old MailDesktop must
    // therefore be gone before a new one is built, or its destructor would wipe out what the new
    // one has just set.
    ~MailDesktop()
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qunsetenv(name);
    }
};

// The directory's answer that it stored the server under the name.
QByteArray addedReply(const QString &name)
{
    // The stored name lies four levels deep, under "data", "server", "Server" and "name".
    const QByteArray body = JSONReader::serialize(
        QVariantMap{{"data", QVariantMap{{"server", QVariantMap{{"Server", QVariantMap{{"name", name}}}}}}}});
    // size() counts bytes and not characters, which is what Content-Length needs when a name holds
    // letters outside ASCII.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Null while the form presents nothing or something other than a composer, so the same call serves
// to wait for the composer to come and to go.
MailComposeViewController *composerOf(ServerSubmitViewController *form)
{
    return qobject_cast<MailComposeViewController *>(form->modalViewController());
}
} // namespace

class tst_ServerSubmitViewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<TestEnvironment> m_env;
    // Held by pointer so that a test can replace the desktop with one that has no mail program.
    std::unique_ptr<MailDesktop> m_mail;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_services = ServerTestSupport::startServices();
        QVERIFY(m_services);
        m_mail = std::make_unique<MailDesktop>();
        // The default is a confirming directory; tests of the other outcomes set their own reply
        // before they save.
        ServerDirectoryService::setAddServerReply(*m_services, Reply::StoredName);
        // This value comes back as the "udid" field of the posted form.
        UserDefaults::standardUserDefaults().setObject("DEVICE-9", "slb_device_identifier");
        Application::sharedApplication().setRecordsOpenedURLs(true);
    }
    void cleanup()
    {
        // Several tests end with their alert still open. Left there, it would be found by
        // topAlert() in the next test.
        qDeleteAll(AlertView::visibleAlerts());
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        m_services.reset();
        // The language manager, the application and BundleInfo are shared by the whole process.
        // The German language, the failing desktop or another directory address would otherwise
        // carry over into the next test.
        PWLingusticsManager::sharedPWLingusticsManager().reset();
        Application::sharedApplication().setRecordsOpenedURLs(false);
        Application::sharedApplication().setDesktopFailsToOpen(false);
        BundleInfo::reset();
        m_mail.reset();
        m_env.reset();
    }

    void captionsAndButtons()
    {
        Stage stage;
        QCOMPARE(stage.form->labelName()->text(), QStringLiteral("Server name:"));
        QCOMPARE(stage.form->labelHostname()->text(), QStringLiteral("Hostname:"));
        QCOMPARE(stage.form->labelPort()->text(), QStringLiteral("Server port:"));
        QCOMPARE(stage.form->labelURL()->text(), QStringLiteral("Website URL:"));
        QCOMPARE(stage.form->labelEmail()->text(), QStringLiteral("Email address:"));
        QCOMPARE(stage.form->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("Save"));
        QCOMPARE(stage.form->navigationItem()->title(), QStringLiteral("Add Server"));
        QCOMPARE(stage.form->navigationItem()->leftBarButtonItem()->title(), QStringLiteral("Cancel"));
        // Only the text fields count here; the three switches are not among them.
        QCOMPARE(stage.form->fields().size(), 5);
        QVERIFY(!stage.form->imageView()->image().isNull());
    }

    // Only the captions' own texts are looked up: the German form logs no missing translation.
    void germanCaptionsAreLookedUpOnce()
    {
        // The edition and the language are set before the Stage is built, because the form takes
        // its captions while it is being set up.
        BundleInfo::setOverride("CFBundleIdentifier", Edition::germanBundleIdentifiers().value(0));
        QVERIFY(PWLingusticsManager::sharedPWLingusticsManager().setLanguage("de"));
        QStringList log;
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log << line; });
        Stage stage;
        // The earlier sink goes back before the first check. A failing QCOMPARE returns at once,
        // and the sink would then keep a reference to the local log after it is gone.
        Log::setSink(previous);
        QCOMPARE(log.filter("Translation FAILED!"), QStringList());
        // The texts are read from what the window draws, so the form must have finished sliding in
        // first.
        QTRY_COMPARE(stage.presenter->modalViewController()->view()->pos(),
                     stage.window.applicationFrame().topLeft());
        // The whitelist switch lies below the window's fold.
        const QStringList drawn = DrawnText::of(&stage.window);
        for (const char *caption : {"Servername:", "Hostname:", "Server-Port:", "Webseiten-URL:",
                                    "E-Mail-Adresse:", "Baurechte", "Mods", "Speichern"})
            QVERIFY2(drawn.contains(QString::fromUtf8(caption)), caption);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/server-submit-form-de.png"));
    }

    // Each row pairs the five values, in the order of fill(), with the whole text of the alert:
    // one line for each fault, in the order of the fields, each ending in a newline. The port and
    // the website may stay empty, so the row with nothing filled in gets three messages and not
    // five.
    void badInputIsRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("messages");

        QTest::newRow("all empty") << QStringList{"", "", "", "", ""}
                                   << "Please enter a value for Server name\nPlease enter a value for "
                                      "Hostname\nPlease enter a value for Email address\n";
        // Three blanks count as filled in but still fail, with a message of their own. "25a" is
        // refused although it starts with a number, and "someone@example" lacks an ending after a
        // dot.
        QTest::newRow("blank name, bad port, bad address")
            << QStringList{"   ", "play.example", "25a", "", "someone@example"}
            << "Server name must not be only spaces\nServer port must be a number from 1 to 65535\nEmail "
               "address must be a valid email address\n";
        // 65536 is one above the highest port allowed, and the 0 of the next row is one below the
        // lowest.
        QTest::newRow("port too large") << QStringList{"Stone", "play.example", "65536", "", "a@b.cd"}
                                        << "Server port must be a number from 1 to 65535\n";
        QTest::newRow("port zero") << QStringList{"Stone", "play.example", "0", "", "a@b.cd"}
                                   << "Server port must be a number from 1 to 65535\n";
        // 61 characters are one more than the limit. The port is empty here and adds no message.
        QTest::newRow("name too long") << QStringList{QString(61, u'x'), "play.example", "", "", "a@b.cd"}
                                       << "Server name must not exceed 60 characters\n";
    }

    void badInputIsRefusedBeforeAnythingIsSent()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, messages);
        Stage stage;
        stage.fill(values.at(0), values.at(1), values.at(2), values.at(3), values.at(4));
        stage.save();
        // No wait is needed, as the alert is up by the time save() returns.
        QVERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QStringLiteral("Warning"));
        QCOMPARE(AlertView::topAlert()->message(), messages);
        // Looks at the request stack as well as the service: a request still on its way would not
        // yet show among those received.
        QCOMPARE(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().size(), 0);
        QVERIFY(m_services->requestsTo("/servers/add.json").isEmpty());
    }

    // The directory confirms: thanks, a tick, and the form closes 1.5 seconds later.
    void confirmedServerThanksAndCloses()
    {
        Stage stage;
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        stage.fill("Granite Keep", "play.granite.example", "41723", "", "keeper@granite.org");
        stage.form->rightsSwitch()->setOn(true);
        stage.form->whitelistSwitch()->setOn(true);
        stage.save();
        // Typing on after sending changes nothing: the reply is judged by the name that was sent.
        stage.form->nameField()->setText("Granite Keep 2");
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QStringLiteral("Server was added!"));
        QCOMPARE(
            AlertView::topAlert()->message(),
            QStringLiteral("Thank you for submitting your server.  It will appear within the 'submitted' "
                           "section within a few minutes."));
        QCOMPARE(AlertView::topAlert()->buttonTitles(), QStringList{"Dismiss"});
        QVERIFY(stage.form->hud());
        QCOMPARE(stage.form->hud()->labelText(), QStringLiteral("Server added!"));

        // The posted fields differ from the typed ones in places: the name is sent a second time
        // as "description", an empty website goes out as "not_set", and each switch becomes "1" or
        // "0". The name is the one typed before saving, not "Granite Keep 2".
        const QList<DemoServices::ReceivedRequest> sent = m_services->requestsTo("/servers/add.json");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(ServerTestSupport::formFields(sent.at(0).body),
                 (Fields{{"name", "Granite Keep"},
                         {"description", "Granite Keep"},
                         {"host", "play.granite.example"},
                         {"port", "41723"},
                         {"website", "not_set"},
                         {"has_rights", "1"},
                         {"has_mods", "0"},
                         {"has_whitelist", "1"},
                         {"image_file", "not_set"},
                         {"email_address", "keeper@granite.org"},
                         {"udid", "DEVICE-9"}}));
        // The form must still be open while the thanks show; a form that closed at once would fail
        // here.
        QVERIFY(stage.presenter->modalViewController());
        // The limit of 4000 ms covers the delay of 1.5 seconds and the closing that follows.
        QTRY_VERIFY_WITH_TIMEOUT(!stage.presenter->modalViewController(), 4000);
    }

    // Taps on "Save" while "Loading..." shows send nothing more: one add, one thanks alert.
    void saveWhileLoadingSendsNothingMore()
    {
        // Holds the request back without an answer, so "Loading..." stays up for as long as the
        // test needs it and does not depend on timing.
        RawHttpServer directory;
        QVERIFY(directory.listen());
        // The address ends in a slash, which is cut off because the request path
        // "/servers/add.json" brings its own. The request line checked at the end would otherwise
        // begin with two.
        BundleInfo::setOverride("ServerDirectoryBaseURL", directory.url("/").toString().chopped(1));
        Stage stage;
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        // Taps reach the form once it has slid all the way in.
        QTRY_VERIFY(stage.form->isAppeared());
        stage.fill("Granite Keep", "play.granite.example", "41723", "", "keeper@granite.org");
        stage.tapSave();
        // The first request has reached the directory and is waiting there, so the next two taps
        // surely fall into the loading time.
        QTRY_COMPARE(directory.heldCount(), 1);
        stage.tapSave();
        stage.tapSave();
        QVERIFY(stage.form->hud() && stage.form->hud()->isShowing());
        QCOMPARE(stage.form->hud()->labelText(), QStringLiteral("Loading..."));
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/server-submit-loading.png"));

        // From here on every request is answered, so any second one would show its own alert.
        directory.setCannedReply(addedReply("Granite Keep"));
        directory.setHolding(false);
        directory.releaseAll();
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QStringLiteral("Server was added!"));
        // Alerts and requests are counted only once the stack is empty; a second request still
        // running would have shown neither its alert nor its arrival.
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(directory.receivedCount(), 1);
        QVERIFY(directory.requestLines().at(0).startsWith("POST /servers/add.json"));
    }

    // Once the directory has confirmed the server, "Save" in the moment before the form closes
    // sends nothing: the directory would list the server twice.
    void saveAfterTheConfirmationSendsNothing()
    {
        Stage stage;
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        QTRY_VERIFY(stage.form->isAppeared());
        // Holds the form's delayed calls from before the save, so the short time between the
        // confirmation and the close lasts until the test ends it.
        HeldDelayedCalls close(stage.form);
        stage.fill("Granite Keep", "play.granite.example", "41723", "", "keeper@granite.org");
        stage.tapSave();
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QStringLiteral("Server was added!"));
        // The alert has to go before the next tap, which is aimed at the place in the window where
        // "Save" is drawn.
        AlertView::topAlert()->dismissWithClickedButtonIndex(0, false);
        QTRY_VERIFY(AlertView::visibleAlerts().isEmpty());
        // The tick goes first, so the window takes taps again; the close stays held.
        QCOMPARE(close.pending(), 2);
        // Runs the call that removes the tick and leaves the one that closes the form, so one
        // stays pending.
        QVERIFY(close.runFirst());
        QTRY_VERIFY(!stage.form->hud()->isShowing());
        QCOMPARE(close.pending(), 1);

        stage.tapSave();
        // An empty stack together with a single received request shows that the tap neither sent
        // nor queued anything.
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCOMPARE(m_services->requestsTo("/servers/add.json").size(), 1);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        // Proves that the tap met an open form; with the form already closed the test would pass
        // without testing anything.
        QVERIFY(stage.presenter->modalViewController());
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/server-submit-after-added.png"));

        // Lets the held close run. The count after it shows that closing sends nothing either.
        close.release();
        QTRY_VERIFY(!stage.presenter->modalViewController());
        QCOMPARE(m_services->requestsTo("/servers/add.json").size(), 1);
    }

    // The reply must match the sent name exactly. In the second row the directory stores the name
    // as usual but without its last blank, so "Granite Keep " and "Granite Keep" differ and the
    // server counts as unconfirmed. An error page and a reply that is not JSON end the same way.
    void unconfirmedServerOffersTheMail_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("name");
        QTest::newRow("name differs in case") << Reply::OtherName << "Granite Keep";
        QTest::newRow("stored without the trailing blank") << Reply::StoredName << "Granite Keep ";
        QTest::newRow("error page") << Reply::ServerError << "Granite Keep";
        QTest::newRow("not JSON") << Reply::NotJSON << "Granite Keep";
    }

    void unconfirmedServerOffersTheMail()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, name);
        ServerDirectoryService::setAddServerReply(*m_services, reply);
        Stage stage;
        stage.fill(name, "play.granite.example", "", "", "keeper@granite.org");
        stage.form->modsSwitch()->setOn(true);
        stage.save();
        QTRY_VERIFY(composerOf(stage.form));
        MailComposeViewController *composer = composerOf(stage.form);
        QVERIFY(composer->isBodyHTML());
        // The mail opens without recipient or subject; the form fills in the body only.
        QVERIFY(composer->toRecipients().isEmpty());
        QCOMPARE(composer->subject(), QString());
        // The mail shows the values as typed: an empty port or website stays empty here, while the
        // posted form sends "not_set" for the website. The switches appear as 0 or 1, and only the
        // mods switch was turned on.
        QCOMPARE(
            composer->messageBody(),
            "<p><b>There was an error with the Stoneholm Lorebook server, please add this information to "
            "the server list:</b></p><p>Name: " +
                name +
                "</p><p>Host: play.granite.example</p><p>Port: </p><p>Build Rights: 0</p><p>Whitelist: "
                "0</p><p>Mods: 1</p><p>URL: </p>");
        QVERIFY(AlertView::visibleAlerts().isEmpty());

        // Whatever the composer's end, it goes and the form stays with its values.
        composer->send();
        QTRY_VERIFY(!composerOf(stage.form));
        // Checks through the QPointer that the form has not been destroyed along with the
        // composer.
        QVERIFY(stage.form);
        QCOMPARE(stage.form->nameField()->text(), name);
        QCOMPARE(stage.presenter->modalViewController()->metaObject()->className(), "NavigationController");
    }

    // The body is HTML, so angle brackets, ampersands and quotation marks in typed values must be
    // escaped, or a name like the one used here would turn into formatting. mailBody() is called
    // directly; nothing is sent.
    void typedValuesAreEscapedInTheMail()
    {
        Stage stage;
        stage.fill("<b>Mine</b> & \"Craft\"", "a<b", "1", "http://x.example/?a=1&b=<2>", "a@b.cd");
        const QString body = stage.form->mailBody();
        QVERIFY(body.contains("<p>Name: &lt;b&gt;Mine&lt;/b&gt; &amp; &quot;Craft&quot;</p>"));
        QVERIFY(body.contains("<p>Host: a&lt;b</p>"));
        QVERIFY(body.contains("<p>URL: http://x.example/?a=1&amp;b=&lt;2&gt;</p>"));
        MailComposeViewController composer;
        composer.setMessageBody(body, true);
        // The way back: as plain text the mail shows exactly the characters that were typed.
        // Without the escaping, the tags around "Mine" would be read as bold type and vanish from
        // the text.
        QVERIFY(composer.plainTextBody().contains("Name: <b>Mine</b> & \"Craft\""));
    }

    void noMailProgramSaysSo()
    {
        // The old desktop is destroyed first. make_unique() builds the new object before the
        // assignment destroys the old one, whose destructor would then unset the variables just
        // set.
        m_mail.reset();
        m_mail = std::make_unique<MailDesktop>(false);
        ServerDirectoryService::setAddServerReply(*m_services, Reply::OtherName);
        Stage stage;
        stage.fill("Granite Keep", "play.granite.example", "", "", "keeper@granite.org");
        stage.save();
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QStringLiteral("Server not added"));
        // Without a mail program the form goes straight to its alert and presents no composer.
        QVERIFY(!composerOf(stage.form));
    }

    // Whether no mail program is listed or the desktop does not take the mail, the form's own text
    // says so, and the platform's alert does not come as well.
    void aDesktopThatTakesNoMailShowsOnlyTheFormsText_data()
    {
        QTest::addColumn<bool>("withMailProgram");
        QTest::newRow("no mail program") << false;
        QTest::newRow("the desktop does not take the mail") << true;
    }
    void aDesktopThatTakesNoMailShowsOnlyTheFormsText()
    {
        QFETCH(bool, withMailProgram);
        m_mail.reset();
        m_mail = std::make_unique<MailDesktop>(withMailProgram);
        // Makes the hand-over of the mail fail even in the row that has a mail program; cleanup()
        // switches this off again.
        Application::sharedApplication().setDesktopFailsToOpen(true);
        ServerDirectoryService::setAddServerReply(*m_services, Reply::OtherName);
        Stage stage;
        stage.fill("Granite Keep", "play.granite.example", "", "", "keeper@granite.org");
        stage.save();
        // Only with a mail program is there a composer to send from. Without one the alert follows
        // the reply directly.
        if (withMailProgram) {
            QTRY_VERIFY(composerOf(stage.form));
            composerOf(stage.form)->send();
            QTRY_VERIFY(!composerOf(stage.form));
        }
        QTRY_VERIFY(AlertView::topAlert());
        // Gives a second alert that is still waiting in the event loop the chance to appear before
        // the titles are collected.
        QCoreApplication::processEvents();
        QStringList shown;
        for (AlertView *alert : AlertView::visibleAlerts())
            shown << alert->title();
        // Comparing the whole list, and not just the top alert, is what rules out a second one.
        QCOMPARE(shown, QStringList{"Server not added"});
        // The alert must hang on the window itself, not on the composer, which has closed by now.
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &stage.window);
        QCOMPARE(stage.form->nameField()->text(), QStringLiteral("Granite Keep"));
    }

    // No reply at all: the overlay goes and the form stays open with its values.
    void noReplyLeavesTheFormOpen()
    {
        // Nothing answers at this address, so the request fails without a reply. Unlike an error
        // page, this opens no mail.
        BundleInfo::setOverride("ServerDirectoryBaseURL", RequestStackTestSupport::deadAddress());
        Stage stage;
        stage.fill("Granite Keep", "play.granite.example", "41723", "", "keeper@granite.org");
        stage.save();
        QVERIFY(stage.form->hud());
        // The request has to be over before the checks below, which look for things that must not
        // appear; made earlier, they would pass too soon.
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        // The overlay may be either destroyed or just hidden; both count as gone.
        QTRY_VERIFY(!stage.form->hud() || !stage.form->hud()->isShowing());
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(!composerOf(stage.form));
        QCOMPARE(stage.form->nameField()->text(), QStringLiteral("Granite Keep"));
        QVERIFY(stage.presenter->modalViewController());
    }

    void screenshot()
    {
        Stage stage;
        stage.fill("Granite Keep", "play.granite.example", "41723", "", "keeper@granite.org");
        stage.form->rightsSwitch()->setOn(true);
        // Waits for the form to finish sliding in, so the picture shows it in its final place.
        QTRY_COMPARE(stage.presenter->modalViewController()->view()->pos(),
                     stage.window.applicationFrame().topLeft());
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/server-submit-form.png"));
    }
};

QTEST_MAIN(tst_ServerSubmitViewController)
#include "tst_ServerSubmitViewController.moc"
