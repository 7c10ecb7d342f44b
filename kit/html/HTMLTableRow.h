/*
 * A table row that shares ownership of its cells; header and ordinary cells may be mixed, since
 * each cell carries its own tag.
 */
#pragma once

#include "kit/html/HTMLTableRowCell.h"

#include <QList>

class HTMLTableRow final : public HTMLObject
{
public:
    HTMLTableRow();
    static std::shared_ptr<HTMLTableRow> create() { return std::make_shared<HTMLTableRow>(); }

    const QList<HTMLTableRowCellPtr> &cells() const { return m_cells; }
    // Replaces all cells; the list must hold no null.
    void setCells(const QList<HTMLTableRowCellPtr> &cells) { m_cells = cells; }
    // A null cell is ignored.
    void addCell(HTMLTableRowCellPtr cell);

    void writeTo(QString &out) const override;

private:
    QList<HTMLTableRowCellPtr> m_cells;
};

using HTMLTableRowPtr = std::shared_ptr<HTMLTableRow>;
