#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

#include <vector>

// The item search of the Crafting tab over the {"Item": ...} entries of "search.dat", prepared once:
// a query is one substring scan over the lower-cased names and data values, with no parsing and no
// lower-casing of entries.
class ItemSearchIndex final
{
public:
    ItemSearchIndex() = default;
    explicit ItemSearchIndex(const QVariantList &entries);

    const QVariantList &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    // The entry's "Item/name", lower-cased.
    QString lowerName(int index) const { return m_lowerNames.at(index); }

    // Indexes into entries() of the entries whose lower-cased name or else data value contains the
    // lower-cased text: one per lower-cased name (the first in file order), sorted by that name
    // (plain character order). The empty text finds nothing.
    QList<int> search(const QString &text) const;

private:
    QList<int> searchEachEntry(const QString &lowerText) const;
    QList<int> collect(const std::vector<int> &matches) const;

    QVariantList m_entries;
    QStringList m_lowerNames;
    QStringList m_lowerValues;
    // Every entry as "name\0value\0" in UTF-8: a byte match in UTF-8 is a character match.
    QByteArray m_text;
    std::vector<qsizetype> m_starts;
    // Position of the entry's lower-cased name among the distinct names in sorted order.
    std::vector<int> m_nameRank;
    int m_nameCount = 0;
};
