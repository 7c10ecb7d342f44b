#pragma once

#include "kit/html/HTMLCollection.h"

// The inline CSS declarations of one element.
class HTMLStyle final : public HTMLCollection
{
public:
    // A null value removes the declaration.
    void addStyleKey(const QString &key, const QString &value) { store(key, value); }
    void removeStyleKey(const QString &key) { remove(key); }

    // style="key: value; key: value; " or the empty text when there are no declarations.
    QString serialiseStyle() const;
    void writeStyle(QString &out) const;
};
