/*
 * Writes the declarations as one style attribute, appending to the caller's text.
 */
#include "kit/html/HTMLStyle.h"

QString HTMLStyle::serialiseStyle() const
{
    QString out;
    writeStyle(out);
    return out;
}

void HTMLStyle::writeStyle(QString &out) const
{
    // Without declarations not even an empty attribute is written.
    if (isEmpty())
        return;
    out += u"style=\"";
    for (const Entry &entry : collection()) {
        out += entry.first;
        out += u": ";
        out += entry.second;
        out += u"; ";
    }
    out += u'"';
}
