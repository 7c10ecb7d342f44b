/*
 * Reads typed members from a parsed record and answers with an empty value when a key is absent or
 * holds another kind; it also parses a leading number and supplies a plain text cell for tables.
 */
#include "reference/EarlierPlist.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QVariantMap>

#include <QRegularExpression>

QVariant EarlierPlist::member(const QVariant &record, const char *key)
{
    return record.typeId() == QMetaType::QVariantMap ? record.toMap().value(QLatin1String(key)) : QVariant();
}

int EarlierPlist::leadingNumber(const QString &text)
{
    // An optional sign and the digits at the start count: "12 apples" gives 12, while "apples" and
    // a number too large for int give 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?\\d+"));
    return number.match(text).captured().trimmed().toInt();
}

QString EarlierPlist::text(const QVariant &record, const char *key)
{
    const QVariant value = member(record, key);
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
    // A reused cell may still carry the picture of its former row.
    cell->imageView()->setImage(QImage());
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}
