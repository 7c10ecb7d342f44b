/*
 * Builds the rows shared by several lists: dequeue supplies a laid-out cell, fill writes its
 * content, and displayTitle shortens a name.
 */
#include "reference/ReferenceCell.h"

#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/tables/TableView.h"

SCCell *ReferenceCell::dequeue(TableView *tableView, const QString &identifier)
{
    auto *cell = qobject_cast<SCCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new SCCell(TableViewCell::CellStyle::Default, identifier);
    cell->setCellType(4, QSizeF(320, 44));
    return cell;
}

QString ReferenceCell::displayTitle(const QString &name)
{
    // Works on a copy: "Potion of Haste" becomes "Haste", while "potion of Haste" stays as it is.
    return QString(name).remove(QStringLiteral("Potion of "), Qt::CaseSensitive);
}

void ReferenceCell::fill(SCCell *cell, const QString &title, const QString &pictureName, const QString &value)
{
    // Each part is set even when it is empty, since a reused cell still holds its former row.
    cell->titleLabel()->setText(title);
    cell->iconImageView()->setImage(UIImage_Helper::imageNamed(pictureName));
    cell->descLabel()->setText(value);
    cell->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.925));
}
