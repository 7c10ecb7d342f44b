/*
 * Writes a table cell and switches it between header and ordinary form.
 */
#include "kit/html/HTMLTableRowCell.h"

HTMLTableRowCell::HTMLTableRowCell()
{
    // Sets the tags as well as the flag.
    setIsHeaderCell(false);
}

void HTMLTableRowCell::setIsHeaderCell(bool isHeader)
{
    m_isHeaderRow = isHeader;
    setStartTag(isHeader ? QStringLiteral("th") : QStringLiteral("td"));
    setEndTag(isHeader ? QStringLiteral("/th") : QStringLiteral("/td"));
}

void HTMLTableRowCell::addImage(const HTMLObject &image, bool clearCellContents)
{
    // The image is turned into text at once, so later changes to it do not show. Appended images
    // still come before the cell's children.
    if (clearCellContents)
        m_cellValue = image.serialise();
    else
        m_cellValue = (m_cellValue.isNull() ? QStringLiteral("") : m_cellValue) + image.serialise();
}

void HTMLTableRowCell::writeTo(QString &out) const
{
    writeObjectStart(out);
    out += m_cellValue;
    writeControls(out);
    writeObjectEnd(out);
}
