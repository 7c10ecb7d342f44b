/*
 * Checks a guide page at three levels: the HTML string it builds from section data, its decision
 * on which links to load itself, and a full page rendered from packaged data. The string tests
 * need only a page object, while the other two put the page in a shown window through Stage and
 * wait for loading to settle before they touch the web view. Slots ending in _data supply the rows
 * that the slot of the same base name fetches by column name, so column names and types must match
 * on both sides.
 */
#include "kit/WebPageViewController.h"
#include "kit/html/HTMLLiteral.h"
#include "platform/foundation/JSONReader.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/web/WebView.h"
#include "platform/zip/ZipArchive.h"
#include "reference/earlier/ItemViewControllerOld.h"
#include "reference/earlier/MenuViewController.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QtTest>

namespace {

// The markup that one heart marker in section content expands to. Results are compared character
// by character, so quotes and spacing here count.
const QString fullHeart = "<img src='Heart.png' style='margin:1px; top:3px; position:relative;' />";
const QString halfHeart = "<img src='HalfHeart.png' style='margin:1px; top:3px; position:relative;' />";

// Wraps the expected markup of a section that has a title or text. A section with just a picture
// gets no such wrapper, as the "picture only" row shows.
QString block(const QString &inside)
{
    return "<div class='ingredientsList'>" + inside + "</div>";
}

// The page as the menu shows it: on a stack in a shown window.
struct Stage
{
    Window window;
    NavigationController *navigation = nullptr;
    // A QPointer turns null if the page is destroyed, so it does not keep the page alive.
    QPointer<ItemViewControllerOld> page;

    // Sections and title are set before the page goes on the stack and the window is shown, so
    // they are in place when the view first appears.
    explicit Stage(const QVariantList &sections)
    {
        page = new ItemViewControllerOld;
        page->setTitle(QStringLiteral("Guide"));
        page->setItemSections(sections);
        navigation = new NavigationController(page, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
    }

    // On a timeout the QTRY macros mark the test as failed and return from this helper alone; the
    // calling test still runs its next lines.
    void waitForPage()
    {
        // The null check comes first because the web view may not exist yet on early polls. The
        // limit is 20 seconds, since starting a web engine can outlast the default five.
        QTRY_VERIFY_WITH_TIMEOUT(
            page->webView() && page->webView()->url().isValid() && !page->webView()->isLoading(), 20000);
        QTRY_VERIFY(!page->activityIndicator()->isAnimating());
    }
};

} // namespace

class tst_ItemViewControllerOld : public QObject
{
    Q_OBJECT

private slots:
    void generateDescription_data()
    {
        QTest::addColumn<QVariantList>("sections");
        QTest::addColumn<QString>("expected");

        // An empty result still means one literal with empty contents, because the test demands
        // exactly one control in the div.
        QTest::newRow("no sections") << QVariantList{} << "";
        QTest::newRow("title only") << QVariantList{QVariantMap{{"title", "Night"}}}
                                    << block("<div class='ingredientsHeader'><h1>Night</h1></div>");
        QTest::newRow("picture only") << QVariantList{QVariantMap{{"img", "guide_cave.png"}}}
                                      << "<div class='image_centered'><img src='guide_cave.png'/></div>";
        // QVariantMap sorts its keys as content, img, title, yet the output runs title, picture,
        // text. The order therefore has to come from the page and not from walking the map.
        QTest::newRow("title, picture and text in order")
            << QVariantList{QVariantMap{{"content", "Dig."}, {"img", "a.png"}, {"title", "Mine"}}}
            << block("<div class='ingredientsHeader'><h1>Mine</h1></div><div class='image_centered'>"
                     "<img src='a.png'/></div><div class='caption'>Dig.</div>");
        QTest::newRow("hearts, full ones first")
            << QVariantList{QVariantMap{{"content", "<fh/><fh/><hh/> left"}}}
            << block("<div class='caption'>" + fullHeart + fullHeart + halfHeart + " left</div>");
        QTest::newRow("hearts inside markup")
            << QVariantList{QVariantMap{{"content", "<b>Bite: <hh/><fh/></b>"}}}
            << block("<div class='caption'><b>Bite: " + halfHeart + fullHeart + "</b></div>");
        QTest::newRow("formatting and links kept")
            << QVariantList{QVariantMap{{"content",
                                         "<i>See</i> <a href=\"http://wiki.example/A\">wiki</a>, "
                                         "<a href=\"https://s.example\">site</a>, <a href=\"#top\">top</a>"}}}
            << block("<div class='caption'><i>See</i> <a href=\"http://wiki.example/A\">wiki</a>, "
                     "<a href=\"https://s.example\">site</a>, <a href=\"#top\">top</a></div>");
        // Content is filtered, not escaped: the script goes together with its text, b loses
        // onclick, the link loses its javascript href but keeps its tag, and the image comes back
        // with a quoted src and no onerror.
        QTest::newRow("a script in content")
            << QVariantList{QVariantMap{{"content", "a<script>alert(1)</script><b onclick=\"x()\">b</b>"
                                                    "<a href=\"javascript:x()\">c</a><img src=x onerror=y>"}}}
            << block("<div class='caption'>a<b>b</b><a>c</a><img src=\"x\"/></div>");
        // Titles are plain text, unlike content: the script tag is escaped and stays readable
        // instead of being removed.
        QTest::newRow("markup in a title")
            << QVariantList{QVariantMap{{"title", "<script>x</script> & 'y'"}}}
            << block("<div class='ingredientsHeader'><h1>&lt;script&gt;x&lt;/script&gt; &amp; "
                     "&#39;y&#39;</h1></div>");
        // The src attribute is written in single quotes, so a quote in the name must become &#39;
        // or it would end the attribute early.
        QTest::newRow("a quote in a picture name")
            << QVariantList{QVariantMap{{"img", "x.png' onerror='alert(1)"}}}
            << "<div class='image_centered'><img src='x.png&#39; onerror=&#39;alert(1)'/></div>";
        // Markers match in lower case only: <FH/> is dropped as an unknown tag, and so is the
        // private-use character U+E000. The escaped marker stays as escaped text and does not turn
        // into a heart.
        QTest::newRow("hearts marker look-alikes stay text")
            << QVariantList{QVariantMap{{"content", QString("<FH/>") + QChar(0xE000) + "&lt;fh/&gt;"}}}
            << block("<div class='caption'>&lt;fh/&gt;</div>");
        // The number 7 would convert to "7" through QVariant::toString, so the empty result
        // requires a check of the stored type.
        QTest::newRow("sections that are not maps, fields that are not text")
            << QVariantList{5, "text", QVariantMap{{"title", 7}, {"content", QVariantList{"a"}}}} << "";
    }

    void generateDescription()
    {
        QFETCH(QVariantList, sections);
        QFETCH(QString, expected);
        ItemViewControllerOld page;
        page.setItemSections(sections);
        const std::shared_ptr<HTMLDiv> div = page.generateDescription();
        QCOMPARE(div->className(), "");
        QCOMPARE(div->controls().size(), 1);
        // The cast gives null for any other control type, hence the check before contents() is
        // read.
        auto literal = std::dynamic_pointer_cast<HTMLLiteral>(div->controls().first());
        QVERIFY(literal);
        QCOMPARE(literal->contents(), expected);
    }

    void routing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("inAppBrowser");
        QTest::newRow("web address") << "http://wiki.stoneholm.example/Shelters" << true;
        QTest::newRow("http inside another address") << "https://r.example/?to=http://x.example" << true;
        QTest::newRow("secure web address") << "https://www.stoneholm.example/guides" << false;
        QTest::newRow("local file") << "file:///resources/Style.css" << false;
        QTest::newRow("fragment") << "file:///resources/#top" << false;
        QTest::newRow("the page itself") << "about:blank" << false;
    }

    void routing()
    {
        QFETCH(QString, address);
        QFETCH(bool, inAppBrowser);
        TestEnvironment environment;
        Stage stage({});
        stage.waitForPage();
        // The delegate method is called directly, so no click or network load is needed. It
        // returns true when the web view should carry on loading the address itself.
        const bool loads = stage.page->webViewShouldStartLoadWithRequest(stage.page->webView(), QUrl(address),
                                                                         WebViewNavigationType::LinkClicked);
        QCOMPARE(loads, !inAppBrowser);
        // qobject_cast passes null through, so this one check covers both no modal page and a
        // modal page of another class.
        auto *browser = qobject_cast<WebPageViewController *>(stage.page->modalViewController());
        QCOMPARE(bool(browser), inAppBrowser);
        if (browser) {
            QCOMPARE(browser->navigateURL(), QUrl(address).toString());
            QCOMPARE(browser->tintColor(), QColor(46, 33, 29));
        }
    }

    void samplePage()
    {
        TestEnvironment environment;
        QVERIFY(ZipArchive::unzipFileAtPath(TestEnvironment::sourceResources() + "/patch_002.zip",
                                            environment.documents()));
        QFile guides(environment.documents() + "/Guides.txt");
        QVERIFY(guides.open(QIODevice::ReadOnly));
        // Unreadable or unexpected JSON ends up as an empty list through these conversions, which
        // the next check catches before first() is called.
        const QVariantList entries = JSONReader::parse(guides.readAll()).toMap().value("items").toList();
        QVERIFY(!entries.isEmpty());
        const QVariantMap firstNight = entries.first().toMap();
        Stage stage(firstNight.value("sections").toList());
        stage.waitForPage();

        WebView &view = *stage.page->webView();
        // The counts of two headings and one half heart belong to the first entry of the packaged
        // guides and change with that data.
        QCOMPARE(WebTestSupport::evaluate(view, "document.querySelectorAll('h1').length").toInt(), 2);
        QCOMPARE(
            WebTestSupport::evaluate(view, "document.querySelectorAll('img[src=\"HalfHeart.png\"]').length")
                .toInt(),
            1);
        // Every picture of the page loads from the resources.
        QTRY_COMPARE(WebTestSupport::evaluate(view, "Array.from(document.images).every(i => i.complete && "
                                                    "i.naturalWidth > 0)")
                         .toBool(),
                     true);
        QCOMPARE(WebTestSupport::evaluate(view, "document.scripts.length").toInt(), 0);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        // Saving an image does not create missing folders, so the path is made first.
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/info_page.png"));

        // The old wiki link opens the in-app browser; the page stays.
        WebTestSupport::evaluate(view, "document.querySelector('a[href^=\"http://\"]').click(); true");
        // The click reaches the page's link handling asynchronously, so the modal controller is
        // polled for instead of being read once.
        QTRY_VERIFY(stage.page->modalViewController());
        auto *browser = qobject_cast<WebPageViewController *>(stage.page->modalViewController());
        QVERIFY(browser);
        QVERIFY(browser->navigateURL().startsWith("http://wiki.stoneholm.example/"));
        QVERIFY(view.url().scheme() != "http");
    }
};

SLB_WEB_TEST_MAIN(tst_ItemViewControllerOld)
#include "tst_ItemViewControllerOld.moc"
