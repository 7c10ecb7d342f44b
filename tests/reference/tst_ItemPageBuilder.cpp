/*
 * Compares the HTML that ItemPageBuilder makes from a parsed record with the expected text, mostly
 * as whole strings, so blanks and line breaks count. Before a test or data row, init sets up a new
 * resource folder with small picture files and a Data_en.bundle folder; tests about drops and
 * reverse recipes write their data files there before they build. Records hold their fields under
 * "Item" or "Mob", and an empty node key reads "Item". The number helpers of the builder are
 * tested alone and also supply infinite values to the rows about hearts and armour.
 */
#include "kit/html/HTMLDiv.h"
#include "kit/html/HTMLLiteral.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "reference/ItemPageBuilder.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <limits>

namespace {

// Text that does not hold a JSON object ends up as an empty map, because toMap returns one for any
// other kind of value.
QVariantMap json(const char *text)
{
    return JSONReader::parse(QByteArray(text)).toMap();
}

// "Items" map and recipes of the fixtures.
const char *const GridRecord = R"({
  "Item": {"id": "60", "name": "Slat Crate", "image_file": "crate.png"},
  "RelatedRecipe": {"Recipe": {"slot_1": "5", "slot_2": "5", "slot_3": "", "slot_4": "5", "slot_5": "5",
                               "slot_6": "", "slot_7": "", "slot_8": "", "slot_9": "", "quantity_produces": "1"}},
  "OtherRecipes": [],
  "Items": {"5": {"img": "slat.png", "name": "Timber Slat"}}
})";

// uses_furnace picks the furnace layout, with slot_1 as the thing to smelt. The empty quantity
// means no badge on the created picture.
const char *const FurnaceRecord = R"({
  "Item": {"id": "27", "name": "Coldiron Ingot", "image_file": "ingot.png"},
  "RelatedRecipe": {"Recipe": {"slot_1": "16", "uses_furnace": "1", "quantity_produces": ""}},
  "Items": {"16": {"img": "ore.png", "name": "Coldiron Ore"}}
})";

// Ingredient 171 of the last recipe has no entry in "Items", and that recipe says "no" to
// uses_brewing; brewingSeveralRecipes expects a block for it all the same.
const char *const BrewRecord = R"({
  "Item": {"id": "206", "name": "Potion of Emberheart", "image_file": "red.png"},
  "RelatedRecipe": {"Recipe": {"slot_1": "115", "slot_2": "202", "uses_brewing": "1", "quantity_produces": "3"}},
  "OtherRecipes": [
    {"Recipe": {"slot_1": "114", "slot_2": "202", "uses_brewing": "1"}},
    {"Recipe": {"slot_1": "171", "slot_2": "202", "uses_brewing": "no"}}
  ],
  "Items": {"115": {"img": "comb.png", "name": "Honeycomb"}, "202": {"img": "thin.png", "name": "Thin Draught"},
            "114": {"img": "berry.png", "name": "Thornberry"}}
})";

// Has neither OtherRecipes nor a quantity, and its picture feather.png is not among the files that
// init writes, so the expected addresses for it are empty.
const char *const SingleBrewRecord = R"({
  "Item": {"id": "212", "name": "Potion of Gentle Descent", "image_file": "feather.png"},
  "RelatedRecipe": {"Recipe": {"slot_1": "180", "slot_2": "202", "uses_brewing": "1"}},
  "Items": {"180": {"img": "feather.png", "name": "Gull Feather"}, "202": {"img": "thin.png", "name": "Thin Draught"}}
})";

} // namespace

class tst_ItemPageBuilder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void craftingGrid();
    void ingredientsTallyByName();
    void furnace();
    void recordWithoutItems();
    void badge_data();
    void badge();
    void brewingSingleRecipe();
    void brewingSeveralRecipes();
    void hearts_data();
    void hearts();
    void armour_data();
    void armour();
    void leadingFloat_data();
    void leadingFloat();
    void readsAsTrue_data();
    void readsAsTrue();
    void wholePictures_data();
    void wholePictures();
    void summary_data();
    void summary();
    void description();
    void itemDrops();
    void missingDropFileLogs();
    void creatureDrops();
    void reverseRecipes();
    void pageAssembly_data();
    void pageAssembly();
    void recordTextCannotAddMarkupOrScript();

private:
    QString address(const QString &name) const
    {
        // The builder writes file addresses in percent-encoded form, so the expected text has to
        // be encoded the same way to match in any temporary folder.
        return QUrl::fromLocalFile(m_resources + u'/' + name).toString(QUrl::FullyEncoded);
    }
    // Drop and reverse lists take their pictures from the bundle folder, while the crafting blocks
    // use the resource root. A picture must be in the right one of the two to get an address.
    QString bundleAddress(const QString &name) const { return address("Data_en.bundle/" + name); }
    // Has to run before the builder method that reads the file. The name parameter is the full
    // file name, such as "i_r_5.dat" for the reverse recipes of item 5.
    void writeBundle(const QString &name, const QByteArray &json) const
    {
        QVERIFY(TestEnvironment::writeFile(m_resources + "/Data_en.bundle/" + name, json));
    }

    std::unique_ptr<TestEnvironment> m_environment;
    QString m_resources;
};

// Runs before single data rows as well, so files written by one row are not there for the next.
void tst_ItemPageBuilder::init()
{
    // The old environment has to be gone before the new one is built; the assignment below alone
    // would construct the new one while the old one still exists.
    m_environment.reset();
    m_environment = std::make_unique<TestEnvironment>();
    m_resources = m_environment->useEmptyResources();
    // The content is no real picture. What counts is that the file exists, since a missing one
    // gives an empty src in the page.
    for (const char *picture : {"slat.png", "crate.png", "ore.png", "ingot.png", "fire.png", "red.png",
                                "comb.png", "thin.png", "berry.png", "Heart.png", "HalfHeart.png",
                                "Foodpoint.png", "HalfFoodpoint.png", "Armour.png", "HalfArmour.png"})
        QVERIFY(TestEnvironment::writeFile(m_resources + u'/' + QLatin1String(picture), "png"));
    QVERIFY(TestEnvironment::writeFile(m_resources + "/Data_en.bundle/base.dat", "{}"));
}

// The slots fill the grid row by row, so slots 1, 2, 4 and 5 form the upper left square. Empty
// slots keep their cells, and the four corner cells carry the classes tl, tr, bl and br.
void tst_ItemPageBuilder::craftingGrid()
{
    const ItemPageBuilder builder(json(GridRecord), QString());
    // One text serves four cells, because all the filled slots hold item 5.
    const QString slat =
        "\n<img src='" + address("slat.png") + "' onClick=\"linkTapped('i_5.dat', 'item');\" />";
    QCOMPARE(builder.createCraftingTable()->serialise(),
             "\n<table   class='craftTable'  >"
             "\n<tr   >\n<td   class='tl'  >" +
                 slat + "\n</td>\n<td   >" + slat + "\n</td>\n<td   class='tr'  >\n</td>\n</tr>" +
                 "\n<tr   >\n<td   >" + slat + "\n</td>\n<td   >" + slat + "\n</td>\n<td   >\n</td>\n</tr>" +
                 "\n<tr   >\n<td   class='bl'  >\n</td>\n<td   >\n</td>\n<td   class='br'  >\n</td>\n</tr>" +
                 "\n</table>");
    // Four slots with the same item make one line, "4 x".
    QCOMPARE(
        builder.createItemsDiv()->serialise(),
        QStringLiteral("\n<div   class='roundContainer'  >\n<h1>Ingredients</h1>\n<ul><li>4 x <span href='#' "
                       "onClick=\"linkTapped('i_5.dat', 'item'); return false;\"><a href='#'>Timber "
                       "Slat</a></span></li></ul>\n</div>"));
    QCOMPARE(builder.createArrowImageDiv()->serialise(),
             QStringLiteral("\n<div   class='arrowImageDiv'  >\n</div>"));
    // The quantity "1" adds no badge, and beside a crafting table the picture gets no inline
    // style; recordWithoutItems shows the styled form.
    QCOMPARE(builder.createCreatedDiv()->serialise(), "\n<div   class='createdImageDiv'  >\n<img    src=\"" +
                                                          address("crate.png") +
                                                          "\"  alt=\"\" >\n</img>\n</div>");
}

// Items 3 and 9 share the name Greystone, so slots 1, 3 and 5 make one line of three that links to
// item 3, the first one met. Item 77 in slot_9 is missing from "Items" and is left out of the
// list.
void tst_ItemPageBuilder::ingredientsTallyByName()
{
    QVariantMap record = json(R"({
      "Item": {"id": "33"},
      "RelatedRecipe": {"Recipe": {"slot_1": "3", "slot_2": "7", "slot_3": "9", "slot_5": "3", "slot_9": "77"}},
      "Items": {"3": {"img": "", "name": "Greystone"}, "7": {"img": "", "name": "Frostmoss"},
                "9": {"img": "", "name": "Greystone"}}
    })");
    const ItemPageBuilder builder(record, QStringLiteral("Item"));
    QCOMPARE(
        builder.createItemsDiv()->serialise(),
        QStringLiteral("\n<div   class='roundContainer'  >\n<h1>Ingredients</h1>\n<ul>"
                       "<li>3 x <span href='#' onClick=\"linkTapped('i_3.dat', 'item'); return false;\"><a "
                       "href='#'>Greystone</a></span></li>"
                       "<li>1 x <span href='#' onClick=\"linkTapped('i_7.dat', 'item'); return false;\"><a "
                       "href='#'>Frostmoss</a></span></li></ul>\n</div>"));
    // Pictures with no name in "Items" leave their cells empty.
    QVERIFY(!builder.createCraftingTable()->serialise().contains("<img"));
}

void tst_ItemPageBuilder::furnace()
{
    // The ore goes into the middle cell of the first row and the fire below it, with a fixed link
    // to i_242.dat that the "Uses" line shares. The third row is there but has no cells.
    const ItemPageBuilder builder(json(FurnaceRecord), QString());
    QCOMPARE(builder.createCraftingTable()->serialise(),
             "\n<table   class='furnaceDiv'  >"
             "\n<tr   >\n<td   class='tl'  >\n</td>\n<td   >\n<img src='" +
                 address("ore.png") +
                 "' onClick=\"linkTapped('i_16.dat', 'item');\" />\n</td>\n<td   class='tr'  >\n</td>\n</tr>"
                 "\n<tr   >\n<td   >\n</td>\n<td   >\n<img src='" +
                 address("fire.png") +
                 "' onClick=\"linkTapped('i_242.dat', 'item');\" />\n</td>\n<td   >\n</td>\n</tr>"
                 "\n<tr   >\n</tr>\n</table>");
    QCOMPARE(builder.createUsesFurnaceDiv()->serialise(),
             QStringLiteral(
                 "\n<div   class='usesFurnaceDiv'  >Uses <span onClick=\"linkTapped('i_242.dat', 'item'); "
                 "return false;\"><a href='#'>Furnace</a></span>\n</div>"));
}

void tst_ItemPageBuilder::recordWithoutItems()
{
    // The recipe names item 5, but without "Items" there is nothing to look it up in. The table
    // then serialises to no text at all, while the ingredient block stays as an empty div.
    const ItemPageBuilder builder(json(R"({"Item": {"id": "1", "image_file": "slat.png"},
                                           "RelatedRecipe": {"Recipe": {"slot_1": "5"}}})"),
                                  QString());
    QCOMPARE(builder.createCraftingTable()->serialise(), QString());
    QCOMPARE(builder.createItemsDiv()->serialise(), QStringLiteral("\n<div   >\n</div>"));

    // Without a recipe the picture stands alone and gets the style that centres it. The file does
    // not exist, so src is empty but the img element remains.
    const ItemPageBuilder alone(json(R"({"Item": {"id": "1", "image_file": "missing.png"}})"), QString());
    QCOMPARE(
        alone.createCreatedDiv()->serialise(),
        QStringLiteral("\n<div  style=\"margin: auto; float: none; \" class='createdImageDiv'  >\n<img    "
                       "src=\"\"  alt=\"\" >\n</img>\n</div>"));
}

// The values "1", "0" and the empty text hide the badge. It is not limited to plain numbers:
// recordTextCannotAddMarkupOrScript gets one for "<b>2</b>".
void tst_ItemPageBuilder::badge_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("shown");
    QTest::newRow("4") << "4" << true;
    QTest::newRow("16") << "16" << true;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ItemPageBuilder::badge()
{
    QFETCH(QString, quantity);
    QFETCH(bool, shown);
    QVariantMap record = json(GridRecord);
    // toMap returns copies, so the changed recipe has to be put back level by level, from the
    // innermost map outwards.
    QVariantMap related = record.value("RelatedRecipe").toMap();
    QVariantMap recipe = related.value("Recipe").toMap();
    recipe.insert("quantity_produces", quantity);
    related.insert("Recipe", recipe);
    record.insert("RelatedRecipe", related);
    const QString markup = ItemPageBuilder(record, QString()).createCreatedDiv()->serialise();
    const QString badge = "\n<div   class='badge'  >" + quantity + "\n</div>";
    QCOMPARE(markup.contains(badge), shown);
    // Looks for the bare word as well, so that an empty badge element is not taken for a hidden
    // one.
    QCOMPARE(markup.contains("badge"), shown);
}

void tst_ItemPageBuilder::brewingSingleRecipe()
{
    ItemPageBuilder builder(json(SingleBrewRecord), QString());
    QCOMPARE(builder.totalRecipes(), 1);
    // Builds the tag of the upper ingredient and is called on the spot. The picture name is empty
    // because feather.png does not exist, which gives src=''.
    const QString brew = [this](const QString &picture, const QString &id, const QString &className) {
        return "<img src='" + (picture.isEmpty() ? QString() : address(picture)) +
               "' onClick=\"linkTapped('i_" + id + ".dat', 'item');\" alt='' class='" + className + "'/>";
    }("", "180", "brew_1");
    QCOMPARE(
        builder.createBrewingDiv(builder.recipeDictionary(), true, 0)->serialise(),
        "\n<div   class='roundContainer'  >"
        "\n<div id='recipe_route_0'   >"
        "\n<table   >\n<tr   >"
        "\n<td   >\n<div   >\n<table   class='brewingTable'  >"
        "\n<tr   >\n<td   >" +
            brew +
            "\n</td>\n</tr>"
            "\n<tr   >\n<td   class='brew_2'  ><img src='BrewPlus@2x.png' alt=''/>\n</td>\n</tr>"
            "\n<tr   >\n<td   ><img src='" +
            address("thin.png") +
            "' onClick=\"linkTapped('i_202.dat', 'item');\" alt='' class='brew_3'/>\n</td>\n</tr>"
            "\n</table>\n</div>\n</td>"
            "\n<td   class='bubbles_cell'  >\n<img   class='bubbles'   src=\"Bubbles@2x.gif\"  alt=\"\" "
            ">\n</img>\n</td>"
            "\n<td   >\n<div   class='createdImageDiv'  >\n<img    src=\"\"  alt=\"\" "
            ">\n</img>\n</div>\n</td>"
            "\n</tr>\n</table>"
            "\n<div  style=\"margin-bottom: 18px !important; \" class='usesFurnaceDiv'  >Uses <span "
            "onClick=\"linkTapped('i_375.dat', 'item'); return false;\"><a href='#'>Brewing Stand</a></span>"
            "\n</div>"
            "\n<div   >\n<h1>Ingredients</h1>\n<ul>"
            "<li>Item: <div href='#' onClick=\"linkTapped('i_180.dat', 'item'); return false;\" "
            "class='brewing_ingredient'><a href='#'>Gull Feather</a></div></li>"
            "<li>Base: <div href='#' onClick=\"linkTapped('i_202.dat', 'item'); return false;\" "
            "class='brewing_ingredient'><a href='#'>Thin Draught</a></div></li></ul>"
            "\n</div>\n</div>\n</div>");
}

void tst_ItemPageBuilder::brewingSeveralRecipes()
{
    ItemPageBuilder builder(json(BrewRecord), QString());
    // This is not the number of blocks on the page, which is three: the main recipe and the two
    // others.
    QCOMPARE(builder.totalRecipes(), 2);
    const QString page = builder.createWebContent()->serialise();
    // Ids count from 0 and headings from 1, so recipe_route_0 belongs to "Brewing Method #1".
    for (int index = 0; index < 3; ++index) {
        // The first arg call replaces all places marked %1 at once, and the second one then fills
        // %2.
        QVERIFY(page.contains(
            QStringLiteral("\n<div   class='expandContainer'   onClick=\"expandRecipe('recipe_route_%1', "
                           "'%1');\" ><div class='expandContainer_action' id='show_brew_%1'>Show</div>"
                           "<p>Brewing Method #%2</p>")
                .arg(index)
                .arg(index + 1)));
        QVERIFY(page.contains(
            QStringLiteral("\n<div id='recipe_route_%1'   class='brewingRoundContainer'  >").arg(index)));
    }
    QVERIFY(!page.contains("recipe_route_3"));
    // Other recipes read their slots below "Recipe/"; every block shows the record's own picture
    // with the main recipe's quantity.
    QVERIFY(
        page.contains("<li>Item: <div href='#' onClick=\"linkTapped('i_114.dat', 'item'); return false;\" "
                      "class='brewing_ingredient'><a href='#'>Thornberry</a></div></li>"));
    // An ingredient that "Items" does not know keeps its line and its link here, with an empty
    // name. The ingredient list of a crafting grid leaves such an item out.
    QVERIFY(
        page.contains("<li>Item: <div href='#' onClick=\"linkTapped('i_171.dat', 'item'); return false;\" "
                      "class='brewing_ingredient'><a href='#'></a></div></li>"));
    QCOMPARE(page.count("<div   class='badge'  >3"), 3);
    QCOMPARE(page.count("src=\"" + address("red.png") + "\""), 3);
    // A brewed item carries no page-wide ingredient list and no class on its crafting block.
    QVERIFY(page.contains("\n<div id='CraftingDiv'   >\n<div   class='roundContainer'  >\n<div   "
                          "class='expandContainer'"));
    QCOMPARE(page.count("<h1>Ingredients</h1>"), 3);
}

void tst_ItemPageBuilder::hearts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("graphic");
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("half");
    // A non-empty text means the short form: one picture followed by "x" and the number. The
    // columns whole and half are then not used.
    QTest::addColumn<QString>("count");
    // Ten is the largest value drawn as a row of pictures; anything above it takes the short form.
    QTest::newRow("10") << 10.0f << "Heart.png" << 10 << false << "";
    // 2.5 gives two pictures and a half one, while the rest of 0.3 in the next row is too small
    // for a half.
    QTest::newRow("2.5") << 2.5f << "Heart.png" << 2 << true << "";
    QTest::newRow("2.3") << 2.3f << "Heart.png" << 2 << false << "";
    QTest::newRow("0.5") << 0.5f << "Heart.png" << 0 << true << "";
    QTest::newRow("0") << 0.0f << "Heart.png" << 0 << false << "";
    QTest::newRow("food 4") << 4.0f << "Foodpoint.png" << 4 << false << "";
    QTest::newRow("food 1.5") << 1.5f << "Foodpoint.png" << 1 << true << "";
    QTest::newRow("20") << 20.0f << "Heart.png" << 0 << false << "20.0";
    // Just above the bound, so the fraction goes into the text and no half picture is drawn.
    QTest::newRow("10.5 counts itself") << 10.5f << "Heart.png" << 0 << false << "10.5";
    QTest::newRow("huge") << 1e9f << "Heart.png" << 0 << false << "1000000000.0";
    // NaN fails every ordering comparison, so a test such as value > 10 alone would not lead it to
    // the short form that is expected here.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "Heart.png" << 0 << false
                                  << "nan";
    // 1e39 is beyond the largest float, about 3.4e38, so leadingFloat returns infinity; the
    // negative text below gives minus infinity, which draws nothing.
    QTest::newRow("above the range") << ItemPageBuilder::leadingFloat("1e39") << "Heart.png" << 0 << false
                                     << "inf";
    QTest::newRow("below the range") << ItemPageBuilder::leadingFloat("-1e39") << "Heart.png" << 0 << false
                                     << "";
    QTest::newRow("negative") << -3.0f << "Heart.png" << 0 << false << "";
}

void tst_ItemPageBuilder::hearts()
{
    QFETCH(float, value);
    QFETCH(QString, graphic);
    QFETCH(int, whole);
    QFETCH(bool, half);
    QFETCH(QString, count);
    QString expected;
    if (!count.isEmpty()) {
        // The short form has a blank on both sides, whereas in a row a blank follows each picture.
        expected = "&nbsp;<img src='" + address(graphic) + "' class='heart' /> x" + count + "&nbsp;";
    } else {
        for (int i = 0; i < whole; ++i)
            expected += "<img src='" + address(graphic) + "' class='heart' />&nbsp;";
        // The half picture is named by putting "Half" before the whole one: Heart.png becomes
        // HalfHeart.png.
        if (half)
            expected += "<img src='" + address("Half" + graphic) + "' class='heart' />&nbsp;";
    }
    // An empty record is enough, as the result depends on the two arguments and the picture files.
    QCOMPARE(ItemPageBuilder(QVariantMap(), QString()).produceHeartString(value, graphic), expected);
}

// Armour has no short form with a number: 12 draws twelve pictures. It also differs from hearts
// for NaN, which draws nothing here.
void tst_ItemPageBuilder::armour_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("half");
    QTest::newRow("0") << 0.0f << 0 << false;
    QTest::newRow("3.5") << 3.5f << 3 << true;
    QTest::newRow("10") << 10.0f << 10 << false;
    QTest::newRow("12, no count form") << 12.0f << 12 << false;
    // Capped, so that no value can stop the page.
    QTest::newRow("1e9") << 1e9f << 30 << false;
    // Infinity meets the same cap of 30 as 1e9, and minus infinity in the next row gives no
    // pictures.
    QTest::newRow("above the range") << ItemPageBuilder::leadingFloat("1e39") << 30 << false;
    QTest::newRow("below the range") << ItemPageBuilder::leadingFloat("-1e39") << 0 << false;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0 << false;
}

void tst_ItemPageBuilder::armour()
{
    QFETCH(float, value);
    QFETCH(int, whole);
    QFETCH(bool, half);
    const QString markup = ItemPageBuilder(QVariantMap(), QString()).produceArmourString(value);
    QString expected;
    for (int i = 0; i < whole; ++i)
        expected += "<img src='" + address("Armour.png") + "' class='armour' />&nbsp;";
    // The half picture has two blanks before class and the whole one has a single blank; the
    // comparison is exact, so both have to stay that way.
    if (half)
        expected += "<img src='" + address("HalfArmour.png") + "'  class='armour' />&nbsp;";
    QCOMPARE(markup, expected);
}

void tst_ItemPageBuilder::leadingFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");
    QTest::newRow("plain") << "2.5" << 2.5f;
    // The number is read from the start after any blanks, and the text behind it is ignored. Text
    // without a number in front gives 0, as the next two rows show.
    QTest::newRow("blanks and trailing text") << "  3.5 hearts" << 3.5f;
    QTest::newRow("no number") << "many" << 0.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("sign") << "-1" << -1.0f;
    QTest::newRow("fraction only") << ".5" << 0.5f;
}

void tst_ItemPageBuilder::leadingFloat()
{
    QFETCH(QString, text);
    QFETCH(float, expected);
    QCOMPARE(ItemPageBuilder::leadingFloat(text), expected);
}

// The rows fit a reading that passes over blanks, a sign and leading zeros and then judges the
// next character: 7 in "007" and 2 in "-2" are true.
void tst_ItemPageBuilder::readsAsTrue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("True") << "  True" << true;
    QTest::newRow("leading zeros") << "007" << true;
    QTest::newRow("signed") << "-2" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("empty") << "" << false;
    // False although leadingFloat would make it non-zero: behind the zero comes a point and not
    // another digit. The two readings must not replace each other.
    QTest::newRow("fraction") << "0.5" << false;
}

void tst_ItemPageBuilder::readsAsTrue()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(ItemPageBuilder::readsAsTrue(text), expected);
}

// The count itself, which the rows hide: a value past the integers must not become one.
void tst_ItemPageBuilder::wholePictures_data()
{
    // The bound is 10 in all rows; the test passes it as the second argument.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5f << 2;
    QTest::newRow("0.5") << 0.5f << 0;
    QTest::newRow("at the bound") << 10.0f << 10;
    QTest::newRow("past the bound") << 11.0f << 10;
    QTest::newRow("negative") << -3.0f << 0;
    // An int usually ends near 2.1e9 on either side, and converting a float outside that range is
    // undefined. The limits 0 and 10 therefore have to be applied before the conversion.
    QTest::newRow("below the integers") << -3e9f << 0;
    QTest::newRow("above the integers") << 3e9f << 10;
    QTest::newRow("below the range") << ItemPageBuilder::leadingFloat("-1e39") << 0;
    QTest::newRow("above the range") << ItemPageBuilder::leadingFloat("1e39") << 10;
    // NaN passes no range check, so it needs an answer of its own, which is 0.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void tst_ItemPageBuilder::wholePictures()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QCOMPARE(ItemPageBuilder::wholePictures(value, 10), expected);
}

void tst_ItemPageBuilder::summary_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("nodeKey");
    // An empty list means that not even the heading is written.
    QTest::addColumn<QStringList>("lines");

    // Zeros and empty texts in these fields do not count as content, so the block stays an empty
    // div.
    QTest::newRow("nothing shown") << R"({"health_value": "0", "stackable_max": "0", "damage_easy": ""})"
                                   << "Item" << QStringList();
    QTest::newRow("wiki only") << R"({"wiki_entry_url": "https://wiki.example/Crate"})"
                               << "Item"
                               << QStringList{
                                      "<h1>Summary</h1>",
                                      "<strong>Wiki Link:</strong> <span><a href='#' onClick=\"return "
                                      "linkTapped('https://wiki.example/Crate', 'wiki');\">Click "
                                      "here</a></span><br/>"};
    // The lines come in the page's order and not in the record's: the name stands first in the
    // record and last on the page. Armor and durability keep their lines at "0", where armor draws
    // no picture, and "35_1" turns into 35 with a raised 1.
    QTest::newRow("lines in order") << R"({"name": "Slat Crate", "stackable_max": "64", "armor_rating": "0",
                                           "data_value": "35_1", "durability_amount": "0", "number_of_uses": "12"})"
                                    << "Item"
                                    << QStringList{"<h1>Summary</h1>",
                                                   "<strong>Armor Rating:</strong> <br/>",
                                                   QString::fromUtf8("<strong>Data Value:</strong> 35¹<br/>"),
                                                   "<strong>Durability:</strong> 0<br/>",
                                                   "<strong>Number of Uses:</strong> 12<br/>",
                                                   "<strong>Stackable Max:</strong> 64<br/>",
                                                   "<strong>Full Name:</strong> Slat Crate<br/>"};
    // The same fields are read below "Mob" here. The value 2 becomes HH and 1.5 becomes Hh.
    QTest::newRow("creature fields") << R"({"name": "Rockjaw", "health_value": "2", "damage_hard": "1.5"})"
                                     << "Mob"
                                     << QStringList{"<h1>Summary</h1>", "<strong>Health:</strong> HH",
                                                    "<strong>Damage Hard:</strong> Hh",
                                                    "<strong>Full Name:</strong> Rockjaw<br/>"};
    // Pictures: H heart, h half heart, F food point, f half food point.
    QTest::newRow("damage, attack and food")
        << R"({"damage_easy": "1", "damage_medium": "0.5", "attack_strength": "2", "healing_value": "1.5"})"
        << "Item"
        << QStringList{"<h1>Summary</h1>", "<strong>Damage Easy:</strong> H",
                       "<strong>Damage Medium:</strong> h", "<strong>Attack Strength:</strong> HH",
                       "<strong>Healing Value:</strong> Ff"};
    // A single field with content brings the heading, but the zero fields still add no lines to
    // it.
    QTest::newRow("zero values left out")
        << R"({"name": "Crate", "health_value": "0", "damage_easy": "0", "damage_medium": "0", "damage_hard": "0",
               "attack_strength": "0", "healing_value": "0", "stackable_max": "0"})"
        << "Item" << QStringList{"<h1>Summary</h1>", "<strong>Full Name:</strong> Crate<br/>"};
    // Field values have to be texts: the JSON number 64 is not shown, while "64" is.
    QTest::newRow("number stored as number is hidden") << R"({"stackable_max": 64})"
                                                       << "Item" << QStringList();
}

void tst_ItemPageBuilder::summary()
{
    QFETCH(QString, fields);
    QFETCH(QString, nodeKey);
    QFETCH(QStringList, lines);
    // The fields go under the same key that the builder is given, so one test body serves items
    // and creatures.
    QVariantMap record{{nodeKey, JSONReader::parse(fields.toUtf8())}};
    const QString markup = ItemPageBuilder(record, nodeKey).createSummaryDiv()->serialise();
    if (lines.isEmpty()) {
        QCOMPARE(markup, QStringLiteral("\n<div   >\n</div>"));
        return;
    }
    const QMap<QChar, QString> pictures{
        {'H', "Heart.png"}, {'h', "HalfHeart.png"}, {'F', "Foodpoint.png"}, {'f', "HalfFoodpoint.png"}};
    // Matches just the lines whose text after the label consists of the picture letters up to the
    // end. "Slat Crate<br/>" and the empty armor line do not match and are compared as written.
    static const QRegularExpression pictureLine("^(.*</strong> )([HhFf]+)$");
    QString expected = "\n<div   class='roundContainer'  >";
    // A copy, because the line is rewritten while the list stays const.
    for (QString line : std::as_const(lines)) {
        const QRegularExpressionMatch match = pictureLine.match(line);
        if (match.hasMatch()) {
            line = match.captured(1);
            // Each letter becomes one picture and the line break follows them, so "Hh" turns into
            // a heart, a half heart and <br/>.
            for (const QChar kind : match.captured(2))
                line += "<img src='" + address(pictures.value(kind)) + "' class='heart' />&nbsp;";
            line += "<br/>";
        }
        expected += "\n" + line;
    }
    QCOMPARE(markup, expected + "\n</div>");
}

void tst_ItemPageBuilder::description()
{
    // In a raw string the \n stays an escape for the JSON parser, which turns it into the line
    // break that the page shows as <br/>. Simple tags such as <b> are kept, a script goes together
    // with its content, and the img loses its onerror.
    const QVariantMap record = json(R"({"Item": {"full_description":
        "First line.\nSecond <b>bold</b> line.<script>alert(1)</script><img src=x onerror=\"alert(2)\">"}})");
    QCOMPARE(
        ItemPageBuilder(record, QString()).createDescriptionDiv()->serialise(),
        QStringLiteral("\n<div   class='roundContainer'  >\n<h1>Description</h1>\nFirst line.<br/>Second "
                       "<b>bold</b> line.<img src=\"x\"/>\n</div>"));
    // Unlike the summary, a missing description keeps the container and the heading, with an empty
    // line below.
    QCOMPARE(ItemPageBuilder(json(R"({"Item": {}})"), QString()).createDescriptionDiv()->serialise(),
             QStringLiteral("\n<div   class='roundContainer'  >\n<h1>Description</h1>\n\n</div>"));
}

void tst_ItemPageBuilder::itemDrops()
{
    // Equal bounds give one number, "Drops: 2", different ones a range, "Drops: 1 - 3", and -1
    // leaves the quantity out. A reason of "-1" removes its line, but an empty reason leaves an
    // empty div. The last entry gets the style that drops its lower border.
    writeBundle("drop_item_178.dat", R"({"data": {"itemsmobs": [
      {"ItemsMob": {"mob_id": "3", "_mob_name": "Rattler", "_mob_thumb_image_file": "rattler.png",
                    "reason": "On death", "min": "1", "max": "3"}},
      {"ItemsMob": {"mob_id": "4", "_mob_name": "Gloomling", "_mob_thumb_image_file": "missing.png",
                    "reason": "-1", "min": "2", "max": "2"}},
      {"ItemsMob": {"mob_id": "5", "_mob_name": "Wraith", "_mob_thumb_image_file": "",
                    "reason": "", "min": "-1", "max": "-1"}}
    ]}})");
    // The picture has to be in the bundle, where drop lists look for it. The other two entries
    // have no file and get an empty src.
    QVERIFY(TestEnvironment::writeFile(m_resources + "/Data_en.bundle/rattler.png", "png"));
    // The id alone leads to the data, as it is part of the file name drop_item_178.dat.
    const ItemPageBuilder builder(json(R"({"Item": {"id": "178"}})"), QString());
    QCOMPARE(
        builder.createDropsDiv()->serialise(),
        "\n<div   class='roundContainer'  >\n<h1>Mobs which drop this...</h1>"
        "\n<div   class='drop_items_container'  >"
        "\n<div   class='drop_item'   onClick=\"linkTapped('m_3.dat', 'mob');\" ><table><tr><td><img src='" +
            bundleAddress("rattler.png") +
            "' alt='' class='drop_item_image'/></td><td><div class='drop_item_title'>Rattler</div>"
            "<div class='drop_item_reason'>On death</div><div class='drop_item_qty'>Drops: 1 - 3</div>"
            "</td></tr></table>\n</div>"
            "\n<div   class='drop_item'   onClick=\"linkTapped('m_4.dat', 'mob');\" ><table><tr><td><img "
            "src='' "
            "alt='' class='drop_item_image'/></td><td><div class='drop_item_title'>Gloomling</div>"
            "<div class='drop_item_qty'>Drops: 2</div></td></tr></table>\n</div>"
            "\n<div  style=\"border-bottom: 0px none !important;; \" class='drop_item'   "
            "onClick=\"linkTapped('m_5.dat', 'mob');\" ><table><tr><td><img src='' alt='' "
            "class='drop_item_image'/></td><td><div class='drop_item_title'>Wraith</div>"
            "<div class='drop_item_reason'></div></td></tr></table>\n</div>"
            "\n</div>\n</div>");
}

void tst_ItemPageBuilder::missingDropFileLogs()
{
    QStringList lines;
    // The sink refers to a local list, so it must not stay installed beyond this function.
    const Log::Sink previous = Log::setSink([&lines](const QString &line) { lines << line; });
    const QString markup =
        ItemPageBuilder(json(R"({"Item": {"id": "9"}})"), QString()).createDropsDiv()->serialise();
    // Put back before the checks, because a failed QCOMPARE returns at once and would skip a later
    // call.
    Log::setSink(previous);
    QCOMPARE(markup, QStringLiteral("\n<div   >\n</div>"));
    QVERIFY(lines.contains("ERROR - drop file missing ((null)) DF: drop_item_9.dat"));
}

void tst_ItemPageBuilder::creatureDrops()
{
    // The drops of a creature hold item ids without names; the name and picture come from the
    // item's own file. Item 999 has no such file and is left out.
    writeBundle("drop_mob_3.dat", R"({"data": {"itemsmobs": [
      {"ItemsMob": {"item_id": "178", "reason": "-1", "min": "0", "max": "2"}},
      {"ItemsMob": {"item_id": "999", "reason": "-1", "min": "1", "max": "1"}}
    ]}})");
    writeBundle("i_178.dat", R"({"data": {"item": {"Item": {"id": "178", "name": "Rattling Bone",
                                                             "image_file": "bone.png"}}}})");
    const QVariantMap record = json(R"({"Mob": {"id": "3", "name": "Rattler"}})");
    // Item 178 is the first of two entries in the data and carries no last-entry style, although
    // it is the one that is shown. A lower bound of 0 is kept, so the text reads "0 - 2".
    QCOMPARE(ItemPageBuilder(record, "Mob").createDropsDiv()->serialise(),
             QStringLiteral(
                 "\n<div   class='roundContainer'  >\n<h1>Drops</h1>\n<div   class='drop_items_container'  >"
                 "\n<div   class='drop_item'   onClick=\"linkTapped('i_178.dat', 'item');\" ><table><tr><td>"
                 "<img src='' alt='' class='drop_item_image'/></td><td><div class='drop_item_title'>Rattling "
                 "Bone</div><div class='drop_item_qty'>Drops: 0 - 2</div></td></tr></table>\n</div>"
                 "\n</div>\n</div>"));
    // Creature 4 has no drop file, which gives an empty div and not a heading over nothing.
    QCOMPARE(ItemPageBuilder(json(R"({"Mob": {"id": "4"}})"), "Mob").createDropsDiv()->serialise(),
             QStringLiteral("\n<div   >\n</div>"));
}

void tst_ItemPageBuilder::reverseRecipes()
{
    // Entries whose id is empty or the text "(null)" are skipped, so items 60 and 61 remain. The
    // raw string needs the delimiter j, because "(null)" contains the two characters that would
    // end a plain one.
    writeBundle("i_r_5.dat", R"j({"data": {"reverse": [
      {"Item": {"id": "60", "name": "Slat Crate", "image_file": "crate.png"}},
      {"Item": {"id": "", "name": "Nothing", "image_file": ""}},
      {"Item": {"id": "61", "name": "Slat Door", "image_file": ""}},
      {"Item": {"id": "(null)", "name": "Gone", "image_file": ""}}
    ]}})j");
    // crate.png also lies in the resource root; the expected address shows that the copy in the
    // bundle is used.
    QVERIFY(TestEnvironment::writeFile(m_resources + "/Data_en.bundle/crate.png", "png"));
    const QString markup =
        ItemPageBuilder(json(R"({"Item": {"id": "5"}})"), QString()).createReverseDiv()->serialise();
    QCOMPARE(
        markup,
        "\n<div   class='roundContainer'  >\n<h1>Used in the following recipes...</h1>"
        "\n<div   class='drop_items_container'  >"
        "\n<div   class='drop_item'   onClick=\"linkTapped('i_60.dat', 'item');\" ><table><tr><td><img "
        "src='" +
            bundleAddress("crate.png") +
            "' alt='' class='drop_item_image'/></td><td><div class='drop_item_title'>Slat "
            "Crate</div></td></tr>"
            "</table>\n</div>"
            "\n<div   class='drop_item'   onClick=\"linkTapped('i_61.dat', 'item');\" ><table><tr><td><img "
            "src='' "
            "alt='' class='drop_item_image'/></td><td><div class='drop_item_title'>Slat Door</div></td></tr>"
            "</table>\n</div>\n</div>\n</div>");
    // There is no i_r_6.dat, so the block is empty and has no heading.
    QCOMPARE(ItemPageBuilder(json(R"({"Item": {"id": "6"}})"), QString()).createReverseDiv()->serialise(),
             QStringLiteral("\n<div   >\n</div>"));
}

void tst_ItemPageBuilder::pageAssembly_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("nodeKey");
    // Each mark is searched for behind the one before it, so the list has to follow the order on
    // the page.
    QTest::addColumn<QStringList>("sections");

    // Each section by a mark of its own, top to bottom.
    QTest::newRow("no recipe") << R"({"Item": {"id": "5", "name": "Riversilt"}})"
                               << ""
                               << QStringList{"<div id='CraftingDiv'   class='roundContainer'",
                                              "class='createdImageDiv'", "\n<div   >\n</div>",
                                              "<h1>Summary</h1>", "<h1>Description</h1>"};
    QTest::newRow("grid") << GridRecord << "Item"
                          << QStringList{"class='craftTable'",      "class='arrowImageDiv'",
                                         "class='createdImageDiv'", "<h1>Ingredients</h1>",
                                         "<h1>Summary</h1>",        "<h1>Description</h1>"};
    // Compared with the grid, the furnace adds its "Uses" line between the created picture and the
    // ingredients.
    QTest::newRow("furnace") << FurnaceRecord << "Item"
                             << QStringList{"class='furnaceDiv'",      "class='arrowImageDiv'",
                                            "class='createdImageDiv'", "class='usesFurnaceDiv'",
                                            "<h1>Ingredients</h1>",    "<h1>Summary</h1>",
                                            "<h1>Description</h1>"};
    // A creature has no recipe, so its picture is centred, and it has a class of its own.
    QTest::newRow("creature") << R"({"Mob": {"id": "3", "name": "Rattler", "image_file": "slat.png"}})"
                              << "Mob"
                              << QStringList{
                                     "<div id='CraftingDiv'   class='roundContainer'",
                                     "<div  style=\"margin: auto; float: none; \" class='createdMobImageDiv'",
                                     "<h1>Summary</h1>", "<h1>Description</h1>"};
}

void tst_ItemPageBuilder::pageAssembly()
{
    QFETCH(QString, record);
    QFETCH(QString, nodeKey);
    QFETCH(QStringList, sections);
    // The three files fit the ids 5, 60 and 27 of the item rows, so that the list of recipes
    // appears on those pages. The creature gets a drop file with an empty list.
    writeBundle("i_r_5.dat", R"({"data": {"reverse": [{"Item": {"id": "60", "name": "Slat Crate"}}]}})");
    writeBundle("i_r_60.dat", R"({"data": {"reverse": [{"Item": {"id": "61", "name": "Slat Door"}}]}})");
    writeBundle("i_r_27.dat", R"({"data": {"reverse": [{"Item": {"id": "30", "name": "Furnace Slag"}}]}})");
    writeBundle("drop_mob_3.dat", R"({"data": {"itemsmobs": []}})");
    ItemPageBuilder builder(JSONReader::parse(record.toUtf8()).toMap(), nodeKey);
    const HTMLPagePtr page = builder.createWebContent();
    QVERIFY(page);
    const QString markup = page->serialise();
    // The ts values differ from run to run, so only their form is checked. The pattern also fixes
    // the order: the style sheet, then jQuery, then webui.js.
    QVERIFY(markup.contains(
        QRegularExpression("<link href=\"Crafting.css\"[^\\n]*\n<script type=\"text/javascript\" "
                           "src=\"jquery-min.js\\?ts=\\d+\"></script>\n<script "
                           "type=\"text/javascript\" src=\"webui.js\\?ts=\\d+\"></script>")));
    qsizetype at = 0;
    for (const QString &section : std::as_const(sections)) {
        const qsizetype found = markup.indexOf(section, at);
        QVERIFY2(found >= 0, qPrintable(section));
        // Moving past the found mark makes this a check of the order; contains alone would accept
        // the sections in any sequence.
        at = found + section.size();
    }
    const bool isItem = nodeKey != "Mob";
    // The recipe list belongs to items; a creature must not get it, nor an ingredient list.
    QCOMPARE(markup.contains("Used in the following recipes..."), isItem);
    if (!isItem)
        QVERIFY(!markup.contains("<h1>Ingredients</h1>"));
    // An empty record still gets the skeleton, its sections empty.
    const HTMLPagePtr empty = ItemPageBuilder(QVariantMap(), nodeKey).createWebContent();
    QVERIFY(empty);
    QVERIFY(empty->serialise().contains("<div id='CraftingDiv'"));
    QVERIFY(empty->serialise().contains("<h1>Description</h1>"));
}

void tst_ItemPageBuilder::recordTextCannotAddMarkupOrScript()
{
    // The values carry quotes, tags and script calls into the three places where record text ends
    // up: element text, attributes and the arguments of script calls.
    const QVariantMap record = json(R"({
      "Item": {"id": "1');alert('x", "name": "<i>Crate</i>", "stackable_max": "64\" onmouseover=\"x",
               "wiki_entry_url": "https://w.example/a?b=1&c='); alert(1); ('", "image_file": "a'b.png"},
      "RelatedRecipe": {"Recipe": {"slot_1": "5'", "quantity_produces": "<b>2</b>"}},
      "Items": {"5'": {"img": "slat.png", "name": "Slat & <Nail>"}}
    })");
    const QString markup = ItemPageBuilder(record, QString()).createWebContent()->serialise();
    QVERIFY(!markup.contains("<i>Crate"));
    // In element text and attributes the characters become HTML entities, so the text stays
    // readable on the page.
    QVERIFY(markup.contains("&lt;i&gt;Crate&lt;/i&gt;"));
    QVERIFY(markup.contains("64&quot; onmouseover=&quot;x"));
    QVERIFY(markup.contains("Slat &amp; &lt;Nail&gt;"));
    QVERIFY(markup.contains("<div   class='badge'  >&lt;b&gt;2&lt;/b&gt;"));
    QVERIFY(markup.contains("linkTapped('i_5\\u0027.dat', 'item');"));
    QVERIFY(markup.contains("linkTapped('https://w.example/a?b=1\\u0026c=\\u0027\\u0029\\u003b\\u0020alert"));
    // Every script call in the page is one of the page's own.
    const QRegularExpression calls(QStringLiteral("(?:onClick|onclick)=\"([^\"]*)\""));
    // The pattern covers the whole handler, and an argument may not hold a plain quote. If a
    // record value ended its argument early, the rest would not fit and the match would fail.
    const QRegularExpression allowed(
        QStringLiteral("^(?:return )?(?:linkTapped\\('[^']*', "
                       "'(?:item|mob|wiki)'\\)|expandRecipe\\('recipe_route_\\d+', '\\d+'\\));"
                       "(?: return false;)?$"));
    for (const QRegularExpressionMatch &match : calls.globalMatch(markup))
        QVERIFY2(allowed.match(match.captured(1)).hasMatch(), qPrintable(match.captured(1)));
}

// The tests compare text and create no widgets, so the core application object of the guiless
// variant is enough.
QTEST_GUILESS_MAIN(tst_ItemPageBuilder)
#include "tst_ItemPageBuilder.moc"
