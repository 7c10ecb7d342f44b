/*
 * Checks the page that shows one server, from the HTML it builds to its rendering in a web view
 * and the mail that shares it. The Stage puts the screen in a window with a given server, while
 * MailProgram decides beforehand whether the desktop seems to have a mail program, and with it
 * whether the share button exists. The mail tests then go from that button through the action
 * sheet to the composer. Colours are judged on grabbed pixels by the contrast helpers.
 */
#include "kit/UIImage_Helper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/TextView.h"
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
#include "tests/support/DisplayGrab.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <cmath>

using WebTestSupport::evaluate;

namespace {
// Put into a page unescaped, this name would add a b and a script element; escaped, it reads back
// as the same text. The tests look for both effects.
const QString hostile = QStringLiteral("Brine & <b>Bone</b> <script>x()</script>");

// Fills in what the page and its title use; identifier and uptime stay unset. Address and
// description are fixed, and the expected HTML below repeats them word for word.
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

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor &colour)
{
    // Turns a channel of 0 to 255 into linear light from 0 to 1, with a straight line near black
    // and a power curve above it. The three weights add up to 1, so white has luminance 1 and
    // black 0.
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// The order of the colours does not matter, as the lighter one is put on top. White on black gives
// (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1, the lowest value possible.
double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor mostCommonColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    // Starting below zero lets the first colour counted win over the initial black, which remains
    // the answer for an image without pixels. On a tie the colour met first in the hash stays, and
    // that order is not fixed.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    return QColor(common);
}

// How the strongest ink of an area of text stands out from the area's most common colour, the
// ground the text is drawn on.
double inkContrast(const QImage &area)
{
    const QColor ground = mostCommonColour(area);
    // An area of a single colour has no ink and yields exactly 1.
    double strongest = 1;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            strongest = qMax(strongest, contrast(area.pixelColor(x, y), ground));
    return strongest;
}

// Points the desktop's folders at a tree that has a mail program, or none.
struct MailProgram
{
    // Has to outlive the use of the variables that point into it. The destructor body runs before
    // members are destroyed, so the variables are cleared while the folder still exists.
    QTemporaryDir root;
    // Create it before the Stage: the tests expect the share button to be there or not as soon as
    // the screen is up. All four variables are redirected, so that a mail program set up on the
    // machine running the tests does not decide the outcome.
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
    // Declared ahead of the Stage in a test, the object is destroyed after it, so the screen keeps
    // these folders for its whole life.
    ~MailProgram()
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qunsetenv(name);
    }
};

struct Stage
{
    Window window;
    // A QPointer turns null if the screen is deleted elsewhere, so it does not dangle.
    QPointer<ServerInfoViewController> screen = new ServerInfoViewController;
    NavigationController *navigation = nullptr;
    explicit Stage(const Server &shown)
    {
        // The server goes in before the view is put on show, because the title and the page are
        // made from it.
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
    // QtTest calls init() and cleanup() around each test function and each data row, so every one
    // starts with a fresh environment.
    void init() { m_env = new TestEnvironment; }
    void cleanup()
    {
        // Undone here and not in the test that sets it, because cleanup() also runs after a check
        // has failed and returned early. The bundle overrides are dropped for the same reason.
        Application::sharedApplication().setDesktopFailsToOpen(false);
        BundleInfo::reset();
        delete m_env;
    }

    void buildPage_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        // The part that is the same in all rows, since server() fixes the address and the
        // description. Only the heading and the list of properties vary.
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
        // Both the name and a property carry markup here, as each is escaped in its own place in
        // the page.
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
        // No window or navigation is involved: setting the server is enough for buildPage().
        ServerInfoViewController screen;
        screen.setServer(server(properties, name));
        const QString page = screen.buildPage();
        QVERIFY(page.contains("\n<link href=\"Style.css\" rel=\"stylesheet\" type=\"text/css\"></link>"));
        QVERIFY(page.contains("content=\"width= 320px; \""));
        // "\n<body>" is seven characters long, so the slice starts right after the tag and ends
        // before the line break of the closing one. The head is checked just for its link and its
        // width.
        const qsizetype start = page.indexOf("\n<body>") + 7;
        const qsizetype end = page.indexOf("\n</body>");
        // The kit writes the spaces of the attributes it leaves out.
        QCOMPARE(page.mid(start, end - start), body);
    }

    void pageRendersWithTextAsText()
    {
        // Without a mail program there is nothing to share with, hence no right button below.
        MailProgram mail(false);
        Stage stage(server({"Raids", "Towns"}, hostile));
        ServerInfoViewController *screen = stage.screen;
        QCOMPARE(screen->navigationItem()->title(), hostile);
        QVERIFY(!screen->navigationItem()->rightBarButtonItem());
        QVERIFY(!screen->webView()->isOpaque());
        // Attached after the Stage has put the screen on show, which relies on the load finishing
        // only when the event loop runs inside the next check.
        QSignalSpy loaded(screen->webView(), &WebView::didFinishLoad);
        QTRY_COMPARE(loaded.size(), 1);
        QVERIFY(!screen->activityIndicator()->isAnimating());
        // The page is loaded with the resources folder as its base, which is what lets the
        // relative link to Style.css resolve.
        QCOMPARE(screen->webView()->url(), WebView::resourcesBaseURL());
        WebView &web = *screen->webView();
        QCOMPARE(evaluate(web, "document.querySelector('h1').textContent").toString(), hostile);
        // An unescaped name would have produced a script and a b element; none may exist. Together
        // with the heading's text above, this shows that nothing was dropped either.
        QCOMPARE(evaluate(web, "document.querySelectorAll('script, b').length").toInt(), 0);
        QCOMPARE(evaluate(web, "document.body.firstElementChild.id").toString(), QString("title"));
        // The style sheet came from the resources folder.
        QCOMPARE(evaluate(web, "getComputedStyle(document.querySelector('.server_container')).borderTopStyle")
                     .toString(),
                 QString("solid"));

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        // A finished load is not yet a painted page, so the grab waits a little.
        QTest::qWait(400);
        QVERIFY(stage.window.grab().save(folder + "/ServerInfoViewController.png"));

        // Below the boxes the page is clear: the screen's tiles show through it, once the page (its
        // heading in gold) is on the display.
        QTRY_VERIFY(DisplayGrab::pixelsLike(DisplayGrab::shown(&stage.window), QColor(0xff, 0xd9, 0x8a)) >
                    100);
        // Converted to RGB32 so that the pixels are plain colours and not palette entries or
        // transparent ones.
        const QImage tile = UIImage_Helper::imageNamed("blackbg.gif").convertToFormat(QImage::Format_RGB32);
        const QColor tileColour = mostCommonColour(tile);
        // The share of the tile that has its most common colour. If it were 0.6, the strip below,
        // 320 by 110 or 35200 pixels, would need more than 0.3 of them, 10560, in that colour.
        // Half the share leaves room for tiles cut off at the edges.
        const double inTile =
            DisplayGrab::pixelsLike(tile, tileColour) / double(tile.width() * tile.height());
        const QImage below = DisplayGrab::shown(&stage.window).copy(0, 360, 320, 110);
        QVERIFY(DisplayGrab::pixelsLike(below, tileColour) > inTile * below.width() * below.height() / 2);
    }

    void emailSharesThePage()
    {
        MailProgram mail(true);
        // The ampersand in the address matters: in the mail's link it has to come out as &amp;,
        // which the last check of the body looks for.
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
        // The index follows the button titles, so 0 is "Email".
        QVERIFY(sheet->pressButton(0));

        auto *composer = qobject_cast<MailComposeViewController *>(screen->modalViewController());
        QVERIFY(composer);
        QCOMPARE(composer->subject(), QString("Stoneholm Server"));
        QVERIFY(composer->isBodyHTML());
        QVERIFY(composer->toRecipients().isEmpty());
        QFile css(TestEnvironment::sourceResources() + "/Style.css");
        QVERIFY(css.open(QIODevice::ReadOnly));
        const QString body = composer->messageBody();
        // The style element holds the page's style sheet after the mail's own ground.
        QVERIFY(body.startsWith("<style>"));
        // The expected sheet is read from the source resources, so a change to Style.css needs no
        // change here. It must end the style element, directly before the page's doctype.
        QVERIFY(body.contains(QString::fromUtf8(css.readAll()) + "</style>\n<!DOCTYPE html"));
        QCOMPARE(body.count("<style>"), 1);
        // The page goes into the mail unchanged, with its link to Style.css. A mail has no
        // resources folder to resolve that link, so the copy in the style element does the work.
        QVERIFY(body.contains(screen->buildPage()));
        QVERIFY(body.endsWith("\n<br/><br/><a href=\"http://apps.store.example/app/lorebook?a=1&amp;b=2\">"
                              "Get <b>Stoneholm Lorebook</b> from the App Store</a>"));

        composer->cancel();
        // The composer may leave after a delay, so this waits for the screen to be without a modal
        // view.
        QTRY_VERIFY(!screen->modalViewController());
    }

    void aMailTheDesktopDoesNotTakeIsToldInAnAlert()
    {
        MailProgram mail(true);
        // Makes opening the mail in the desktop fail, although the mail program is there and the
        // share button therefore exists.
        Application::sharedApplication().setDesktopFailsToOpen(true);
        Stage stage(server({"PvP"}));
        stage.screen->navigationItem()->rightBarButtonItem()->trigger();
        QVERIFY(ActionSheet::visibleSheets().first()->pressButton(0));
        auto *composer = qobject_cast<MailComposeViewController *>(stage.screen->modalViewController());
        QVERIFY(composer);
        composer->send();
        // Waits for the composer to go before counting alerts: the failure is told on the window
        // itself, as the parent of the overlay shows, and not inside the composer.
        QTRY_VERIFY(!stage.screen->modalViewController());
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), QString("Cannot Open E-Mail"));
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &stage.window);
    }

    // The page's style sheet colours the text for the screen's dark tiles; the mail, which has none
    // behind it, is still read on a ground that the text stands out from.
    void theMailReadsOnItsOwnGround()
    {
        MailProgram mail(true);
        Stage stage(server({"PvP", "Survival"}));
        stage.screen->navigationItem()->rightBarButtonItem()->trigger();
        // The QPointer shows when the sheet has been deleted, which is waited for below.
        const QPointer<ActionSheet> sheet = ActionSheet::visibleSheets().first();
        QVERIFY(sheet->pressButton(0));
        auto *composer = qobject_cast<MailComposeViewController *>(stage.screen->modalViewController());
        QVERIFY(composer);
        // The grab must show the composer at rest. Taken while the composer still moves or the
        // sheet is still up, it would have other pixels where the text is expected.
        QTRY_COMPARE(composer->view()->pos(), stage.window.applicationFrame().topLeft());
        QTRY_VERIFY(!sheet);
        const QImage shown = stage.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const TextView *preview = composer->bodyView();
        for (const QString &text : {"Copperfall Keep", "Server IP: play.copperfall.example",
                                    "A walled city in the hills.", "Settings:"}) {
            // A text is found only if it makes up a whole block of the preview, so this also
            // checks that heading, address, description and settings stand on lines of their own.
            // The walk ends on an invalid block when there is no match.
            QTextBlock block = preview->document()->begin();
            while (block.isValid() && block.text() != text)
                block = block.next();
            QVERIFY2(block.isValid(), qPrintable(text));
            // The rectangle is in document coordinates, rounded outwards to whole pixels. Mapping
            // it from the viewport is right as long as the preview is not scrolled.
            const QRect inDocument =
                preview->document()->documentLayout()->blockBoundingRect(block).toAlignedRect();
            const QRect onScreen(preview->viewport()->mapTo(&stage.window, inDocument.topLeft()),
                                 inDocument.size());
            const double ratio = inkContrast(shown.copy(onScreen));
            // 4.5 is the least ratio that the accessibility guidelines ask for with text of normal
            // size.
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(text).arg(ratio)));
        }
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(shown.save(folder + "/ServerInfoViewController-mail.png"));

        // A mail program that shows the mail as a web page gives it the same ground.
        WebView reader;
        QSignalSpy loaded(&reader, &WebView::didFinishLoad);
        reader.loadUntrustedHTMLString(composer->messageBody());
        QTRY_COMPARE(loaded.size(), 1);
        // The browser's computed style is read, so the colour is the one left after all style
        // rules in the mail have been applied.
        QCOMPARE(evaluate(reader, "getComputedStyle(document.body).backgroundColor").toString(),
                 QString("rgb(46, 33, 29)"));
    }

private:
    // Owned by the test object: made in init(), deleted in cleanup().
    TestEnvironment *m_env = nullptr;
};

SLB_WEB_TEST_MAIN(tst_ServerInfoViewController)
#include "tst_ServerInfoViewController.moc"
