/*
 * Writes an element's attributes in the collection's order; serialiseProperty only wraps
 * writeProperty, which appends to the caller's text.
 */
#include "kit/html/HTMLProperty.h"

QString HTMLProperty::serialiseProperty() const
{
    QString out;
    writeProperty(out);
    return out;
}

void HTMLProperty::writeProperty(QString &out) const
{
    for (const Entry &entry : collection()) {
        out += u' ';
        out += entry.first;
        out += u"=\"";
        out += entry.second;
        out += u"\" ";
    }
}
