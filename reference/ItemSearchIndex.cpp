/*
 * Answers substring searches over item names and data values with one forward scan of a single
 * UTF-8 buffer. The constructor lays the entries into that buffer and ranks the distinct names, so
 * a query finds the entries hit in file order and hands them to collect(), which drops repeated
 * names and orders the rest by rank. The prepared arrays all use the entry's position in the list
 * as their index.
 */
#include "reference/ItemSearchIndex.h"

#include "kit/KeyPath.h"

#include <algorithm>
#include <string.h>

ItemSearchIndex::ItemSearchIndex(const QVariantList &entries) : m_entries(entries)
{
    m_lowerNames.reserve(entries.size());
    m_lowerValues.reserve(entries.size());
    m_starts.reserve(entries.size() + 1);
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        m_lowerNames.append(KeyPath::text(map, QStringLiteral("Item/name")).toLower());
        m_lowerValues.append(KeyPath::text(map, QStringLiteral("Item/data_value")).toLower());
        m_starts.push_back(m_text.size());
        m_text += m_lowerNames.constLast().toUtf8();
        m_text += '\0';
        m_text += m_lowerValues.constLast().toUtf8();
        m_text += '\0';
    }
    // The extra closing offset gives the last entry an end too, so search() can read
    // m_starts[entry + 1] for every entry.
    m_starts.push_back(m_text.size());

    std::vector<int> order(entries.size());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_lowerNames.at(a) < m_lowerNames.at(b); });
    m_nameRank.assign(entries.size(), 0);
    for (int k = 0; k < int(order.size()); ++k) {
        // Equal names share a rank. The names "b", "a", "b" sort as entries 1, 0, 2 and get the
        // ranks 1, 0, 1.
        if (k > 0 && m_lowerNames.at(order[k]) != m_lowerNames.at(order[k - 1]))
            ++m_nameCount;
        m_nameRank[order[k]] = m_nameCount;
    }
    // Up to here m_nameCount was the highest rank; one more makes it the number of names, and an
    // empty list stays at 0.
    if (!order.empty())
        ++m_nameCount;
}

QList<int> ItemSearchIndex::search(const QString &text) const
{
    const QString lowerText = text.toLower();
    if (lowerText.isEmpty() || m_entries.isEmpty())
        return {};
    // A text holding the separator could match across fields.
    if (lowerText.contains(QChar(u'\0')))
        return searchEachEntry(lowerText);

    const QByteArray needle = lowerText.toUtf8();
    const char *begin = m_text.constData();
    const char *end = begin + m_text.size();
    std::vector<int> matches;
    const char *from = begin;
    int entry = 0;
    while (from < end) {
        const void *hit = memmem(from, size_t(end - from), needle.constData(), size_t(needle.size()));
        if (!hit)
            break;
        const qsizetype offset = static_cast<const char *>(hit) - begin;
        // Matches come in order, so the entry only ever moves forward.
        while (m_starts[entry + 1] <= offset)
            ++entry;
        matches.push_back(entry);
        // One hit per entry is enough, so the scan goes on at the next entry. "stone" with value
        // "1" fills bytes 0 to 7, and a hit at 2 resumes at 8.
        from = begin + m_starts[entry + 1];
    }
    return collect(matches);
}

QList<int> ItemSearchIndex::searchEachEntry(const QString &lowerText) const
{
    // Name and value are tested apart, so a null character in the text cannot bridge the two.
    std::vector<int> matches;
    for (int i = 0; i < count(); ++i)
        if (m_lowerNames.at(i).contains(lowerText) || m_lowerValues.at(i).contains(lowerText))
            matches.push_back(i);
    return collect(matches);
}

QList<int> ItemSearchIndex::collect(const std::vector<int> &matches) const
{
    // Matches arrive in file order, so the first match of a name is the one that stays.
    // Walking the names in rank order gives the sorted hits without comparing any names.
    std::vector<int> firstOfName(m_nameCount, -1);
    qsizetype distinct = 0;
    for (int entry : matches) {
        int &first = firstOfName[m_nameRank[entry]];
        if (first < 0) {
            first = entry;
            ++distinct;
        }
    }
    QList<int> result;
    result.reserve(distinct);
    for (int first : firstOfName)
        if (first >= 0)
            result.append(first);
    return result;
}
