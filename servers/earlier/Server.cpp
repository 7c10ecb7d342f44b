/*
 * Turns one decoded server entry into text fields and formats them for a list row and for the log.
 * Reading stops at the first value that is not text, so an object can be partly filled; an absent
 * key is passed over and leaves its field null.
 */
#include "servers/earlier/Server.h"

#include "platform/foundation/Log.h"

#include <QVariantList>

#include <utility>

namespace {
bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}
} // namespace

Server::Server(const QVariantMap &dict)
{
    const std::pair<const char *, QString *> texts[] = {
        {"rank", &m_rank}, {"identity", &m_identifier}, {"name", &m_name},
        {"desc", &m_desc}, {"uptime", &m_uptime},       {"ip", &m_ip},
    };
    // The table's order decides what survives: with a number under "name", rank and identifier are
    // kept, while desc, uptime, ip and properties stay empty.
    for (const auto &[key, field] : texts) {
        const auto found = dict.constFind(QLatin1String(key));
        if (found == dict.constEnd())
            continue;
        if (!isText(*found)) {
            Log::write(QStringLiteral("Server parse error"));
            return;
        }
        *field = found->toString();
    }
    const auto found = dict.constFind(QStringLiteral("properties"));
    if (found == dict.constEnd())
        return;
    // Gathered apart and stored only at the end, so an entry that is not text leaves no
    // half-filled list.
    QStringList properties;
    const bool isList = found->typeId() == QMetaType::QVariantList;
    for (const QVariant &entry : isList ? found->toList() : QVariantList()) {
        if (!isText(entry)) {
            Log::write(QStringLiteral("Server parse error"));
            return;
        }
        properties.append(entry.toString());
    }
    if (!isList) {
        Log::write(QStringLiteral("Server parse error"));
        return;
    }
    m_properties = properties;
}

QString Server::propertyDescription() const
{
    if (m_properties.isEmpty())
        return QStringLiteral("");
    return QStringLiteral("(%1)").arg(m_properties.join(QStringLiteral(", ")));
}

QString Server::description() const
{
    return QStringLiteral("Rank: %1, Name: %2, IP: %3").arg(m_rank, m_name, m_ip);
}
