/*
 * Names a table row by section and row in a small value that can be compared, sorted and hashed,
 * and so can key maps and sets.
 */
#pragma once

#include <QHashFunctions>
#include <QMetaType>

// A row of a table: its section and its row within the section.
class IndexPath final
{
public:
    IndexPath() = default;
    // Takes the row first, while the private constructor takes the section first.
    static IndexPath indexPathForRow(int row, int section) { return IndexPath(section, row); }

    int section() const { return m_section; }
    int row() const { return m_row; }
    bool isValid() const { return m_section >= 0 && m_row >= 0; }

    friend bool operator==(const IndexPath &a, const IndexPath &b)
    {
        return a.m_section == b.m_section && a.m_row == b.m_row;
    }
    friend bool operator!=(const IndexPath &a, const IndexPath &b) { return !(a == b); }
    friend bool operator<(const IndexPath &a, const IndexPath &b)
    {
        // The section decides first: section 0 row 9 sorts before section 1 row 0.
        return a.m_section != b.m_section ? a.m_section < b.m_section : a.m_row < b.m_row;
    }
    friend size_t qHash(const IndexPath &path, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, path.m_section, path.m_row);
    }

private:
    IndexPath(int section, int row) : m_section(section), m_row(row) {}

    // A default path is (-1, -1), which isValid rejects.
    int m_section = -1;
    int m_row = -1;
};

Q_DECLARE_METATYPE(IndexPath)
