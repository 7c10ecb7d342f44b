/*
 * Collects rows and writes them in order directly between the table's tags, with no thead or tbody
 * around them. addRow keeps null out, as writeTo dereferences each row.
 */
#include "kit/html/HTMLTable.h"

#include "platform/foundation/Log.h"

HTMLTable::HTMLTable()
{
    setStartTag(QStringLiteral("table"));
    setEndTag(QStringLiteral("/table"));
}

void HTMLTable::addRow(HTMLTableRowPtr row)
{
    if (!row) {
        Log::write(QStringLiteral("Failed to add row as the rows array is nil"));
        return;
    }
    m_rows.append(std::move(row));
}

void HTMLTable::writeTo(QString &out) const
{
    writeObjectStart(out);
    for (const HTMLTableRowPtr &row : m_rows)
        row->writeTo(out);
    writeObjectEnd(out);
}
