/*
 * Builds the HTML page of one item or mob from its parsed record. The constructor picks out the
 * main recipe, the other recipes and the ingredient table; createWebContent then assembles the
 * sections, which the create methods return as shared HTML objects. A section that finds nothing
 * to show comes back as an empty object and not as null, so it can be added unchecked. Drops and
 * reverse recipes come from further files of the language data bundle, found by the record's id.
 * Picture addresses and the bundle folder are kept in members that const methods fill, so
 * concurrent calls on one builder would race.
 */
#include "reference/ItemPageBuilder.h"

#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/PWLingusticsManager.h"
#include "kit/html/HTMLDiv.h"
#include "kit/html/HTMLImage.h"
#include "kit/html/HTMLLiteral.h"
#include "kit/html/HTMLTable.h"
#include "kit/html/HTMLText.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString Item = QStringLiteral("Item");
const QString Mob = QStringLiteral("Mob");
const QString RoundContainer = QStringLiteral("roundContainer");

// Translations are data files: they go into the page as text, never as markup.
QString escapedTranslation(const char *english)
{
    return HTMLText::escape(PWLingusticsManager::translated(QString::fromUtf8(english)));
}

QString heading(const char *english)
{
    return QStringLiteral("<h1>") + escapedTranslation(english) + QStringLiteral("</h1>");
}

// The script call that opens an item page; the id can neither end the string nor the attribute.
QString itemLink(const QString &itemId)
{
    // Id 17 gives linkTapped('i_17.dat', 'item'); with its closing semicolon, so a caller can
    // append "return false;" directly.
    return QStringLiteral("linkTapped('i_") + HTMLText::scriptString(itemId) +
           QStringLiteral(".dat', 'item');");
}

QString mobLink(const QString &mobId)
{
    // Differs from itemLink in the file prefix and the kind: mob 12 gives linkTapped('m_12.dat',
    // 'mob');
    return QStringLiteral("linkTapped('m_") + HTMLText::scriptString(mobId) +
           QStringLiteral(".dat', 'mob');");
}

QString imageAddress(const QString &path)
{
    return path.isEmpty() ? QString(QLatin1String(""))
                          : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString languageBundleFolder()
{
    return FileSystemHelper::dataFilePathInBundleForName(FileSystemHelper::getBundleName());
}

// A file of the language data bundle only, by its full name; null when the bundle lacks it.
QString fileInBundle(const QString &bundle, const QString &name)
{
    // Names are made from ids and picture names in data files. Something like ../x would resolve
    // outside the bundle folder, so a slash or a leading dot is refused.
    if (bundle.isNull() || name.isEmpty() || name.contains(u'/') || name.startsWith(u'.'))
        return QString();
    const QString path = bundle + u'/' + name;
    return QFileInfo::exists(path) ? path : QString();
}

QVariantMap readJSONFile(const QString &path)
{
    // A missing file, one that can't be opened and JSON whose top level is no object give an empty
    // map alike, so callers test the content and not the read.
    if (path.isNull())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return JSONReader::parse(file.readAll()).toMap();
}

QVariantList readList(const QString &path, const QString &keyPath)
{
    if (path.isNull())
        return {};
    return KeyPath::array(readJSONFile(path), keyPath);
}

QString text(const QVariantMap &map, const QString &path)
{
    return KeyPath::text(map, path);
}

// Counts above ten, and values that are no number, show as one picture and the count.
bool useCountForm(float value)
{
    // NaN > 10 is false, so NaN needs its own test to reach the count form. Exactly 10 still shows
    // ten pictures; 10.5 shows the count.
    return std::isnan(value) || value > 10.0f;
}

// Armour has no count form; a value this high is no real rating, and the page must still build.
constexpr int MaxArmourPictures = 30;

QString countForm(const QString &picture, const QString &className, float value)
{
    // The call with several arguments fills the three places in one pass. Chained calls would take
    // the %20 of an encoded picture address for a place marker. One decimal is shown, so 20 reads
    // x20.0.
    return QStringLiteral("&nbsp;<img src='%1' class='%2' /> x%3&nbsp;")
        .arg(picture, className, QString::number(double(value), 'f', 1));
}

} // namespace

// The node key names the top-level member that holds the page's own fields; an empty key falls
// back to Item.
ItemPageBuilder::ItemPageBuilder(const QVariantMap &itemDictionary, const QString &nodeKey)
    : m_itemDictionary(itemDictionary), m_nodeKey(nodeKey.isEmpty() ? Item : nodeKey)
{
    m_recipeDictionary = KeyPath::dictionary(m_itemDictionary, QStringLiteral("RelatedRecipe/Recipe"));
    m_otherRecipes = KeyPath::array(m_itemDictionary, QStringLiteral("OtherRecipes"));
    m_recipeItemsDictionary = KeyPath::dictionary(m_itemDictionary, QStringLiteral("Items"));
    if (text(m_recipeDictionary, QStringLiteral("uses_brewing")) == u"1") {
        m_totalRecipes = 1;
        // The main recipe is already counted, so two further brewing recipes give 3. The main one
        // needs the exact text "1", while the others go through readsAsTrue, where "yes" counts as
        // well. createBrewingDiv adds its folding headers from a total of 2 on.
        for (const QVariant &entry : std::as_const(m_otherRecipes))
            if (readsAsTrue(text(entry.toMap(), QStringLiteral("Recipe/uses_brewing"))))
                ++m_totalRecipes;
    }
}

HTMLPagePtr ItemPageBuilder::createWebContent()
{
    // Both flags need the exact text "1". A record without a recipe leaves both false and so takes
    // the branch without brewing.
    const bool furnace = text(m_recipeDictionary, QStringLiteral("uses_furnace")) == u"1";
    const bool brewing = text(m_recipeDictionary, QStringLiteral("uses_brewing")) == u"1";

    auto page = HTMLPage::create();
    page->addCSSFile(QStringLiteral("Crafting.css"));
    page->addJavaScriptFile(QStringLiteral("jquery-min.js"));
    page->addJavaScriptFile(QStringLiteral("webui.js"));

    auto crafting = HTMLDiv::create();
    // With brewing, createBrewingDiv gives every recipe block its own round container; the class
    // on the outer div as well would nest the boxes.
    if (!brewing)
        crafting->setClassName(RoundContainer);
    crafting->setID(QStringLiteral("CraftingDiv"));
    page->addDiv(crafting);

    if (!brewing) {
        if (!m_recipeDictionary.isEmpty()) {
            crafting->addControl(createCraftingTable());
            crafting->addControl(createArrowImageDiv());
        }
        crafting->addControl(createCreatedDiv());
        if (furnace)
            crafting->addControl(createUsesFurnaceDiv());
        page->addDiv(createItemsDiv());
    } else {
        // The main recipe has index 0 and the others count from 1. The index becomes part of
        // element ids that the folding script uses, so no two blocks may share one.
        crafting->addControl(createBrewingDiv(m_recipeDictionary, true, 0));
        for (qsizetype i = 0; i < m_otherRecipes.size(); ++i)
            crafting->addControl(createBrewingDiv(m_otherRecipes.at(i).toMap(), false, int(i) + 1));
    }

    page->addDiv(createSummaryDiv());
    page->addDiv(createDescriptionDiv());
    page->addDiv(createDropsDiv());
    // The reverse files are named by item id. A mob's id would open the list of whichever item has
    // the same number.
    if (m_nodeKey == Item)
        page->addDiv(createReverseDiv());
    return page;
}

QString ItemPageBuilder::nodePath(const QString &field) const
{
    // With the node key Mob, the field "name" is read at Mob/name.
    return m_nodeKey + u'/' + field;
}

QString ItemPageBuilder::field(const QString &name) const
{
    return text(m_itemDictionary, nodePath(name));
}

QString ItemPageBuilder::localPathForImage(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("");
    // This uses the general data-file lookup, whereas bundleFile searches the language bundle
    // alone.
    return imageAddress(FileSystemHelper::dataFilePathInBundleForName(name));
}

QString ItemPageBuilder::pictureAddress(const QString &name) const
{
    // The kept address is already escaped, so callers put it between quotes as it is; escaping it
    // again would garble an ampersand. The result for a picture that isn't found is kept too,
    // which spares a new search on each use.
    auto it = m_pictureAddresses.constFind(name);
    if (it == m_pictureAddresses.constEnd())
        it = m_pictureAddresses.insert(name, HTMLText::escape(localPathForImage(name)));
    return *it;
}

QString ItemPageBuilder::bundleFile(const QString &name) const
{
    // An unset optional means not looked up yet, while a null folder inside it means looked up and
    // absent. The second case is kept as well, so a missing bundle is searched for once per
    // builder.
    if (!m_bundleFolder)
        m_bundleFolder = languageBundleFolder();
    return fileInBundle(*m_bundleFolder, name);
}

QString ItemPageBuilder::bundlePictureAddress(const QString &name) const
{
    // This cache is separate from m_pictureAddresses because the same name can lead to a different
    // file here: bundleFile doesn't look beyond the language bundle.
    auto it = m_bundlePictureAddresses.constFind(name);
    if (it == m_bundlePictureAddresses.constEnd())
        it = m_bundlePictureAddresses.insert(name, HTMLText::escape(imageAddress(bundleFile(name))));
    return *it;
}

QString ItemPageBuilder::slotPicture(const QString &slotId) const
{
    // The ingredient table is keyed by item id, so the picture of slot id 17 is read at 17/img.
    return text(m_recipeItemsDictionary, slotId + QStringLiteral("/img"));
}

QString ItemPageBuilder::slotName(const QString &slotId) const
{
    return text(m_recipeItemsDictionary, slotId + QStringLiteral("/name"));
}

HTMLObjectPtr ItemPageBuilder::createCraftingGridCell(int cellIndex, const QString &slotId) const
{
    auto cell = HTMLTableRowCell::create();
    // Cells count row by row from 0, so the corners of the 3 by 3 grid are 0, 2, 6 and 8. The
    // other five cells get no class.
    switch (cellIndex) {
    case 0:
        cell->setClassName(QStringLiteral("tl"));
        break;
    case 2:
        cell->setClassName(QStringLiteral("tr"));
        break;
    case 6:
        cell->setClassName(QStringLiteral("bl"));
        break;
    case 8:
        cell->setClassName(QStringLiteral("br"));
        break;
    default:
        break;
    }
    // A null id marks a cell that is meant to stay empty, as in the furnace layout. An id without
    // a picture name ends the same way: the cell is still returned, since the row needs it to keep
    // its columns.
    if (slotId.isNull())
        return cell;
    const QString picture = slotPicture(slotId);
    if (!picture.isEmpty())
        cell->addControl(HTMLLiteral::create(QStringLiteral("<img src='") + pictureAddress((picture)) +
                                             QStringLiteral("' onClick=\"") + itemLink(slotId) +
                                             QStringLiteral("\" />")));
    return cell;
}

HTMLObjectPtr ItemPageBuilder::createCraftingTable() const
{
    // createWebContent adds the result without a test, so a bare HTMLObject takes the table's
    // place when the recipe or the ingredient table is empty.
    if (m_recipeDictionary.isEmpty() || m_recipeItemsDictionary.isEmpty())
        return std::make_shared<HTMLObject>();
    const bool furnace = text(m_recipeDictionary, QStringLiteral("uses_furnace")) == u"1";
    // Read as a number here, so a value other than "1" can also select the furnaceDiv class. The
    // layout of the cells below depends on the furnace flag alone.
    const bool brewingNumber = KeyPath::number(m_recipeDictionary, QStringLiteral("uses_brewing")) != 0.0;
    auto table = HTMLTable::create();
    table->setClassName(furnace || brewingNumber ? QStringLiteral("furnaceDiv")
                                                 : QStringLiteral("craftTable"));

    const QString smelted = text(m_recipeDictionary, QStringLiteral("slot_1"));
    for (int row = 0; row < 3; ++row) {
        auto tableRow = HTMLTableRow::create();
        for (int column = 0; column < 3; ++column) {
            const int cell = row * 3 + column;
            if (!furnace) {
                // Slots count from 1: row 1, column 2 is cell 5 and shows slot_6. The static cast
                // relies on createCraftingGridCell returning an HTMLTableRowCell on both of its
                // paths; returning another type there would make this undefined behaviour.
                tableRow->addCell(std::static_pointer_cast<HTMLTableRowCell>(createCraftingGridCell(
                    cell, text(m_recipeDictionary, QStringLiteral("slot_%1").arg(cell + 1)))));
                continue;
            }
            // The furnace shows the smelted item above the fire and leaves its third row empty.
            if (row == 2)
                break;
            // Stays null except in cell 1, the middle of the top row, so createCraftingGridCell
            // leaves the other cells without a picture.
            QString slotId;
            if (cell == 1)
                slotId = smelted;
            tableRow->addCell(
                std::static_pointer_cast<HTMLTableRowCell>(createCraftingGridCell(cell, slotId)));
            // Cell 4 lies directly below the smelted item. The cell has just been added to the
            // row, so last() returns it; moved before addCell, this would hit the previous cell.
            if (cell == 4) {
                auto fire = tableRow->cells().last();
                fire->addControl(HTMLLiteral::create(
                    QStringLiteral("<img src='") + pictureAddress((QStringLiteral("fire.png"))) +
                    QStringLiteral("' onClick=\"") + itemLink(QStringLiteral("242")) +
                    QStringLiteral("\" />")));
            }
        }
        table->addRow(tableRow);
    }
    return table;
}

HTMLObjectPtr ItemPageBuilder::createArrowImageDiv() const
{
    auto arrow = HTMLDiv::create();
    arrow->setClassName(QStringLiteral("arrowImageDiv"));
    return arrow;
}

HTMLObjectPtr ItemPageBuilder::createCreatedDiv() const
{
    auto created = HTMLDiv::create();
    created->setClassName(isMob() ? QStringLiteral("createdMobImageDiv") : QStringLiteral("createdImageDiv"));
    // Without a recipe there is no grid beside the picture, so inline styles remove the float and
    // set automatic margins.
    if (m_recipeDictionary.isEmpty()) {
        created->addStyleKey(QStringLiteral("margin"), QStringLiteral("auto"));
        created->addStyleKey(QStringLiteral("float"), QStringLiteral("none"));
    }
    auto image = HTMLImage::create();
    image->setImageName(pictureAddress((field(QStringLiteral("image_file")))));
    created->addControl(image);

    const QString quantity = text(m_recipeDictionary, QStringLiteral("quantity_produces"));
    // The test is on text: "4" gets a badge, while "0", "1" and an absent quantity get none.
    if (!quantity.isEmpty() && quantity != u"0" && quantity != u"1") {
        auto badge = HTMLDiv::create();
        badge->setClassName(QStringLiteral("badge"));
        badge->setDivContents(HTMLText::escape(quantity));
        created->addControl(badge);
    }
    return created;
}

HTMLObjectPtr ItemPageBuilder::createUsesFurnaceDiv() const
{
    auto uses = HTMLDiv::create();
    uses->setClassName(QStringLiteral("usesFurnaceDiv"));
    // The id 242 also stands behind the fire picture in createCraftingTable, so a change has to
    // reach both places. Returning false stops the browser from following the inner # link, which
    // would jump to the top of the page.
    uses->setDivContents(
        escapedTranslation("Uses") +
        QStringLiteral(" <span onClick=\"linkTapped('i_242.dat', 'item'); return false;\"><a "
                       "href='#'>") +
        escapedTranslation("Furnace") + QStringLiteral("</a></span>"));
    return uses;
}

HTMLObjectPtr ItemPageBuilder::createBrewingDiv(const QVariantMap &recipe, bool isMainRecipe,
                                                int recipeIndex) const
{
    // The main recipe holds its slots directly, while an entry of OtherRecipes holds them one
    // level down under Recipe. The prefix lets the same reads serve both.
    const QString prefix = isMainRecipe ? QString() : QStringLiteral("Recipe/");
    const QString ingredient = text(recipe, prefix + QStringLiteral("slot_1"));
    const QString base = text(recipe, prefix + QStringLiteral("slot_2"));
    const QString index = QString::number(recipeIndex);

    auto block = HTMLDiv::create();
    block->setClassName(RoundContainer);
    // A single brewing method has nothing to fold, so it gets neither this header nor the
    // brewingRoundContainer class below.
    if (m_totalRecipes >= 2) {
        auto header = HTMLDiv::create();
        header->setClassName(QStringLiteral("expandContainer"));
        // The script receives the element id of the area and the bare index. Index 1 gives
        // expandRecipe('recipe_route_1', '1'); under a title ending in #2. The id set on the area
        // below has to keep this form, or the header would refer to an element that doesn't exist.
        header->addPropertyName(QStringLiteral("onClick"),
                                QStringLiteral("expandRecipe('recipe_route_%1', '%1');").arg(index));
        header->setDivContents(QStringLiteral("<div class='expandContainer_action' id='show_brew_%1'>%2</div>"
                                              "<p>%3 #%4</p>")
                                   .arg(index, escapedTranslation("Show"),
                                        escapedTranslation("Brewing Method"),
                                        QString::number(recipeIndex + 1)));
        block->addControl(header);
    }

    auto area = HTMLDiv::create();
    area->setID(QStringLiteral("recipe_route_") + index);
    if (m_totalRecipes >= 2)
        area->setClassName(QStringLiteral("brewingRoundContainer"));
    block->addControl(area);

    auto stand = HTMLTable::create();
    auto standRow = HTMLTableRow::create();
    stand->addRow(standRow);

    auto slotsCell = HTMLTableRowCell::create();
    auto slotsHolder = HTMLDiv::create();
    auto slotTable = HTMLTable::create();
    slotTable->setClassName(QStringLiteral("brewingTable"));
    const auto slotCell = [this](const QString &slotId, const QString &className) {
        auto cell = HTMLTableRowCell::create();
        cell->setCellValue(QStringLiteral("<img src='") + pictureAddress((slotPicture(slotId))) +
                           QStringLiteral("' onClick=\"") + itemLink(slotId) +
                           QStringLiteral("\" alt='' class='") + className + QStringLiteral("'/>"));
        return cell;
    };
    auto plus = HTMLTableRowCell::create();
    plus->setClassName(QStringLiteral("brew_2"));
    // A relative address, which the web view resolves against the base address of the page; the
    // slot pictures beside it carry full file addresses.
    plus->setCellValue(QStringLiteral("<img src='BrewPlus@2x.png' alt=''/>"));
    // Each cell gets a row of its own, so the order of this list is the order from top to bottom:
    // ingredient, plus sign, base.
    for (const HTMLTableRowCellPtr &cell :
         {slotCell(ingredient, QStringLiteral("brew_1")), plus, slotCell(base, QStringLiteral("brew_3"))}) {
        auto row = HTMLTableRow::create();
        row->addCell(cell);
        slotTable->addRow(row);
    }
    slotsHolder->addControl(slotTable);
    slotsCell->addControl(slotsHolder);
    standRow->addCell(slotsCell);

    auto bubblesCell = HTMLTableRowCell::create();
    bubblesCell->setClassName(QStringLiteral("bubbles_cell"));
    auto bubbles = HTMLImage::create();
    bubbles->setClassName(QStringLiteral("bubbles"));
    bubbles->setImageName(QStringLiteral("Bubbles@2x.gif"));
    bubblesCell->addControl(bubbles);
    standRow->addCell(bubblesCell);

    auto resultCell = HTMLTableRowCell::create();
    resultCell->addControl(createCreatedDiv());
    standRow->addCell(resultCell);
    area->addControl(stand);

    auto uses = HTMLDiv::create();
    uses->setClassName(QStringLiteral("usesFurnaceDiv"));
    uses->addStyleKey(QStringLiteral("margin-bottom"), QStringLiteral("18px !important"));
    uses->setDivContents(
        escapedTranslation("Uses") +
        QStringLiteral(" <span onClick=\"linkTapped('i_375.dat', 'item'); return false;\"><a "
                       "href='#'>") +
        escapedTranslation("Brewing Stand") + QStringLiteral("</a></span>"));
    area->addControl(uses);

    // The block is a round container already, so the ingredient list is built without one.
    area->addControl(createItemsDivWithContainer(false, {{QStringLiteral("is_potion"), true},
                                                         {QStringLiteral("is_main_recipe"), isMainRecipe},
                                                         {QStringLiteral("recipe"), recipe}}));
    return block;
}

HTMLObjectPtr ItemPageBuilder::createItemsDiv() const
{
    return createItemsDivWithContainer(
        true, {{QStringLiteral("recipe"), m_recipeDictionary}, {QStringLiteral("is_main_recipe"), true}});
}

// The options hold "recipe", the map to read slots from; "is_main_recipe", which says whether the
// slots lie directly in it; and "is_potion", which picks two labelled slots in place of the tally.
// An absent flag reads as false, so a caller that leaves out is_main_recipe gets its slots looked
// up under Recipe.
HTMLObjectPtr ItemPageBuilder::createItemsDivWithContainer(bool container, const QVariantMap &options) const
{
    auto items = HTMLDiv::create();
    // Returning before the class and the heading are set keeps an empty rounded box off the page.
    if (m_recipeItemsDictionary.isEmpty())
        return items;
    if (container)
        items->setClassName(RoundContainer);
    items->addControl(HTMLLiteral::create(heading("Ingredients")));

    const QVariantMap recipe = options.value(QStringLiteral("recipe")).toMap();
    const bool isPotion = options.value(QStringLiteral("is_potion")).toBool();
    const QString prefix =
        options.value(QStringLiteral("is_main_recipe")).toBool() ? QString() : QStringLiteral("Recipe/");

    QString list = QStringLiteral("<ul>");
    if (isPotion) {
        const char *const labels[] = {"Item", "Base"};
        // A brewing recipe has two slots with fixed roles, so both get a line, even when they hold
        // the same item.
        for (int slot = 1; slot <= 2; ++slot) {
            const QString slotId = text(recipe, prefix + QStringLiteral("slot_%1").arg(slot));
            list += QStringLiteral("<li>") + QLatin1String(labels[slot - 1]) +
                    QStringLiteral(": <div href='#' onClick=\"") + itemLink(slotId) +
                    QStringLiteral(" return false;\" class='brewing_ingredient'><a href='#'>") +
                    HTMLText::escape(slotName(slotId)) + QStringLiteral("</a></div></li>");
        }
    } else {
        // One entry per ingredient name, in the order of its first slot, linking to its last slot.
        struct Tally
        {
            QString name;
            int count = 0;
            QString slotId;
        };
        QList<Tally> tallies;
        // With Wood, Stick and Wood in slots 1 to 3, the list reads 2 x Wood and 1 x Stick, and
        // the Wood line links to the id in slot 3.
        for (int slot = 1; slot <= 9; ++slot) {
            const QString slotId = text(recipe, prefix + QStringLiteral("slot_%1").arg(slot));
            const QString name = slotName(slotId);
            // An unused slot and an id that the ingredient table lacks both come out without a
            // name and are not counted.
            if (name.isEmpty())
                continue;
            // Matching goes by name and not by id, so variants that share a name are added up in
            // one line. With at most nine entries a linear search is enough, and a list keeps the
            // order of first appearance, which a map sorted by name would lose.
            auto it = std::find_if(tallies.begin(), tallies.end(),
                                   [&name](const Tally &t) { return t.name == name; });
            // Inserting can move the list's storage, so the returned iterator replaces the old
            // one. The count starts at 0 because the increment below also runs for a new entry.
            if (it == tallies.end())
                it = tallies.insert(tallies.end(), Tally{name, 0, {}});
            ++it->count;
            it->slotId = slotId;
        }
        for (const Tally &tally : std::as_const(tallies))
            list += QStringLiteral("<li>") + QString::number(tally.count) +
                    QStringLiteral(" x <span href='#' onClick=\"") + itemLink(tally.slotId) +
                    QStringLiteral(" return false;\"><a href='#'>") + HTMLText::escape(tally.name) +
                    QStringLiteral("</a></span></li>");
    }
    list += QStringLiteral("</ul>");
    items->addControl(HTMLLiteral::create(list));
    return items;
}

HTMLObjectPtr ItemPageBuilder::createSummaryDiv() const
{
    auto summary = HTMLDiv::create();
    summary->setClassName(RoundContainer);
    summary->addControl(HTMLLiteral::create(heading("Summary")));

    // NonZero hides the text "0" as well as an empty value, while NonEmpty hides the empty value
    // alone. An armor rating of "0" therefore keeps its line, though without pictures. The test
    // compares text, so "0.0" is not taken for zero.
    enum class Shown { NonZero, NonEmpty };
    enum class Value { Hearts, Armour, Food, DataValue, Text };
    struct Line
    {
        const char *label;
        const char *field;
        Shown shown;
        Value value;
    };
    // The order here is the order on the page. The label is the English text handed to the
    // translation, so rewording it also changes what is looked up there.
    static const Line lines[] = {
        {"Health", "health_value", Shown::NonZero, Value::Hearts},
        {"Damage Easy", "damage_easy", Shown::NonZero, Value::Hearts},
        {"Damage Medium", "damage_medium", Shown::NonZero, Value::Hearts},
        {"Damage Hard", "damage_hard", Shown::NonZero, Value::Hearts},
        {"Armor Rating", "armor_rating", Shown::NonEmpty, Value::Armour},
        {"Attack Strength", "attack_strength", Shown::NonZero, Value::Hearts},
        {"Healing Value", "healing_value", Shown::NonZero, Value::Food},
        {"Data Value", "data_value", Shown::NonEmpty, Value::DataValue},
        {"Durability", "durability_amount", Shown::NonEmpty, Value::Text},
        {"Number of Uses", "number_of_uses", Shown::NonEmpty, Value::Text},
        {"Stackable Max", "stackable_max", Shown::NonZero, Value::Text},
        {"Full Name", "name", Shown::NonEmpty, Value::Text},
    };

    bool shownAny = false;
    for (const Line &line : lines) {
        QString raw = field(QLatin1String(line.field));
        // Formatting comes before the empty test, so a data value that is formatted to empty text
        // loses its line as well.
        if (line.value == Value::DataValue)
            raw = Edition::formatDataValue(raw);
        if (raw.isEmpty() || (line.shown == Shown::NonZero && raw == u"0"))
            continue;
        QString value;
        switch (line.value) {
        case Value::Hearts:
            value = produceHeartString(leadingFloat(raw));
            break;
        case Value::Food:
            value = produceHeartString(leadingFloat(raw), QStringLiteral("Foodpoint.png"));
            break;
        case Value::Armour:
            value = produceArmourString(leadingFloat(raw));
            break;
        case Value::DataValue:
        case Value::Text:
            value = HTMLText::escape(raw);
            break;
        }
        summary->addControl(HTMLLiteral::create(QStringLiteral("<strong>") + escapedTranslation(line.label) +
                                                QStringLiteral(":</strong> ") + value +
                                                QStringLiteral("<br/>")));
        shownAny = true;
    }

    const QString wiki = field(QStringLiteral("wiki_entry_url"));
    if (!wiki.isEmpty()) {
        // A wiki address is reason enough to show the section, so this branch returns the summary
        // whatever shownAny says. The handler passes on the result of linkTapped, which leaves it
        // to the script whether the browser follows the # link.
        summary->addControl(
            HTMLLiteral::create(QStringLiteral("<strong>") + escapedTranslation("Wiki Link") +
                                QStringLiteral(":</strong> <span><a href='#' onClick=\"return linkTapped('") +
                                HTMLText::scriptString(wiki) + QStringLiteral("', 'wiki');\">") +
                                escapedTranslation("Click here") + QStringLiteral("</a></span><br/>")));
        return summary;
    }
    // The summary has held its heading from the start. When no line followed, a fresh div replaces
    // it so that no bare heading remains.
    return shownAny ? summary : HTMLDiv::create();
}

QString ItemPageBuilder::produceHeartString(float value, const QString &graphic) const
{
    const QString picture = pictureAddress((graphic));
    if (useCountForm(value))
        return countForm(picture, QStringLiteral("heart"), value);
    // At most ten: a higher total took the count form.
    const int whole = wholePictures(value, 10);
    // A half picture needs a fraction of exactly 0.5: 3.5 gives three whole pictures and a half,
    // 3.7 gives three. The exact comparison works because binary floating point represents such
    // halves without rounding.
    const float fraction = value - std::floor(value);
    QString hearts;
    for (int i = 0; i < whole; ++i)
        hearts += QStringLiteral("<img src='") + picture + QStringLiteral("' class='heart' />&nbsp;");
    // The half picture is found by its name: Foodpoint.png pairs with HalfFoodpoint.png, so a new
    // graphic needs a file named that way.
    if (fraction == 0.5f)
        hearts += QStringLiteral("<img src='") + pictureAddress(QStringLiteral("Half") + graphic) +
                  QStringLiteral("' class='heart' />&nbsp;");
    return hearts;
}

int ItemPageBuilder::wholePictures(float value, int bound)
{
    const float whole = std::floor(value);
    // The bound is applied before the cast, because converting a float beyond the range of int is
    // undefined, and produceArmourString can pass infinity. NaN, negative values and values below
    // 1 fail the test and give 0. With a bound of 30, 7.9 gives 7 and 1000 gives 30.
    return whole >= 1.0f ? int(std::min(whole, float(bound))) : 0;
}

QString ItemPageBuilder::produceArmourString(float value) const
{
    const QString picture = pictureAddress((QStringLiteral("Armour.png")));
    const int whole = wholePictures(value, MaxArmourPictures);
    // For infinity this is infinity minus infinity, which is NaN and not equal to 0.5, so no half
    // picture follows.
    const float fraction = value - std::floor(value);
    QString armour;
    for (int i = 0; i < whole; ++i)
        armour += QStringLiteral("<img src='") + picture + QStringLiteral("' class='armour' />&nbsp;");
    if (fraction == 0.5f)
        armour += QStringLiteral("<img src='") + pictureAddress((QStringLiteral("HalfArmour.png"))) +
                  QStringLiteral("'  class='armour' />&nbsp;");
    return armour;
}

HTMLObjectPtr ItemPageBuilder::createDescriptionDiv() const
{
    auto description = HTMLDiv::create();
    description->setClassName(RoundContainer);
    description->addControl(HTMLLiteral::create(heading("Description")));
    // This field may bring markup of its own, so it is sanitized and not escaped like the other
    // texts. Newlines are replaced afterwards, so the breaks added here don't pass through the
    // sanitizer.
    QString body = HTMLText::sanitizeMarkup(field(QStringLiteral("full_description")));
    description->addControl(HTMLLiteral::create(body.replace(u'\n', QStringLiteral("<br/>"))));
    return description;
}

HTMLObjectPtr ItemPageBuilder::createDropsDiv() const
{
    // The two kinds of page read the drops from opposite ends: an item page lists the mobs that
    // drop it, while a mob page continues here and lists the items it drops.
    if (!isMob())
        return createMobDropsDiv();

    const QString mobId = field(QStringLiteral("id"));
    // Without this test an empty id would ask for a file named drop_mob_.dat.
    const QVariantList drops = mobId.isEmpty()
                                   ? QVariantList()
                                   : readList(bundleFile(QStringLiteral("drop_mob_%1.dat").arg(mobId)),
                                              QStringLiteral("data/itemsmobs"));
    if (drops.isEmpty())
        return HTMLDiv::create();
    QList<HTMLObjectPtr> entries;
    for (qsizetype i = 0; i < drops.size(); ++i) {
        const QVariantMap drop = drops.at(i).toMap();
        const QString itemId = text(drop, QStringLiteral("ItemsMob/item_id"));
        // The title and picture of the entry are taken from the item's own file, which is read
        // anew for every drop. A drop whose item can't be read is left out.
        const QVariantMap item = itemWithItemId(itemId);
        if (item.isEmpty())
            continue;
        // The pointer to the local drop is good for this call only; createListEntry reads it at
        // once and keeps nothing of it.
        entries.append(createListEntry(itemLink(itemId), text(item, QStringLiteral("name")),
                                       text(item, QStringLiteral("image_file")), &drop,
                                       i == drops.size() - 1));
    }
    return createEntryList(heading("Drops"), entries);
}

HTMLObjectPtr ItemPageBuilder::createMobDropsDiv() const
{
    const QString name = QStringLiteral("drop_item_%1.dat").arg(field(QStringLiteral("id")));
    QVariantList drops;
    if (const QString path = bundleFile(name); !path.isNull()) {
        drops = readList(path, QStringLiteral("data/itemsmobs"));
    } else {
        // The general lookup serves the log line alone: a file found there is reported but not
        // read, and the section stays empty.
        const QString general = FileSystemHelper::dataFilePathInBundleForName(name);
        Log::write(QStringLiteral("ERROR - drop file missing (%1) DF: %2")
                       .arg(general.isNull() ? QStringLiteral("(null)") : general, name));
    }
    if (drops.isEmpty())
        return HTMLDiv::create();
    QList<HTMLObjectPtr> entries;
    for (qsizetype i = 0; i < drops.size(); ++i) {
        const QVariantMap drop = drops.at(i).toMap();
        // The drop record itself carries the mob's name and thumbnail, so no mob file is opened
        // here, unlike the item lookup in createDropsDiv.
        entries.append(createListEntry(mobLink(text(drop, QStringLiteral("ItemsMob/mob_id"))),
                                       text(drop, QStringLiteral("ItemsMob/_mob_name")),
                                       text(drop, QStringLiteral("ItemsMob/_mob_thumb_image_file")), &drop,
                                       i == drops.size() - 1));
    }
    return createEntryList(heading("Mobs which drop this..."), entries);
}

HTMLObjectPtr ItemPageBuilder::createReverseDiv() const
{
    const QString itemId = field(QStringLiteral("id"));
    const QVariantList reverse =
        itemId.isEmpty()
            ? QVariantList()
            : readList(bundleFile(QStringLiteral("i_r_%1.dat").arg(itemId)), QStringLiteral("data/reverse"));
    if (reverse.isEmpty())
        return HTMLDiv::create();
    QList<HTMLObjectPtr> entries;
    for (qsizetype i = 0; i < reverse.size(); ++i) {
        const QVariantMap entry = reverse.at(i).toMap();
        const QString id = text(entry, QStringLiteral("Item/id"));
        // An entry needs an id to link to. The text "(null)" is refused like an empty id, since
        // the link would name i_(null).dat.
        if (id.isEmpty() || id == u"(null)")
            continue;
        // There is no drop record for a recipe, and the null pointer makes createListEntry leave
        // out reason and quantity.
        entries.append(createListEntry(itemLink(id), text(entry, QStringLiteral("Item/name")),
                                       text(entry, QStringLiteral("Item/image_file")), nullptr,
                                       i == reverse.size() - 1));
    }
    return createEntryList(heading("Used in the following recipes..."), entries);
}

HTMLObjectPtr ItemPageBuilder::createEntryList(const QString &title,
                                               const QList<HTMLObjectPtr> &entries) const
{
    auto section = HTMLDiv::create();
    section->setClassName(RoundContainer);
    // The title goes in as markup, so it has to arrive escaped, as heading() delivers it.
    section->addControl(HTMLLiteral::create(title));
    auto container = HTMLDiv::create();
    container->setClassName(QStringLiteral("drop_items_container"));
    for (const HTMLObjectPtr &entry : entries)
        container->addControl(entry);
    section->addControl(container);
    return section;
}

HTMLObjectPtr ItemPageBuilder::createListEntry(const QString &link, const QString &name,
                                               const QString &picture, const QVariantMap *drop,
                                               bool isLast) const
{
    auto entry = HTMLDiv::create();
    entry->setClassName(QStringLiteral("drop_item"));
    entry->addPropertyName(QStringLiteral("onClick"), link);
    if (isLast)
        entry->addStyleKey(QStringLiteral("border-bottom"), QStringLiteral("0px none !important;"));

    // The thumbnail comes from the language bundle alone. When it isn't there the address is
    // empty, but the table cell stays, so the titles keep their column.
    QString contents =
        QStringLiteral("<table><tr><td><img src='") + bundlePictureAddress(picture) +
        QStringLiteral("' alt='' class='drop_item_image'/></td><td><div class='drop_item_title'>") +
        HTMLText::escape(name) + QStringLiteral("</div>");
    if (drop) {
        // A reason of "-1" gets no line.
        const QString reason = text(*drop, QStringLiteral("ItemsMob/reason"));
        if (reason != u"-1")
            contents += QStringLiteral("<div class='drop_item_reason'>") + HTMLText::escape(reason) +
                        QStringLiteral("</div>");
        const QString min = text(*drop, QStringLiteral("ItemsMob/min"));
        const QString max = text(*drop, QStringLiteral("ItemsMob/max"));
        // The quantity is hidden when both ends are "-1"; one such end is not enough. A min of 1
        // and a max of 3 read "Drops: 1 - 3", while 2 and 2 read "Drops: 2".
        if (!(min == u"-1" && max == u"-1"))
            contents += QStringLiteral("<div class='drop_item_qty'>") + escapedTranslation("Drops") +
                        QStringLiteral(": ") +
                        HTMLText::escape(min == max ? min : min + QStringLiteral(" - ") + max) +
                        QStringLiteral("</div>");
    }
    contents += QStringLiteral("</td></tr></table>");
    entry->setDivContents(contents);
    return entry;
}

QVariantMap ItemPageBuilder::itemWithItemId(const QString &itemId)
{
    // This works without an instance, so the bundle folder is looked up on each call and not taken
    // from the value that bundleFile keeps.
    const QString path = fileInBundle(languageBundleFolder(), QStringLiteral("i_%1.dat").arg(itemId));
    if (path.isNull())
        return {};
    return KeyPath::dictionary(readJSONFile(path), QStringLiteral("data/item/Item"));
}

float ItemPageBuilder::leadingFloat(const QString &text)
{
    // Takes the number at the start and ignores what follows: "3.5 hearts" gives 3.5, ".5" gives
    // 0.5 and "1e2x" gives 100. Text that starts with no number gives 0.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0f;
    const double value = match.captured(1).toDouble();
    // Converting a double beyond the range of float is undefined, so such values become infinity
    // by hand, with their sign kept. "1e39" ends as positive infinity, which produceHeartString
    // shows in its count form and wholePictures cuts to its bound.
    if (std::isinf(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return float(value);
}

bool ItemPageBuilder::readsAsTrue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i == text.size())
        return false;
    // The first letter decides alone, in either case: "yes", "True" and "t" are true, while "no"
    // goes on to the digit test and fails there.
    const QChar first = text.at(i);
    if (first == u'Y' || first == u'y' || first == u'T' || first == u't')
        return true;
    if (first == u'+' || first == u'-')
        ++i;
    // Leading zeros are skipped after at most one sign, and a digit from 1 to 9 must follow. "007"
    // and "-3" are true; "00" runs to the end and "0.5" stops at the point, so both are false.
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    return i < text.size() && text.at(i) >= u'1' && text.at(i) <= u'9';
}
