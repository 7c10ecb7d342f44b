/*
 * Compares the exact text that the HTML kit writes, spaces and line feeds included, and checks the
 * helpers for queries, escaping and sanitizing. Most tests are table driven: a _data slot fills
 * the rows and the slot of the same name runs once for each. Rows for trees and pages hold a
 * Builder, a callable that makes the objects only when the test body runs. The resource folder is
 * shared state: injectFile swaps it, escape depends on it, and cleanup puts the source folder back
 * after each run.
 */
#include "kit/html/HTMLContainer.h"
#include "kit/html/HTMLDiv.h"
#include "kit/html/HTMLForm.h"
#include "kit/html/HTMLFormInput.h"
#include "kit/html/HTMLImage.h"
#include "kit/html/HTMLKitHelpers.h"
#include "kit/html/HTMLLiteral.h"
#include "kit/html/HTMLPage.h"
#include "kit/html/HTMLSelect.h"
#include "kit/html/HTMLTable.h"
#include "kit/html/HTMLText.h"
#include "platform/foundation/Log.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using Builder = std::function<HTMLObjectPtr()>;
// A data column can only hold a type that QMetaType knows, so addColumn and QFETCH on a Builder
// need this.
Q_DECLARE_METATYPE(Builder)

namespace {

// The expected pages all begin with this text, up to the opening head tag, so a change to the
// document type or namespace is made here once.
const QString pageHead = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \n"
                                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                                        "\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                        "\n<head>");

// Script addresses carry the time of writing, which differs between runs, so the digits are
// replaced by a fixed T. For example, webui.js?ts=123" becomes webui.js?ts=T". The closing quote
// is part of the pattern, so a stamp followed by anything else is left as it is and the comparison
// fails.
QString withoutTimeStamps(QString markup)
{
    return markup.replace(QRegularExpression(QStringLiteral("\\?ts=\\d+\"")), QStringLiteral("?ts=T\""));
}

} // namespace

// QTest finds the tests through the private slots and runs them in the order declared here. A slot
// ending in _data runs before its partner and is not a test itself.
class tst_HTMLKit : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test function and each data row, even when a check failed and
    // returned early. Without it the empty folder from injectFile would still be in force when
    // escape compares the base address.
    void cleanup() { m_environment.useResources(TestEnvironment::sourceResources()); }
    void serialise_data();
    void serialise();
    void treeCanBeChangedAndWrittenAgain();
    void nullChildIsRefused();
    void page_data();
    void page();
    void scriptsCarryTheCurrentTime();
    void getControlById();
    void injectFile();
    void getSubmissionDictionary_data();
    void getSubmissionDictionary();
    void escape();
    void scriptString_data();
    void scriptString();
    void sanitizeMarkup_data();
    void sanitizeMarkup();
    void sanitizeMarkupWithWebLinks_data();
    void sanitizeMarkupWithWebLinks();
    void plainText_data();
    void plainText();

private:
    TestEnvironment m_environment;
};

// An unset part of a tag still leaves its spaces behind: an empty div has three before the
// bracket. The odd spacing in the expected strings is therefore part of the check and can't be
// tidied.
void tst_HTMLKit::serialise_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("expected");

    // A plain HTMLObject writes nothing at all, not even the line feed that elements and literals
    // start with.
    QTest::newRow("bare object") << Builder([] { return std::make_shared<HTMLObject>(); }) << "";
    QTest::newRow("empty div") << Builder([] { return HTMLDiv::create(); }) << "\n<div   >\n</div>";
    QTest::newRow("div id") << Builder([] {
        auto div = HTMLDiv::create();
        div->setID("x");
        return div;
    }) << "\n<div id='x'   >\n</div>";
    // An empty id and a null one are treated alike: neither gets an id attribute.
    QTest::newRow("div empty and null id") << Builder([] {
        auto group = HTMLContainer::create();
        auto empty = HTMLDiv::create();
        empty->setID("");
        auto null = HTMLDiv::create();
        null->setID(QString());
        group->addControl(empty);
        group->addControl(null);
        return group;
    }) << "\n<div   >\n</div>\n<div   >\n</div>";
    QTest::newRow("div class") << Builder([] {
        auto div = HTMLDiv::create();
        div->setClassName("c");
        return div;
    }) << "\n<div   class='c'  >\n</div>";
    // Unlike an empty id, an empty class that has been set is still written.
    QTest::newRow("div empty class") << Builder([] {
        auto div = HTMLDiv::create();
        div->setClassName("");
        return div;
    }) << "\n<div   class=''  >\n</div>";
    // The class is set first, yet the id is written first: the position in the tag doesn't follow
    // the order of the calls.
    QTest::newRow("div id and class") << Builder([] {
        auto div = HTMLDiv::create();
        div->setClassName("roundContainer");
        div->setID("CraftingDiv");
        return div;
    }) << "\n<div id='CraftingDiv'   class='roundContainer'  >\n</div>";
    // Within the style, keys keep the order in which they were added: margin comes before float,
    // which sorting would turn round.
    QTest::newRow("style before class, then attributes") << Builder([] {
        auto div = HTMLDiv::create();
        div->setClassName("c");
        div->addPropertyName("onClick", "go();");
        div->addStyleKey("margin", "auto");
        div->addStyleKey("float", "none");
        return div;
    }) << "\n<div  style=\"margin: auto; float: none; \" class='c'   onClick=\"go();\" >\n</div>";
    // Traced through: margin starts as auto and is replaced by 0, float is removed by a null
    // value, and color is removed by removeStyleKey. Only margin: 0 is left, so both ways of
    // removing a key are covered.
    QTest::newRow("style replaced and removed") << Builder([] {
        auto div = HTMLDiv::create();
        div->addStyleKey("margin", "auto");
        div->addStyleKey("float", "left");
        div->addStyleKey("margin", "0");
        div->addStyleKey("float", QString());
        div->addStyleKey("color", "red");
        div->style().removeStyleKey("color");
        return div;
    }) << "\n<div  style=\"margin: 0; \" >\n</div>";
    // The second argument picks the unit. The calls here show 0 giving px, 1 giving % for a height
    // and 2 giving % for a width. Each size is marked !important, and a negative one is passed
    // through, so -5 becomes -5px. The tab index is an attribute and stays out of the style.
    QTest::newRow("width height tabindex")
        << Builder([] {
               auto group = HTMLContainer::create();
               auto a = HTMLDiv::create();
               a->setWidth(100, 0);
               a->setHeight(50, 1);
               auto b = HTMLDiv::create();
               b->setWidth(100, 2);
               b->setHeight(-5, 0);
               b->setTabIndex(3);
               group->addControl(a);
               group->addControl(b);
               return group;
           })
        << "\n<div  style=\"width: 100px !important; height: 50% !important; \" >\n</div>"
           "\n<div  style=\"width: 100% !important; height: -5px !important; \"  tabindex=\"3\" >\n</div>";
    // Attribute names are case sensitive: the second title replaces "one", while Title becomes an
    // attribute of its own. lang goes away through a null value and dir through
    // removePropertyName.
    QTest::newRow("attributes: replace, null removes, case differs") << Builder([] {
        auto div = HTMLDiv::create();
        div->addPropertyName("title", "one");
        div->addPropertyName("title", "two");
        div->addPropertyName("Title", "three");
        div->addPropertyName("lang", "en");
        div->addPropertyName("lang", QString());
        div->addPropertyName("dir", "ltr");
        div->removePropertyName("dir");
        return div;
    }) << "\n<div    title=\"two\"  Title=\"three\" >\n</div>";
    // The contents follow the opening bracket directly, whereas a child starts on a line of its
    // own.
    QTest::newRow("div contents before children") << Builder([] {
        auto div = HTMLDiv::create();
        div->setDivContents("<b>x</b>");
        div->addControl(HTMLLiteral::create("y"));
        return div;
    }) << "\n<div   ><b>x</b>\ny\n</div>";
    // A literal has no tag that could carry an id, class or style, so setting them changes nothing
    // in the output.
    QTest::newRow("literal writes contents only") << Builder([] {
        auto literal = HTMLLiteral::create("abc");
        literal->setID("x");
        literal->setClassName("c");
        literal->addStyleKey("margin", "0");
        return literal;
    }) << "\nabc";
    // The leading line feed is written even when there are no contents; an empty container, in
    // contrast, gives an empty string.
    QTest::newRow("empty literal") << Builder([] { return HTMLLiteral::create(); }) << "\n";
    // The placeholder leaves no blank line, so the result is the same as with the literal alone.
    QTest::newRow("container skips placeholders") << Builder([] {
        auto group = HTMLContainer::create();
        group->addControl(std::make_shared<HTMLObject>());
        group->addControl(HTMLLiteral::create("abc"));
        return group;
    }) << "\nabc";
    QTest::newRow("empty container") << Builder([] { return HTMLContainer::create(); }) << "";
    // A container doesn't filter duplicates: one shared literal in two places is written at both.
    QTest::newRow("child added twice is written twice") << Builder([] {
        auto group = HTMLContainer::create();
        auto literal = HTMLLiteral::create("a");
        group->addControl(literal);
        group->addControl(literal);
        return group;
    }) << "\na\na";
    // src comes before alt, and both are written even when unset: here alt is empty, in the next
    // row src is.
    QTest::newRow("image") << Builder([] {
        auto image = HTMLImage::create();
        image->setImageName("a.png");
        return image;
    }) << "\n<img    src=\"a.png\"  alt=\"\" >\n</img>";
    QTest::newRow("image with class and alt") << Builder([] {
        auto image = HTMLImage::create();
        image->setClassName("bubbles");
        image->setAltText("b");
        return image;
    }) << "\n<img   class='bubbles'   src=\"\"  alt=\"b\" >\n</img>";
    // With false as second argument, what the div already holds is kept, so two calls with the
    // same image give its markup twice.
    QTest::newRow("addImage appends to no contents")
        << Builder([] {
               auto div = HTMLDiv::create();
               auto image = HTMLImage::create();
               image->setImageName("a.png");
               div->addImage(*image, false);
               div->addImage(*image, false);
               return div;
           })
        << "\n<div   >\n<img    src=\"a.png\"  alt=\"\" >\n</img>\n<img    src=\"a.png\"  alt=\"\" "
           ">\n</img>\n</div>";
    // True drops "old" before the image goes in. The image is a temporary whose pointer is gone
    // when the statement ends, yet its markup is expected later, so addImage has to take what it
    // needs during the call.
    QTest::newRow("addImage clears contents") << Builder([] {
        auto div = HTMLDiv::create();
        div->setDivContents("old");
        div->addImage(*HTMLImage::create(), true);
        return div;
    }) << "\n<div   >\n<img    src=\"\"  alt=\"\" >\n</img>\n</div>";
    QTest::newRow("empty table") << Builder([] { return HTMLTable::create(); }) << "\n<table   >\n</table>";
    // The cell value takes the place that contents have in a div: "v" follows the bracket and the
    // image child comes after it. The second cell and the second row are empty but still get their
    // tags.
    QTest::newRow("table rows and cells") << Builder([] {
        auto table = HTMLTable::create();
        table->setClassName("craftTable");
        auto row = HTMLTableRow::create();
        auto first = HTMLTableRowCell::create();
        first->setClassName("tl");
        first->setCellValue("v");
        first->addControl(HTMLImage::create());
        row->addCell(first);
        row->addCell(HTMLTableRowCell::create());
        table->addRow(row);
        table->addRow(HTMLTableRow::create());
        return table;
    })
                                          << "\n<table   class='craftTable'  >\n<tr   >\n<td   class='tl'  "
                                             ">v\n<img    src=\"\"  alt=\"\" >\n</img>"
                                             "\n</td>\n<td   >\n</td>\n</tr>\n<tr   >\n</tr>\n</table>";
    // The flag changes the opening and the closing tag together, and clearing it brings td back.
    QTest::newRow("header cell and back") << Builder([] {
        auto row = HTMLTableRow::create();
        auto header = HTMLTableRowCell::create();
        header->setIsHeaderCell(true);
        auto plain = HTMLTableRowCell::create();
        plain->setIsHeaderCell(true);
        plain->setIsHeaderCell(false);
        row->addCell(header);
        row->addCell(plain);
        return row;
    }) << "\n<tr   >\n<th   >\n</th>\n<td   >\n</td>\n</tr>";
    // addImage also takes a literal here, so the argument needn't be an image. Both texts stay, in
    // the order of the calls.
    QTest::newRow("cell addImage") << Builder([] {
        auto cell = HTMLTableRowCell::create();
        cell->addImage(*HTMLLiteral::create("a"), false);
        cell->addImage(*HTMLLiteral::create("b"), false);
        return cell;
    }) << "\n<td   >\na\nb\n</td>";
    // Without setAction the action is "#", and an input without setType is a text input.
    // setMethod(1) leaves no attribute in the expected tag.
    QTest::newRow("form") << Builder([] {
        auto form = HTMLForm::create();
        form->setMethod(1);
        form->setName("f");
        form->addControl(HTMLFormInput::create());
        return form;
    }) << "\n<form    action=\"#\"  name=\"f\" >\n<input    type=\"text\" >\n</input>\n</form>";
    // The given action takes the place of "#" and isn't written as a second attribute.
    QTest::newRow("form action and submit") << Builder([] {
        auto form = HTMLForm::create();
        form->setAction("go");
        form->setOnSubmitEvent("return check();");
        return form;
    }) << "\n<form    action=\"go\"  onSubmit=\"return check();\" >\n</form>";
    // Types are passed as numbers: 1 gives password and 7 gives reset. 9 has no name and gives an
    // empty type, not the text default. Setting checked to false removes the attribute again, and
    // it isn't tied to a type: the reset input carries it too.
    QTest::newRow("input types and checked")
        << Builder([] {
               auto group = HTMLContainer::create();
               auto password = HTMLFormInput::create();
               password->setType(1);
               password->setName("p");
               password->setValue("v");
               auto unknown = HTMLFormInput::create();
               unknown->setType(9);
               unknown->setChecked(true);
               unknown->setChecked(false);
               auto box = HTMLFormInput::create();
               box->setType(7);
               box->setChecked(true);
               box->setSrc("s.png");
               group->addControl(password);
               group->addControl(unknown);
               group->addControl(box);
               return group;
           })
        << "\n<input    type=\"password\"  name=\"p\"  value=\"v\" >\n</input>"
           "\n<input    type=\"\" >\n</input>"
           "\n<input    type=\"reset\"  checked=\"checked\"  src=\"s.png\" >\n</input>";
    // The title is the first argument and becomes the contents; the value is the second and
    // becomes an attribute.
    QTest::newRow("option") << Builder([] { return HTMLSelectOption::selectOptionWithTitle("T", "v"); })
                            << "\n<option    value=\"v\" >T\n</option>";
    // setSelectOptions adds to the list and doesn't replace it: "One", added before, stays in
    // front of "Two" and "Three".
    QTest::newRow("select appends options")
        << Builder([] {
               auto select = HTMLSelect::create();
               select->setName("s");
               select->addSelectOption("One", "1");
               select->setSelectOptions({HTMLSelectOption::selectOptionWithTitle("Two", "2"),
                                         HTMLSelectOption::selectOptionWithTitle("Three", "3")});
               return select;
           })
        << "\n<select    name=\"s\" >\n<option    value=\"1\" >One\n</option>\n<option    value=\"2\" >Two"
           "\n</option>\n<option    value=\"3\" >Three\n</option>\n</select>";
    // The id, attribute values and contents come out exactly as given, so a caller with plain text
    // has to escape it beforehand, for instance with HTMLText::escape.
    QTest::newRow("kit writes text unchanged") << Builder([] {
        auto div = HTMLDiv::create();
        div->setID("a'b");
        div->addPropertyName("title", "x\"y&z");
        div->setDivContents("<i>&</i>");
        return div;
    }) << "\n<div id='a'b'    title=\"x\"y&z\" ><i>&</i>\n</div>";
}

void tst_HTMLKit::serialise()
{
    // QFETCH looks a column up by name and checks its type, so both must match the addColumn
    // calls.
    QFETCH(Builder, build);
    QFETCH(QString, expected);
    const HTMLObjectPtr object = build();
    QCOMPARE(object->serialise(), expected);
}

// Writing must not change the tree, so two calls in a row agree. Nor may the div keep an old
// result: it shares the literal with this test, and a change made after adding has to show in the
// next output.
void tst_HTMLKit::treeCanBeChangedAndWrittenAgain()
{
    auto div = HTMLDiv::create();
    auto literal = HTMLLiteral::create("a");
    div->addControl(literal);
    const QString first = div->serialise();
    QCOMPARE(div->serialise(), first);
    literal->setContents("b");
    QCOMPARE(div->serialise(), QStringLiteral("\n<div   >\nb\n</div>"));
}

// A null child or row is logged and not stored, so the lists stay empty. Adding an option is
// logged as well, though it succeeds, which makes three lines from two refusals and one success.
void tst_HTMLKit::nullChildIsRefused()
{
    QStringList lines;
    // The sink writes into a local list by reference, so the previous sink has to be back before
    // this function ends. That is done ahead of the checks, because a failing QCOMPARE returns at
    // once.
    const Log::Sink previous = Log::setSink([&lines](const QString &line) { lines << line; });
    auto div = HTMLDiv::create();
    div->addControl(nullptr);
    auto table = HTMLTable::create();
    table->addRow(nullptr);
    auto select = HTMLSelect::create();
    select->addOption(HTMLSelectOption::create());
    Log::setSink(previous);
    QCOMPARE(div->controls().size(), 0);
    QCOMPARE(table->rows().size(), 0);
    QCOMPARE(select->options().size(), 1);
    QCOMPARE(lines, QStringList({"Error - failed to add control",
                                 "Failed to add row as the rows array is nil", "Added option"}));
}

// The expected text is put together in the order the page writes it: the fixed opening, the
// viewport, style sheets, scripts, title, and then the body with its controls.
void tst_HTMLKit::page_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("expected");

    const QString tail = QStringLiteral("\n<title>HTMLKit</title>\n</head>\n<body>");
    // With no width set, the viewport falls back to device-width. The default has no space after
    // its equals sign, whereas values that were set do.
    QTest::newRow("empty") << Builder([] { return HTMLPage::create(); })
                           << pageHead +
                                  "\n<meta name=\"viewport\" content=\"width=device-width; \"></meta>" +
                                  tail + "\n</body>\n</html>";
    // Style sheets come before scripts, and each group keeps the order of adding. The page's own
    // id and class must not show up, hence "never", and the plain object between the div and the
    // table leaves no trace.
    QTest::newRow("viewport and files")
        << Builder([] {
               auto page = HTMLPage::create();
               page->setViewportWidth("320px");
               page->setViewportInitialScale("1.0");
               page->setViewportMaxScale("2.0");
               page->addCSSFile("Crafting.css");
               page->addCSSFile("Style.css");
               page->addJavaScriptFile("jquery-min.js");
               page->addJavaScriptFile("webui.js");
               page->setID("never");
               page->setClassName("never");
               page->addDiv(HTMLDiv::create());
               page->addControl(std::make_shared<HTMLObject>());
               page->addTable(HTMLTable::create());
               return page;
           })
        << pageHead +
               "\n<meta name=\"viewport\" content=\"width= 320px; initial-scale= 1.0; maximum-scale= 2.0; "
               "\"></meta>"
               "\n<link href=\"Crafting.css\" rel=\"stylesheet\" type=\"text/css\"></link>"
               "\n<link href=\"Style.css\" rel=\"stylesheet\" type=\"text/css\"></link>"
               "\n<script type=\"text/javascript\" src=\"jquery-min.js?ts=T\"></script>"
               "\n<script type=\"text/javascript\" src=\"webui.js?ts=T\"></script>" +
               tail + "\n<div   >\n</div>\n<table   >\n</table>\n</body>\n</html>";
    // The viewport parts are independent: the width keeps its default beside a set scale, and the
    // maximum scale is left out, not written empty.
    QTest::newRow("initial scale only")
        << Builder([] {
               auto page = HTMLPage::create();
               page->setViewportInitialScale("1.0");
               return page;
           })
        << pageHead +
               "\n<meta name=\"viewport\" content=\"width=device-width; initial-scale= 1.0; \"></meta>" +
               tail + "\n</body>\n</html>";
}

void tst_HTMLKit::page()
{
    QFETCH(Builder, build);
    QFETCH(QString, expected);
    // Only the real markup needs the replacement; the expected strings already hold T.
    QCOMPARE(withoutTimeStamps(build()->serialise()), expected);
}

// The stamp is taken when the page is written, so the clock is read just before and just after.
// Both limits are inclusive, because the call mostly starts and ends within the same second: with
// 100 before and 101 after, either value passes.
void tst_HTMLKit::scriptsCarryTheCurrentTime()
{
    auto page = HTMLPage::create();
    page->addJavaScriptFile("webui.js");
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString markup = page->serialise();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("webui\\.js\\?ts=(\\d+)\"")).match(markup);
    // Checked first, so that a missing stamp is reported as such; an absent capture would
    // otherwise turn into 0 and look like a wrong time.
    QVERIFY(match.hasMatch());
    QVERIFY(match.captured(1).toLongLong() >= before);
    QVERIFY(match.captured(1).toLongLong() <= after);
}

// The search covers the page's direct children only, so "inner", a child of the div, isn't found.
// When two children share an id, as with "grid", the one added later is returned.
void tst_HTMLKit::getControlById()
{
    auto page = HTMLPage::create();
    auto div = HTMLDiv::create();
    div->setID("grid");
    auto nested = HTMLTable::create();
    nested->setID("inner");
    div->addControl(nested);
    auto table = HTMLTable::create();
    table->setID("grid");
    page->addDiv(div);
    page->addTable(table);
    QCOMPARE(page->getControlById("grid"), table);
    QCOMPARE(page->getControlById("inner"), nullptr);
    QCOMPARE(page->getControlById("none"), nullptr);
}

void tst_HTMLKit::injectFile()
{
    // Starting from an empty folder means snippet.js is the only file there and missing.js can't
    // be found by chance.
    const QString resources = m_environment.useEmptyResources();
    // The letter outside ASCII makes the test fail if the file isn't read as UTF-8.
    QVERIFY(TestEnvironment::writeFile(resources + "/snippet.js", "var a = 'ü';"));
    QCOMPARE(HTMLPage::dataFilePathInBundleForName("snippet", "js"), resources + "/snippet.js");
    // The result for an unknown file has to be a null string; an empty one that isn't null would
    // fail.
    QVERIFY(HTMLPage::dataFilePathInBundleForName("missing", "js").isNull());
    QVERIFY(HTMLPage::fileExistsAtPath(resources + "/snippet.js"));

    auto page = HTMLPage::create();
    page->injectFile("snippet", "js");
    page->injectFile("missing", "js");
    // A missing file still adds a control. It holds the same two markers with empty text between
    // them, so the page stays well formed and its source shows which name had no file.
    QCOMPARE(page->controls().size(), 2);
    QCOMPARE(
        page->controls().at(0)->serialise(),
        QString::fromUtf8("\n\n<!-- Literal loaded via snippet.js !-->\nvar a = 'ü';\n<!-- End of Literal "
                          "(snippet.js) !-->"));
    QCOMPARE(page->controls().at(1)->serialise(),
             QStringLiteral(
                 "\n\n<!-- Literal loaded via missing.js !-->\n\n<!-- End of Literal (missing.js) !-->"));
}

void tst_HTMLKit::getSubmissionDictionary_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("no query") << "file:///a/b.html" << QVariantMap();
    // The pieces are a=1, b, c=2=3 and a=4. b has no equals sign and c=2=3 has two, so both are
    // skipped, and the later a replaces the earlier one.
    QTest::newRow("skips pieces") << "file:///a?a=1&b&c=2=3&a=4" << QVariantMap{{"a", "4"}};
    // Everything from the second question mark on is ignored, y included.
    QTest::newRow("stops at second ?") << "http://h/p?x=1?y=2" << QVariantMap{{"x", "1"}};
    // Values keep their percent escapes, and a # doesn't end the query, so it becomes part of y's
    // value.
    QTest::newRow("not decoded, fragment kept")
        << "http://h/p?x=a%20b&y=2#top" << QVariantMap{{"x", "a%20b"}, {"y", "2#top"}};
    QTest::newRow("unreserved escape kept") << "http://h/p?a=%41" << QVariantMap{{"a", "%41"}};
    // Keys stay undecoded too: %41 is not turned into A, nor %2B into a plus sign.
    QTest::newRow("plus escape kept") << "http://h/p?q=%2B&%41=b" << QVariantMap{{"q", "%2B"}, {"%41", "b"}};
    // The fragment counts as part of the value, but a question mark inside it still ends the
    // reading, which leaves 1#frag.
    QTest::newRow("fragment, then second ?") << "http://h/p?x=1#frag?y=2" << QVariantMap{{"x", "1#frag"}};
    // The address is read as text. A normalised one would carry %20 in place of the space.
    QTest::newRow("not normalised") << "HTTP://H:80/p?a=b c" << QVariantMap{{"a", "b c"}};
}

void tst_HTMLKit::getSubmissionDictionary()
{
    QFETCH(QString, address);
    QFETCH(QVariantMap, expected);
    // The pairs are copied over because QCOMPARE needs the same type on both sides, and the
    // expected column holds variants.
    QVariantMap result;
    const QMap<QString, QString> pairs = HTMLKitHelpers::getSubmissionDictionary(address);
    for (auto it = pairs.begin(); it != pairs.end(); ++it)
        result.insert(it.key(), it.value());
    QCOMPARE(result, expected);
}

void tst_HTMLKit::escape()
{
    // The five characters with a meaning in markup are replaced, the apostrophe by its number;
    // letters outside ASCII stay as they are.
    QCOMPARE(HTMLText::escape("a<b>&\"c'"), QStringLiteral("a&lt;b&gt;&amp;&quot;c&#39;"));
    QCOMPARE(HTMLText::escape(QString::fromUtf8("Zauberstab ü")), QString::fromUtf8("Zauberstab ü"));
    // The base address has to end in a slash, or relative names would be resolved beside the
    // folder and not inside it.
    QCOMPARE(HTMLKitHelpers::getBaseURL(), QUrl::fromLocalFile(TestEnvironment::sourceResources() + "/"));
}

void tst_HTMLKit::scriptString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain id") << "i_35.dat"
                              << "i_35.dat";
    QTest::newRow("address") << "https://wiki.example/a?b=c&d"
                             << "https://wiki.example/a?b=c\\u0026d";
    QTest::newRow("quotes end nothing") << "x');alert(1);('"
                                        << "x\\u0027\\u0029\\u003balert\\u00281\\u0029\\u003b\\u0028\\u0027";
    QTest::newRow("attribute breakout") << "\" onload=\"x"
                                        << "\\u0022\\u0020onload=\\u0022x";
    // The input holds one backslash (0x5c) and one line feed (0x0a).
    QTest::newRow("backslash and line feed") << "a\\b\nc"
                                             << "a\\u005cb\\u000ac";
}

void tst_HTMLKit::scriptString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HTMLText::scriptString(text), expected);
}

// The markup is written anew, not copied: in these rows attribute values come out in double
// quotes, empty elements close with /> and a loose > becomes &gt;.
void tst_HTMLKit::sanitizeMarkup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text") << "A block.\nSecond line."
                                << "A block.\nSecond line.";
    QTest::newRow("text with brackets") << "5 > 3"
                                        << "5 &gt; 3";
    QTest::newRow("formatting kept") << "<b>Bold</b> and <i>it</i><br/>x"
                                     << "<b>Bold</b> and <i>it</i><br/>x";
    QTest::newRow("leading line feed kept") << "\n<p class='note'>a</p>"
                                            << "\n<p class=\"note\">a</p>";
    QTest::newRow("entities") << "Fish &amp; chips &lt;3"
                              << "Fish &amp; chips &lt;3";
    // A script goes together with its text, unlike an unknown tag such as blink, whose text is
    // kept.
    QTest::newRow("script dropped") << "a<script>alert(1)</script>b"
                                    << "ab";
    // Attributes are dropped one by one while their element stays, and the unquoted src gains
    // quotes.
    QTest::newRow("handlers dropped")
        << "<b onclick=\"alert(1)\" style=\"x\">b</b><img src=x onerror=alert(1)>"
        << "<b>b</b><img src=\"x\"/>";
    // A refused address costs the element only that attribute, so the link text survives. The #slb
    // address and the plain file name are kept, and &amp; isn't escaped a second time.
    QTest::newRow("script and outside addresses dropped")
        << "<a href=\"javascript:alert(1)\">a</a><a href=\"#slb?file=i_4.dat&amp;param=item\">b</a>"
           "<img src=\"http://evil/x.png\"><img src=\"Heart.png\" alt=\"h\">"
        << "<a>a</a><a href=\"#slb?file=i_4.dat&amp;param=item\">b</a><img/><img src=\"Heart.png\" "
           "alt=\"h\"/>";
    // blink loses its tags but keeps "x"; the iframe and the svg leave nothing behind.
    QTest::newRow("unknown tags unwrapped")
        << "<blink>x</blink><iframe src=a></iframe><svg><script>1</script></svg>"
        << "x";
    QTest::newRow("unclosed tag closed") << "<b>open"
                                         << "<b>open</b>";
    // End tags with no open element are ignored, and even the one for body doesn't cut off the
    // text after it.
    QTest::newRow("stray end tag") << "a</div></body>b"
                                   << "ab";
    // In a regular expression $ also matches before a final line feed by default, so a check
    // ending in $ would accept "a.png\n". Both attributes have to go.
    QTest::newRow("final line feed in a file name or class")
        << "<img src=\"a.png\n\"><b class=\"note\n\">b</b>"
        << "<img/><b>b</b>";
}

void tst_HTMLKit::sanitizeMarkup()
{
    QFETCH(QString, markup);
    QFETCH(QString, expected);
    QCOMPARE(HTMLText::sanitizeMarkup(markup), expected);
}

// Each row gives two results for the same markup: one for the default link rule and one for
// WebAndFiles.
void tst_HTMLKit::sanitizeMarkupWithWebLinks_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("inPage");
    QTest::addColumn<QString>("webAndFiles");
    // The scheme is recognised in either case, and the address is written back with the capitals
    // it came with.
    QTest::newRow("web addresses")
        << "<a href=\"http://a.example/x\">a</a><a href='HTTPS://b.example'>b</a>"
        << "<a>a</a><a>b</a>"
        << "<a href=\"http://a.example/x\">a</a><a href=\"HTTPS://b.example\">b</a>";
    // A fragment passes under both rules. A plain file name in a link passes only under
    // WebAndFiles, although the default accepts one as an image source.
    QTest::newRow("fragment and plain file") << "<a href=\"#top\">t</a><a href=\"guide_2.html\">g</a>"
                                             << "<a href=\"#top\">t</a><a>g</a>"
                                             << "<a href=\"#top\">t</a><a href=\"guide_2.html\">g</a>";
    // Neither rule lets these through: script, file and data schemes, a path to the parent folder,
    // and an address without a scheme.
    QTest::newRow("other addresses dropped")
        << "<a href=\"javascript:alert(1)\">j</a><a href=\"file:///etc/passwd\">f</a>"
           "<a href=\"../up.html\">u</a><a href=\"//evil.example\">e</a><a href=\"data:text/html,x\">d</a>"
        << "<a>j</a><a>f</a><a>u</a><a>e</a><a>d</a>"
        << "<a>j</a><a>f</a><a>u</a><a>e</a><a>d</a>";
    // The address arrives in single quotes and leaves in double ones, so the quotes inside it must
    // become &quot;. Otherwise onclick would turn into an attribute of its own.
    QTest::newRow("quotes in an address stay inside it")
        << "<a href='http://a.example/\"onclick=\"x'>q</a>"
        << "<a>q</a>"
        << "<a href=\"http://a.example/&quot;onclick=&quot;x\">q</a>";
}

void tst_HTMLKit::sanitizeMarkupWithWebLinks()
{
    QFETCH(QString, markup);
    QFETCH(QString, inPage);
    QFETCH(QString, webAndFiles);
    QCOMPARE(HTMLText::sanitizeMarkup(markup), inPage);
    QCOMPARE(HTMLText::sanitizeMarkup(markup, HTMLText::Links::WebAndFiles), webAndFiles);
}

// The result is text and not markup: entities are decoded, so it needs escaping again before it
// goes into a page.
void tst_HTMLKit::plainText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Hangs on walls"
                           << "Hangs on walls";
    QTest::newRow("tags left out") << "<b>Greystone Slab</b>: <i>half a block</i>"
                                   << "Greystone Slab: half a block";
    // The number 233 and the name eacute stand for the same letter, U+00E9.
    QTest::newRow("entities read") << "Fish &amp; chips &lt;3 &quot;fresh&quot; &#233;t&eacute;"
                                   << "Fish & chips <3 \"fresh\" \u00e9t\u00e9";
    QTest::newRow("script and style dropped") << "a<script>alert(1)</script><style>b{}</style>b"
                                              << "ab";
    // Breaks and block edges turn into a space so that words don't run together, and the line feed
    // plus tab shrinks to a single one.
    QTest::newRow("lines and blocks stand apart") << "one<br>two<p>three</p>four\n\tfive"
                                                  << "one two three four five";
    // A < followed by a space opens no tag, so neither bracket is lost.
    QTest::newRow("a lone bracket stays") << "5 < 6 > 4"
                                          << "5 < 6 > 4";
}

void tst_HTMLKit::plainText()
{
    QFETCH(QString, markup);
    QFETCH(QString, expected);
    QCOMPARE(HTMLText::plainText(markup), expected);
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_HTMLKit)
#include "tst_HTMLKit.moc"
