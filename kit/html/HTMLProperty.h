#pragma once

#include "kit/html/HTMLCollection.h"

// The attributes of one element.
class HTMLProperty final : public HTMLCollection
{
public:
    // A null value leaves the attribute absent.
    void addPropertyName(const QString &name, const QString &value) { store(name, value); }
    void removePropertyName(const QString &name) { remove(name); }

    // ' name="value" ' per attribute, nothing between them; the empty text when there are none.
    QString serialiseProperty() const;
    void writeProperty(QString &out) const;
};
