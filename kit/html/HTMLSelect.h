/*
 * A select element that shares ownership of its options and writes them between its own tags; the
 * name and other attributes live in the base class.
 */
#pragma once

#include "kit/html/HTMLSelectOption.h"

#include <QList>

class HTMLSelect final : public HTMLObject
{
public:
    HTMLSelect();
    static std::shared_ptr<HTMLSelect> create() { return std::make_shared<HTMLSelect>(); }

    const QList<HTMLSelectOptionPtr> &options() const { return m_options; }
    // Replaces the list.
    void setOptions(const QList<HTMLSelectOptionPtr> &options) { m_options = options; }
    // A null name leaves the attribute absent.
    void setName(const QString &name) { addPropertyName(QStringLiteral("name"), name); }
    void addSelectOption(const QString &title, const QString &value);
    // Appends every option of the list to the current ones.
    void setSelectOptions(const QList<HTMLSelectOptionPtr> &options);
    // Refuses null with a log line; a successful addition is logged too.
    void addOption(HTMLSelectOptionPtr option);

    void writeTo(QString &out) const override;

private:
    QList<HTMLSelectOptionPtr> m_options;
};
