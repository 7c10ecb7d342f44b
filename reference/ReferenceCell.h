#pragma once

#include <QString>

class SCCell;
class TableView;

// The row of the Crafting tab, the item and creature lists and the creature types tab: an SCCell of
// type 4 at 320 x 44 with an icon, a title and a short value on the right.
class ReferenceCell final
{
public:
    ReferenceCell() = delete;

    // A pooled cell of that identifier or a new one, laid out as the row.
    static SCCell *dequeue(TableView *tableView, const QString &identifier);
    // The lists show potions without the words "Potion of ".
    static QString displayTitle(const QString &name);
    // Title, the named picture (none when missing) and the value text; the tinted row background.
    static void fill(SCCell *cell, const QString &title, const QString &pictureName, const QString &value);
};
