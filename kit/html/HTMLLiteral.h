#pragma once

#include "kit/html/HTMLObject.h"

// Raw markup on a line of its own; the element's id, class, style and attributes are never written.
class HTMLLiteral final : public HTMLObject
{
public:
    HTMLLiteral();
    static std::shared_ptr<HTMLLiteral> create() { return std::make_shared<HTMLLiteral>(); }
    static std::shared_ptr<HTMLLiteral> create(const QString &contents);

    const QString &contents() const { return m_contents; }
    void setContents(const QString &contents) { m_contents = contents; }

    void writeTo(QString &out) const override;

private:
    QString m_contents = QStringLiteral("");
};
