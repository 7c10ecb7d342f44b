/*
 * Collects cells and writes them in order between the row's tags; addCell drops null because
 * writeTo dereferences each cell.
 */
#include "kit/html/HTMLTableRow.h"

HTMLTableRow::HTMLTableRow()
{
    setStartTag(QStringLiteral("tr"));
    setEndTag(QStringLiteral("/tr"));
}

void HTMLTableRow::addCell(HTMLTableRowCellPtr cell)
{
    if (cell)
        m_cells.append(std::move(cell));
}

void HTMLTableRow::writeTo(QString &out) const
{
    writeObjectStart(out);
    for (const HTMLTableRowCellPtr &cell : m_cells)
        cell->writeTo(out);
    writeObjectEnd(out);
}
