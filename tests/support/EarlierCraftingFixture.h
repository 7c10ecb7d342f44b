/*
 * Builds a small crafting data set and writes it as four property lists and three pictures. The
 * crafting tree names each item by its "Graphic" key, and the other lists are looked up by that
 * key: "lamp" leads to 57 in Graphic.plist and so to 57.png, to a caption, and to a definition
 * with a name and a link. Gaps and malformed values are mixed in on purpose, so changing an entry
 * can change what a test covers.
 */
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QVariantList>
#include <QVariantMap>

// The four files of the earlier crafting browser, small and of our own, in a test's documents folder.
namespace EarlierCraftingFixture {

// Ingredients are one comma-separated text with "0" for an empty place, and the quantity is text
// too, "1" unless given.
inline QVariantMap recipe(const QString &name, const QString &graphic, const QString &ingredients,
                          const QString &quantity = QStringLiteral("1"))
{
    return {
        {"Name", name}, {"Graphic", graphic}, {"Ingredients", ingredients}, {"QuantityProduced", quantity}};
}

// The top level has two usable categories, a plain string, and a group whose "Items" is text
// instead of a list. Lighting covers the shapes an entry can take: a plain recipe, a group with
// two variants, with a single one, with "Items", and with both lists at once.
inline QVariantList crafting()
{
    QVariantMap quern = recipe("Miller's Quern", "quern", "0,ember", "2");
    // The only recipe with this key; it is added here because recipe() does not set it.
    quern.insert("Smeltable", false);
    return {
        QVariantMap{
            {"Name", "Lighting"},
            {"Graphic", "cat_light"},
            {"Items",
             QVariantList{
                 recipe("Glow Lamp", "lamp", "glass,0,glass,0,ember,0,0,0,0"),
                 recipe("Lamp Post", "post", "rod,0,0,rod,0,0,rod,0,0", "4"),
                 QVariantMap{{"Name", "Lanterns"},
                             {"Graphic", "lantern"},
                             {"Description", "Two kinds"},
                             {"Variants", QVariantList{recipe("Red Lantern", "red_lantern", "ember,glass"),
                                                       recipe("Blue Lantern", "blue_lantern", "glass")}}},
                 QVariantMap{{"Name", "Sconces"},
                             {"Graphic", "sconce"},
                             {"Description", ""},
                             {"Variants", QVariantList{recipe("Wall Sconce", "wall_sconce", "rod")}}},
                 QVariantMap{{"Name", "Shelves"},
                             {"Graphic", "shelf"},
                             {"Items", QVariantList{recipe("Lamp Shelf", "lamp_shelf", "rod")}}},
                 QVariantMap{{"Name", "Both Lists"},
                             {"Graphic", "both"},
                             {"Items", QVariantList{recipe("Only Item", "only_item", "rod")}},
                             {"Variants", QVariantList{recipe("First Variant", "variant_1", "rod"),
                                                       recipe("Second Variant", "variant_2", "glass")}}},
                 recipe("Gear 7", "gear", "rod,rod"),
             }}},
        "not a record",
        QVariantMap{{"Name", "Smithing"},
                    {"Graphic", "cat_smith"},
                    {"Items", QVariantList{quern, "not a record", 5}}},
        QVariantMap{{"Name", "Odd Group"}, {"Items", "not a list"}},
    };
}

// Writes the files (and the pictures of "lamp" and "cat_light") and makes the lookups read them.
inline void write(const TestEnvironment &environment, const QVariant &craftingFile = crafting())
{
    const QString documents = environment.documents() + "/";
    // An invalid QVariant leaves Crafting.plist unwritten while the other files are still made,
    // which lets a test run without it.
    if (craftingFile.isValid())
        PropertyList::writeFile(craftingFile, documents + "Crafting.plist");
    // The values differ in kind: numbers, a text that merely starts with digits ("12abc"), a file
    // name with its extension and one without. "post", "rod" and "ember" have no entry, and 12, 7
    // and 31 have no picture written for them.
    PropertyList::writeFile(QVariantMap{{"lamp", 57},
                                        {"red_lantern", 12},
                                        {"blue_lantern", "12abc"},
                                        {"gear", 7},
                                        {"cat_light", "cat_light.png"},
                                        {"glass", "glass"},
                                        {"quern", 31}},
                            documents + "Graphic.plist");
    // The quern caption mixes harmless markup, a script, a javascript link and a web link, so that
    // a test can tell which parts survive. Items such as "gear" have no caption.
    PropertyList::writeFile(QVariantMap{{"lamp", "A <b>bright</b> lamp"},
                                        {"wall_sconce", "Hangs on walls"},
                                        {"red_lantern", "A red glow"},
                                        {"quern", "Grinds <i>grain</i><script>alert(1)</script>"
                                                  " <a href='javascript:alert(2)'>more</a>"
                                                  " <a href='http://wiki.stoneholm.example/Quern'>wiki</a>"}},
                            documents + "Captions.plist");
    // "Info" comes as a bare "#", a web address, a javascript link and a plain word, so one file
    // covers usable and unusable links.
    PropertyList::writeFile(
        QVariantList{
            QVariantMap{{"Graphic", "glass"}, {"Name", "Clear Glass"}, {"Info", "#"}},
            QVariantMap{{"Graphic", "ember"},
                        {"Name", "Ember Dust"},
                        {"Info", "http://wiki.stoneholm.example/Ember_Dust"}},
            QVariantMap{{"Graphic", "rod"}, {"Name", "Smith's Rod"}, {"Info", "javascript:alert(3)"}},
            QVariantMap{{"Graphic", "lamp"},
                        {"Name", "Glow Lamp"},
                        {"Info", "https://wiki.stoneholm.example/Glow_Lamp"}},
            QVariantMap{{"Graphic", "quern"}, {"Name", "Miller's Quern"}, {"Info", "Quern_Page"}}},
        documents + "Definitions.plist");
    // Named after the value in Graphic.plist, not after the key: "lamp" maps to 57, hence 57.png.
    TestEnvironment::writeFile(documents + "57.png", TestPictures::png(Qt::yellow, QSize(32, 32)));
    TestEnvironment::writeFile(documents + "cat_light.png", TestPictures::png(Qt::darkYellow, QSize(32, 32)));
    TestEnvironment::writeFile(documents + "glass.png", TestPictures::png(Qt::cyan, QSize(32, 32)));
    // Posted last, once every file is in place; sent earlier, it would let listeners read a
    // half-written set.
    NotificationCenter::defaultCenter().postNotification(QStringLiteral("RefreshData"));
}

} // namespace EarlierCraftingFixture
