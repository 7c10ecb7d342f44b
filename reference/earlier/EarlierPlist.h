#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class TableView;
class TableViewCell;

// Reading the records of the earlier property-list screens, where any value may be of the wrong
// kind, and their plain rows.
class EarlierPlist final
{
public:
    EarlierPlist() = delete;

    // The record's value under the key; null when the record is no map or has no such key.
    static QVariant member(const QVariant &record, const char *key);
    static bool has(const QVariant &record, const char *key) { return member(record, key).isValid(); }
    // The record's text under the key; the empty text when the record is no map or the value no text.
    static QString text(const QVariant &record, const char *key);
    // The record's list under the key; empty when the record is no map or the value no list.
    static QVariantList list(const QVariant &record, const char *key);
    // A dequeued (or new) default-style "Cell" with the text and a disclosure indicator.
    static TableViewCell *defaultCell(TableView *tableView, const QString &text);
};
