#pragma once

#include "kit/html/HTMLPage.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Builds the HTML page of one item or creature record: the crafting grid, furnace or brewing
// stands, the ingredients, the summary, the description, the drops and the recipes that use the
// item. A pure function of the record and the data files, so pages can be built without a window.
//
// Every text that comes from a record is escaped for the place it lands in: markup text, a quoted
// attribute, or a script string. A description keeps only harmless formatting markup.
class ItemPageBuilder final
{
public:
    // An empty record builds no page. An empty node key means "Item".
    ItemPageBuilder(const QVariantMap &itemDictionary, const QString &nodeKey);

    const QVariantMap &itemDictionary() const { return m_itemDictionary; }
    const QString &nodeKey() const { return m_nodeKey; }
    bool isMob() const { return m_nodeKey == QLatin1String("Mob"); }

    // The whole page; an empty record gets the skeleton with empty sections. Also fills the recipe
    // fields below.
    HTMLPagePtr createWebContent();

    const QVariantMap &recipeDictionary() const { return m_recipeDictionary; }
    const QVariantMap &recipeItemsDictionary() const { return m_recipeItemsDictionary; }
    const QVariantList &otherRecipes() const { return m_otherRecipes; }
    // The number of brewing recipes of a brewed item; 0 on other pages.
    int totalRecipes() const { return m_totalRecipes; }

    // "<nodeKey>/<field>".
    QString nodePath(const QString &field) const;
    // A record text field by nodePath().
    QString field(const QString &field) const;
    // The file address of a picture found by the general data-file lookup, or the empty text.
    static QString localPathForImage(const QString &name);

    HTMLObjectPtr createCraftingTable() const;
    HTMLObjectPtr createArrowImageDiv() const;
    HTMLObjectPtr createCreatedDiv() const;
    HTMLObjectPtr createUsesFurnaceDiv() const;
    HTMLObjectPtr createItemsDiv() const;
    // Options: "recipe" (map), "is_potion" and "is_main_recipe" (bool).
    HTMLObjectPtr createItemsDivWithContainer(bool container, const QVariantMap &options) const;
    // For the main recipe the map is the recipe itself, for another one its "OtherRecipes" entry.
    HTMLObjectPtr createBrewingDiv(const QVariantMap &recipe, bool isMainRecipe, int recipeIndex) const;

    HTMLObjectPtr createSummaryDiv() const;
    HTMLObjectPtr createDescriptionDiv() const;
    HTMLObjectPtr createDropsDiv() const;
    HTMLObjectPtr createMobDropsDiv() const;
    HTMLObjectPtr createReverseDiv() const;

    // Rows of pictures for a value in hearts (or another graphic), halves included; values above
    // ten show one picture and the count.
    QString produceHeartString(float value, const QString &graphic = QStringLiteral("Heart.png")) const;
    QString produceArmourString(float value) const;

    // The item fields ("data/item/Item") of an item file of the language data bundle, or empty.
    static QVariantMap itemWithItemId(const QString &itemId);
    // A text read as a number from its start: leading blanks skipped, trailing text ignored, 0 when
    // it does not start with a number.
    static float leadingFloat(const QString &text);
    // Whether a text reads as true: a first letter Y or T, or a number whose first significant
    // digit is 1 to 9.
    static bool readsAsTrue(const QString &text);
    // How many whole pictures a heart or armour row shows for a value: none below 1 or for no
    // number, at most the bound, so that no value leaves the integers.
    static int wholePictures(float value, int bound);

private:
    // Lookups are remembered for one build: a page names the same pictures many times.
    QString pictureAddress(const QString &name) const;
    QString bundlePictureAddress(const QString &name) const;
    QString bundleFile(const QString &name) const;
    HTMLObjectPtr createCraftingGridCell(int cellIndex, const QString &slotId) const;
    QString slotPicture(const QString &slotId) const;
    QString slotName(const QString &slotId) const;
    HTMLObjectPtr createListEntry(const QString &link, const QString &name, const QString &picture,
                                  const QVariantMap *drop, bool isLast) const;
    HTMLObjectPtr createEntryList(const QString &heading, const QList<HTMLObjectPtr> &entries) const;

    QVariantMap m_itemDictionary;
    QString m_nodeKey;
    QVariantMap m_recipeDictionary;
    QVariantMap m_recipeItemsDictionary;
    QVariantList m_otherRecipes;
    int m_totalRecipes = 0;
    mutable QHash<QString, QString> m_pictureAddresses;
    mutable QHash<QString, QString> m_bundlePictureAddresses;
    mutable std::optional<QString> m_bundleFolder;
};
