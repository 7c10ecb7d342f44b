/*
 * Reads values out of loosely typed property-list records: text and list both fetch through member
 * and then check the stored type, so a value of another kind reads as empty instead of being
 * converted.
 */
#include "reference/earlier/EarlierPlist.h"

#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"

#include <QVariantMap>

QVariant EarlierPlist::member(const QVariant &record, const char *key)
{
    return record.typeId() == QMetaType::QVariantMap ? record.toMap().value(QLatin1String(key)) : QVariant();
}

QString EarlierPlist::text(const QVariant &record, const char *key)
{
    const QVariant value = member(record, key);
    // On its own, toString would turn the number 5 into "5"; the type check makes such an entry
    // read as empty text.
    return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("");
}

QVariantList EarlierPlist::list(const QVariant &record, const char *key)
{
    const QVariant value = member(record, key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

TableViewCell *EarlierPlist::defaultCell(TableView *tableView, const QString &text)
{
    const QString identifier = QStringLiteral("Cell");
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Default, identifier);
    cell->textLabel()->setText(text);
    // A reused cell may still carry the picture of its earlier row, so the picture is cleared
    // here.
    cell->imageView()->setImage(QImage());
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}
