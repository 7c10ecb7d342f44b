/*
 * One choice of a select element: the title is kept here as element content, while the value is
 * stored among the base class's attributes.
 */
#pragma once

#include "kit/html/HTMLObject.h"

class HTMLSelectOption final : public HTMLObject
{
public:
    HTMLSelectOption();
    static std::shared_ptr<HTMLSelectOption> create() { return std::make_shared<HTMLSelectOption>(); }
    static std::shared_ptr<HTMLSelectOption> selectOptionWithTitle(const QString &title,
                                                                   const QString &value);

    // The visible option text.
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // With a null value no attribute is written, and browsers then submit the option's text
    // instead.
    void setValue(const QString &value) { addPropertyName(QStringLiteral("value"), value); }

    void writeTo(QString &out) const override;

private:
    QString m_title = QStringLiteral("");
};

using HTMLSelectOptionPtr = std::shared_ptr<HTMLSelectOption>;
