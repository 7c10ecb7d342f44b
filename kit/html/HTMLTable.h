/*
 * A table element that shares ownership of its rows, so a row changed after it was added is
 * written in its changed state.
 */
#pragma once

#include "kit/html/HTMLTableRow.h"

#include <QList>

class HTMLTable final : public HTMLObject
{
public:
    HTMLTable();
    static std::shared_ptr<HTMLTable> create() { return std::make_shared<HTMLTable>(); }

    const QList<HTMLTableRowPtr> &rows() const { return m_rows; }
    // Replaces all rows; the list must hold no null.
    void setRows(const QList<HTMLTableRowPtr> &rows) { m_rows = rows; }
    // A null row is refused with a log line.
    void addRow(HTMLTableRowPtr row);

    void writeTo(QString &out) const override;

private:
    QList<HTMLTableRowPtr> m_rows;
};

using HTMLTablePtr = std::shared_ptr<HTMLTable>;
