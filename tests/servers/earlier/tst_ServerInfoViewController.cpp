#include "platform/foundation/BundleInfo.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/MailComposeViewController.h"
#include "platform/web/WebView.h"
#include "servers/earlier/ServerInfoViewController.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using WebTestSupport::evaluate;

namespace {
const QString hostile = QStringLiteral("Brine & <b>Bone</b> <script>x()</script>");

Server server(const QStringList &properties, const QString &name = QStringLiteral("Copperfall Keep"))
{
    Server s;
    s.setRank("1");
    s.setName(name);
    s.setIp("play.copperfall.example");
    s.setDesc("A walled city in the hills.");
    s.setProperties(properties);
    return s;
}

// Points the desktop's folders at a tree that has a mail program, or none.
struct MailProgram
{
    QTemporaryDir root;
    explicit MailProgram(bool present)
    {
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", (root.path() + "/etc").toUtf8());
        qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
        qputenv("XDG_DATA_DIRS", (root.path() + "/share").toUtf8());
        if (present)
            TestEnvironment::writeFile(root.path() + "/config/mimeapps.list",
                                       "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n");
    }
    ~MailProgram()
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qunsetenv(name);
    }
};

struct Stage
{
    Window window;
    QPointer<ServerInfoViewController> screen = new ServerInfoViewController;
    NavigationController *navigation = nullptr;
    explicit Stage(const Server &shown)
    {
        screen->setServer(shown);
        navigation = new NavigationController(screen, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
    }
};
} // namespace

class tst_ServerInfoViewController : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = new TestEnvironment; }
    void cleanup()
    {
        Application::sharedApplication().setDesktopFailsToOpen(false);
        BundleInfo::reset();
        delete m_env;
    }

    void buildPage_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        const QString ip = "\n<div id='ip'   ><p><span>Server IP:</span> play.copperfall.example</p>\n</div>"
                           "\n<div id='desc'   ><p>A walled city in the hills.</p>\n</div>";
        QTest::newRow("two properties")
            << QStringList{"PvP", "Survival"} << "Copperfall Keep"
            << "\n<div id='title'   class='server_container'  ><h1>Copperfall Keep</h1>\n</div>"
               "\n<div   class='server_container'  >" +
                   ip +
                   "\n<div id='properties'   ><p><span>Settings:</span></p>"
                   "\n<div   ><span id='feature'>PvP</span>\n</div>\n<div   ><span "
                   "id='feature'>Survival</span>\n</div>"
                   "\n</div>\n</div>";
        QTest::newRow("no properties")
            << QStringList() << "Copperfall Keep"
            << "\n<div id='title'   class='server_container'  ><h1>Copperfall Keep</h1>\n</div>"
               "\n<div   class='server_container'  >" +
                   ip + "\n<div id='properties'   ><p><span>Settings:</span></p>\n</div>\n</div>";
        QTest::newRow("markup-like text")
            << QStringList{"<i>Raids</i>"} << hostile
            << "\n<div id='title'   class='server_container'  ><h1>Brine &amp; &lt;b&gt;Bone&lt;/b&gt; "
               "&lt;script&gt;x()&lt;/script&gt;</h1>\n</div>"
               "\n<div   class='server_container'  >" +
                   ip +
                   "\n<div id='properties'   ><p><span>Settings:</span></p>"
                   "\n<div   ><span id='feature'>&lt;i&gt;Raids&lt;/i&gt;</span>\n</div>\n</div>\n</div>";
    }
    void buildPage()
    {
        QFETCH(QStringList, properties);
        QFETCH(QString, name);
        QFETCH(QString, body);
        ServerInfoViewController screen;
        screen.setServer(server(properties, name));
        const QString page = screen.buildPage();
        QVERIFY(page.contains("\n<link href=\"Style.css\" rel=\"stylesheet\" type=\"text/css\"></link>"));
        QVERIFY(page.contains("content=\"width= 320px; \""));
        const qsizetype start = page.indexOf("\n<body>") + 7;
        const qsizetype end = page.indexOf("\n</body>");
        // The kit writes the spaces of the attributes it leaves out.
        QCOMPARE(page.mid(start, end - start), body);
    }

    void pageRendersWithTextAsText()
    {
        MailProgram mail(false);
        Stage stage(server({"Raids", "Towns"}, hostile));
        ServerInfoViewController *screen = stage.screen;
        QCOMPARE(screen->navigationItem()->title(), hostile);
        QVERIFY(!screen->navigationItem()->rightBarButtonItem());
        QVERIFY(!screen->webView()->isOpaque());
        QSignalSpy loaded(screen->webView(), &WebView::didFinishLoad);
        QTRY_COMPARE(loaded.size(), 1);
        QVERIFY(!screen->activityIndicator()->isAnimating());
        QCOMPARE(screen->webView()->url(), WebView::resourcesBaseURL());
        WebView &web = *screen->webView();
        QCOMPARE(evaluate(web, "document.querySelector('h1').textContent").toString(), hostile);
        QCOMPARE(evaluate(web, "document.querySelectorAll('script, b').length").toInt(), 0);
        QCOMPARE(evaluate(web, "document.body.firstElementChild.id").toString(), QString("title"));
        // The style sheet came from the resources folder.
        QCOMPARE(evaluate(web, "getComputedStyle(document.querySelector('.server_container')).borderTopStyle")
                     .toString(),
                 QString("solid"));

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QTest::qWait(400);
        QVERIFY(stage.window.grab().save(folder + "/ServerInfoViewController.png"));
    }

    void emailSharesThePage()
    {
        MailProgram mail(true);
        BundleInfo::setOverride("StorePageURL", "http://apps.store.example/app/lorebook?a=1&b=2");
        Stage stage(server({"PvP"}));
        ServerInfoViewController *screen = stage.screen;
        BarButtonItem *action = screen->navigationItem()->rightBarButtonItem();
        QVERIFY(action);
        QCOMPARE(action->systemItem(), BarButtonItem::SystemItem::Action);
        action->trigger();
        QCOMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet *sheet = ActionSheet::visibleSheets().first();
        QCOMPARE(sheet->title(), QString("Share this server?"));
        QCOMPARE(sheet->buttonTitles(), QStringList({"Email", "Dismiss"}));
        QVERIFY(sheet->pressButton(0));

        auto *composer = qobject_cast<MailComposeViewController *>(screen->modalViewController());
        QVERIFY(composer);
        QCOMPARE(composer->subject(), QString("Stoneholm Server"));
        QVERIFY(composer->isBodyHTML());
        QVERIFY(composer->toRecipients().isEmpty());
        QFile css(TestEnvironment::sourceResources() + "/Style.css");
        QVERIFY(css.open(QIODevice::ReadOnly));
        const QString body = composer->messageBody();
        QVERIFY(body.startsWith("<style>" + QString::fromUtf8(css.readAll()) + "</style>\n<!DOCTYPE html"));
        QVERIFY(body.contains(screen->buildPage()));
        QVERIFY(body.endsWith("\n<br/><br/><a href=\"http://apps.store.example/app/lorebook?a=1&amp;b=2\">"
                              "Get <b>Stoneholm Lorebook</b> from the App Store</a>"));

        composer->cancel();
        QTRY_VERIFY(!screen->modalViewController());
    }

    void aMailTheDesktopDoesNotTakeIsToldInAnAlert()
    {
        MailProgram mail(true);
        Application::sharedApplication().setDesktopFailsToOpen(true);
        Stage stage(server({"PvP"}));
        stage.screen->navigationItem()->rightBarButtonItem()->trigger();
        QVERIFY(ActionSheet::visibleSheets().first()->pressButton(0));
        auto *composer = qobject_cast<MailComposeViewController *>(stage.screen->modalViewController());
        QVERIFY(composer);
        composer->send();
        QTRY_VERIFY(!stage.screen->modalViewController());
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), QString("Cannot Open E-Mail"));
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &stage.window);
    }

private:
    TestEnvironment *m_env = nullptr;
};

SLB_WEB_TEST_MAIN(tst_ServerInfoViewController)
#include "tst_ServerInfoViewController.moc"
