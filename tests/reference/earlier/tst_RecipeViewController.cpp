/*
 * Compares the HTML built by RecipeViewController with exact expected strings, then opens whole
 * pages in a web view. Data rows name a record and a builder, and markup() makes a page for each
 * call, runs that builder and shortens the documents address to DOCS. Spaces and line breaks in
 * the expected strings count, because the text is compared as a whole. Each test writes the
 * fixture into its own TestEnvironment before it touches a page. The last test goes through
 * window, navigation, loading and a clicked link.
 */
#include "kit/WebPageViewController.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/web/WebView.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/RecipeViewController.h"
#include "tests/support/EarlierCraftingFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QtTest>

namespace {

// Takes an item of the first crafting group. value() yields an empty QVariant for a bad index, so
// a wrong number gives an empty record instead of a crash and shows up only as a failed
// comparison.
QVariantMap lighting(int index)
{
    return EarlierPlist::list(EarlierCraftingFixture::crafting().value(0), "Items").value(index).toMap();
}

// The first item of the third group, which the rows use for smelting and for a recipe that makes
// more than one.
QVariantMap quern()
{
    return EarlierPlist::list(EarlierCraftingFixture::crafting().value(2), "Items").value(0).toMap();
}

// The markup of one builder with the documents folder written as DOCS.
QString markup(const QVariantMap &record, const char *part, const TestEnvironment &environment)
{
    // A new controller for each call keeps one row's record from reaching the next. The record has
    // to be set before a builder is called.
    RecipeViewController page;
    page.setUserInfo(record);
    std::shared_ptr<HTMLDiv> div;
    // Text that matches none of the three names falls through to the description. The "summary"
    // rows rely on this, and a misspelt part would also end up there.
    if (qstrcmp(part, "grid") == 0)
        div = page.generateCraftingTable();
    else if (qstrcmp(part, "smelt") == 0)
        div = page.generateSmeltingTable();
    else if (qstrcmp(part, "ingredients") == 0)
        div = page.generateIngredientsList();
    else
        div = page.generateDescription();
    return div->serialise().replace(QUrl::fromLocalFile(environment.documents()).toString(), "DOCS");
}

// A place without a piece still gets a div of its own, so the later pieces keep their positions in
// the grid.
const char *const emptyCell = "\n<div   >\n</div>";
// In the grid this piece links to its name with an underscore for the blank. The ingredients list
// writes '#' for the same piece, so this constant fits the grid rows only.
const char *const glass =
    "\n<div   >\n<a href='Clear_Glass'><img src='DOCS/glass.png' alt='Clear Glass'/></a>\n</div>";
const char *const ember =
    "\n<div   >\n<a href='http://wiki.stoneholm.example/Ember_Dust'><img src='DOCS/ember.png' "
    "alt='Ember Dust'/></a>\n</div>";
// The attributes are in single quotes, so the apostrophe in the name must become &#39; in both
// href and alt. A raw one would end the attribute after "Smith".
const char *const rod =
    "\n<div   >\n<a href='Smith&#39;s_Rod'><img src='DOCS/rod.png' alt='Smith&#39;s Rod'/></a>\n</div>";

} // namespace

class tst_RecipeViewController : public QObject
{
    Q_OBJECT

private slots:
    // Values are streamed in the order of the columns, and their types must match the QFETCH lines
    // in builders(). The records are built here, before the test body has created its
    // TestEnvironment.
    void builders_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("expected");

        // The result cell leaves alt empty, unlike the cells of the pieces. Its picture number,
        // 57, is the one the summary row expects as the object id.
        const QString lampResult =
            "\n<div   class='stoneholmResult'  >\n<a href='https://wiki.stoneholm.example/Glow_Lamp'><img "
            "src='DOCS/57.png' alt=''/></a>\n</div>";
        // Nine places are expected: glass in the first and third, ember in the fifth, the other
        // six empty. The repeated glass is written out twice here, whereas the ingredients list
        // merges it.
        QTest::newRow("grid with empty places and a repeated piece")
            << lighting(0) << "grid"
            << QString("\n<div   class='stoneholmContainer'  >\n<div   class='stoneholmIngredients'  >") +
                   glass + emptyCell + glass + emptyCell + ember + emptyCell + emptyCell + emptyCell +
                   emptyCell + "\n</div>\n<div   class='stoneholmArrow'  >\n</div>" + lampResult + "\n</div>";
        // Rods fill places one, four and seven. The result has no usable link and gets '#', while
        // a piece falls back to its name.
        QTest::newRow("grid: a link that is no web address reads as none, the name with an apostrophe")
            << lighting(1) << "grid"
            << QString("\n<div   class='stoneholmContainer'  >\n<div   class='stoneholmIngredients'  >") +
                   rod + emptyCell + emptyCell + rod + emptyCell + emptyCell + rod + emptyCell + emptyCell +
                   "\n</div>\n<div   class='stoneholmArrow'  >\n</div>\n<div   class='stoneholmResult'  "
                   ">\n<a "
                   "href='#'><img src='DOCS/post.png' alt=''/></a>\n</div>\n</div>";
        // The empty first place keeps its plain div and the ember follows in "smelt_1". Here the
        // result div sits inside the stoneholmSmelt div, whereas the grid closes its ingredients
        // div before the arrow and the result.
        QTest::newRow("smelting with an empty first place")
            << quern() << "smelt"
            << QString("\n<div   class='stoneholmContainer_Smelt'  >\n<div   class='stoneholmSmelt'  >") +
                   emptyCell +
                   "\n<div   class='smelt_1'  ><a href='http://wiki.stoneholm.example/Ember_Dust'><img "
                   "src='DOCS/ember.png' alt='Ember Dust'/></a>\n</div>\n<div   "
                   "class='stoneholmResult_Smelt'  >\n<a "
                   "href='Quern_Page'><img src='DOCS/quern.png' alt=''/></a>\n</div>\n</div>\n</div>";
        // Equal pieces are merged into one line at their first position: glass, glass, ember gives
        // "2x Clear Glass" and then "1x Ember Dust". Empty places are not counted.
        QTest::newRow("ingredients counted in order, made once")
            << lighting(0) << "ingredients"
            << "\n<div   class='ingredientsList'  >\n<div "
               "class='ingredientsHeader'><h1>Ingredients</h1></div>\n<ul>\n"
               "<li><span>2</span>x <div class='rounded'><a href='#'>Clear Glass</a><img "
               "src='disclosure.png' "
               "alt=''/></div></li>\n<li><span>1</span>x <div class='rounded'><a "
               "href='http://wiki.stoneholm.example/Ember_Dust'>Ember Dust</a><img src='disclosure.png' "
               "alt=''/></div></li>\n</ul>\n<p style='text-align: center;'>Recipe makes <b>1</b> Glow "
               "Lamp</p>\n</div>";
        // The quern's empty first place adds no line, so only the ember is listed. The number made
        // comes out as 2, and the apostrophe within the name is escaped in running text too.
        QTest::newRow("ingredients: more than one made, an apostrophe in the name")
            << quern() << "ingredients"
            << "\n<div   class='ingredientsList'  >\n<div "
               "class='ingredientsHeader'><h1>Ingredients</h1></div>\n<ul>\n"
               "<li><span>1</span>x <div class='rounded'><a "
               "href='http://wiki.stoneholm.example/Ember_Dust'>Ember "
               "Dust</a><img src='disclosure.png' alt=''/></div></li>\n</ul>\n<p style='text-align: "
               "center;'>Recipe makes <b>2</b> Miller&#39;s Quern's</p>\n</div>";
        // Three places that are all "0" leave nothing to list. The builder then returns a bare div
        // without class, heading or the "Recipe makes" sentence.
        QTest::newRow("ingredients: none without pieces")
            << EarlierCraftingFixture::recipe("Bare", "bare", "0,0,0") << "ingredients"
            << "\n<div   >\n</div>";
        // A record without any ingredients entry gives an ingredients div with no cells at all,
        // not nine empty ones. Arrow and result are still written.
        QTest::newRow("grid without ingredients")
            << QVariantMap{{"Name", "Bare"}, {"Graphic", "bare"}} << "grid"
            << "\n<div   class='stoneholmContainer'  >\n<div   class='stoneholmIngredients'  >\n</div>\n<div "
               "  "
               "class='stoneholmArrow'  >\n</div>\n<div   class='stoneholmResult'  >\n<a href='#'><img "
               "src='DOCS/bare.png' alt=''/></a>\n</div>\n</div>";
        // The bold tag of the caption survives as markup, and the object id is added inside the
        // caption div, after the caption text.
        QTest::newRow("summary with object id")
            << lighting(0) << "summary"
            << "\n<div   class='ingredientsList'  >\n<div "
               "class='ingredientsHeader'><h1>Summary</h1></div>\n<div "
               "class='caption'>A <b>bright</b> lamp<p class='object_id'>Object ID: 57</p></div>\n</div>";
        // The caption keeps its italics and its web link. The first anchor is expected without an
        // href, so "more" stays readable but leads nowhere.
        QTest::newRow("summary: a caption with a script, without object id")
            << quern() << "summary"
            << "\n<div   class='ingredientsList'  >\n<div "
               "class='ingredientsHeader'><h1>Summary</h1></div>\n<div "
               "class='caption'>Grinds <i>grain</i> <a>more</a> <a "
               "href=\"http://wiki.stoneholm.example/Quern\">wiki</a><p class='object_id'>Object ID: "
               "31</p></div>\n</div>";
        // The heading and an empty caption div remain when there is no caption, and the object id
        // paragraph is left out entirely.
        QTest::newRow("summary without caption or object id")
            << lighting(1) << "summary"
            << "\n<div   class='ingredientsList'  >\n<div "
               "class='ingredientsHeader'><h1>Summary</h1></div>\n<div "
               "class='caption'></div>\n</div>";
    }

    void builders()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, part);
        QFETCH(QString, expected);
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        // The fixture must be on disk before markup() runs. The temporary behind qPrintable lives
        // until the end of the full expression, which covers the call.
        QCOMPARE(markup(record, qPrintable(part), environment), expected);
    }

    // Each row pairs the "Info" text of a definition with the href it must lead to. Refused text
    // falls back to the name, so "Rod Name" gives "Rod_Name".
    void unsafeLinksReadAsNone_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("link");
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "Rod_Name";
        // The leading blank and the capitals check that the scheme is recognised after trimming
        // and without regard to case.
        QTest::newRow("javascript, upper case and blank") << " JavaScript:alert(1)"
                                                          << "Rod_Name";
        QTest::newRow("data") << "data:text/html,<b>x</b>"
                              << "Rod_Name";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "Rod_Name";
        QTest::newRow("http") << "http://wiki.example/Rod"
                              << "http://wiki.example/Rod";
        // An accepted address is still escaped for the attribute: "a=1&b=2" becomes "a=1&amp;b=2",
        // which a browser reads back as the same address.
        QTest::newRow("https") << "https://wiki.example/Rod?a=1&b=2"
                               << "https://wiki.example/Rod?a=1&amp;b=2";
        QTest::newRow("relative") << "Rod_Page"
                                  << "Rod_Page";
        // This text has no scheme, so it is kept as a relative link. Quote and angle brackets
        // become entities, which keeps the whole text inside the href.
        QTest::newRow("quote cannot end the attribute") << "Rod'><script>"
                                                        << "Rod&#39;&gt;&lt;script&gt;";
    }

    void unsafeLinksReadAsNone()
    {
        QFETCH(QString, info);
        QFETCH(QString, link);
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        // Replaces the fixture's definitions with a single one. Its "Graphic" value equals the
        // piece name in the recipe below, which is how the piece finds its link.
        PropertyList::writeFile(
            QVariantList{QVariantMap{{"Graphic", "rod"}, {"Name", "Rod Name"}, {"Info", info}}},
            environment.documents() + "/Definitions.plist");
        // Posted after the file is written, so that whoever rereads the definitions on this
        // notification finds the link of the current row.
        NotificationCenter::defaultCenter().postNotification(QStringLiteral("RefreshData"));
        const QString grid = markup(EarlierCraftingFixture::recipe("Rod", "rod", "rod"), "grid", environment);
        QVERIFY2(grid.contains("<a href='" + link + "'><img src='DOCS/rod.png'"), qPrintable(grid));
    }

    // The pictures of a page stay inside the documents folder whatever the data file names.
    void picturesOutsideTheDocumentsAreNotShown()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        // Two ways out of the folder are tried at once: the result's picture climbs with "..", and
        // the piece names an absolute path.
        const QString grid =
            markup(EarlierCraftingFixture::recipe("Rod", "../secret", "/etc/secret"), "grid", environment);
        QVERIFY2(!grid.contains("secret.png"), qPrintable(grid));
        // The image tag must still be there with an empty src. Without this check, a grid with no
        // pictures at all would also pass.
        QVERIFY2(grid.contains("<img src='' alt="), qPrintable(grid));
    }

    void pagesShowAndRouteTheirLinks()
    {
        TestEnvironment environment;
        EarlierCraftingFixture::write(environment);
        // Screenshots go below the build directory, not into the test environment. mkpath also
        // succeeds when the folder already exists.
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        for (const auto &[record, shot] :
             {std::pair{lighting(0), QStringLiteral("earlier_recipe_grid.png")},
              std::pair{quern(), QStringLiteral("earlier_recipe_smelting.png")}}) {
            Window window;
            auto *page = new RecipeViewController;
            page->setUserInfo(record);
            auto *navigation = new NavigationController(page, &window);
            // Hidden on purpose before the window is shown: the check after show() then proves
            // that the page brings the bar back by itself.
            navigation->setNavigationBarHidden(true, false);
            navigation->view()->setGeometry(window.bounds());
            window.addSubview(navigation->view());
            window.show();
            QVERIFY(!navigation->isNavigationBarHidden());
            QCOMPARE(page->title(), record.value("Name").toString());
            QVERIFY(!PatternBackground::pattern(page->view()).isNull());
            QVERIFY(!page->recipeWebView()->isOpaque());
            // Both conditions are needed. Before loading starts the view is not loading either,
            // but its URL is still empty.
            QTRY_VERIFY(page->recipeWebView()->url().isValid() && !page->recipeWebView()->isLoading());
            QTRY_VERIFY(!page->activityIndicator()->isAnimating());
            // The length test comes first because images[0] of an empty list is undefined and
            // reading its "complete" would throw. A picture that failed to load also counts as
            // complete, so this waits for loading to end and proves no more than that.
            QTRY_COMPARE(WebTestSupport::evaluate(*page->recipeWebView(),
                                                  "document.images.length > 0 && document.images[0].complete")
                             .toBool(),
                         true);
            QVERIFY(window.grab().save(folder + "/" + shot));

            // The ember's "http://" link opens the in-app browser; the page stays.
            const QUrl shown = page->recipeWebView()->url();
            WebTestSupport::evaluate(*page->recipeWebView(),
                                     "document.querySelector(\"a[href^='http://']\").click()");
            QTRY_VERIFY(qobject_cast<WebPageViewController *>(page->modalViewController()));
            auto *browser = qobject_cast<WebPageViewController *>(page->modalViewController());
            QCOMPARE(browser->navigateURL(), QStringLiteral("http://wiki.stoneholm.example/Ember_Dust"));
            // Checked once the browser is up: an unchanged URL shows that the click was handed
            // over and not also followed in the recipe's web view.
            QCOMPARE(page->recipeWebView()->url(), shown);
        }
    }
};

SLB_WEB_TEST_MAIN(tst_RecipeViewController)
#include "tst_RecipeViewController.moc"
