#pragma once

#include "kit/html/HTMLContainer.h"

// A table cell ("td", or "th" as a header cell): its raw value, then its children.
class HTMLTableRowCell final : public HTMLContainer
{
public:
    HTMLTableRowCell();
    static std::shared_ptr<HTMLTableRowCell> create() { return std::make_shared<HTMLTableRowCell>(); }

    // Raw markup written before the children; null when unset.
    const QString &cellValue() const { return m_cellValue; }
    void setCellValue(const QString &value) { m_cellValue = value; }
    bool isHeaderRow() const { return m_isHeaderRow; }
    void setIsHeaderCell(bool isHeader);
    // The element's markup replaces the value (clear set) or is appended to it.
    void addImage(const HTMLObject &image, bool clearCellContents);

    void writeTo(QString &out) const override;

private:
    QString m_cellValue;
    bool m_isHeaderRow = false;
};

using HTMLTableRowCellPtr = std::shared_ptr<HTMLTableRowCell>;
