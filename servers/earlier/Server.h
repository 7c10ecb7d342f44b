#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// One server of the earlier ranked server list, as the scrape service describes it.
class Server final
{
public:
    Server() = default;
    // initWithDict: the fields in the order of the service's keys; a value of the wrong kind ends
    // the reading there ("Server parse error"), keeping the fields read before it.
    explicit Server(const QVariantMap &dict);

    QString rank() const { return m_rank; }
    void setRank(const QString &rank) { m_rank = rank; }
    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString desc() const { return m_desc; }
    void setDesc(const QString &desc) { m_desc = desc; }
    QString uptime() const { return m_uptime; }
    void setUptime(const QString &uptime) { m_uptime = uptime; }
    QString ip() const { return m_ip; }
    void setIp(const QString &ip) { m_ip = ip; }
    QStringList properties() const { return m_properties; }
    void setProperties(const QStringList &properties) { m_properties = properties; }

    // "(PvP, Survival)", or the empty text without properties.
    QString propertyDescription() const;
    // For the log.
    QString description() const;

private:
    QString m_rank;
    QString m_identifier;
    QString m_name;
    QString m_desc;
    QString m_uptime;
    QString m_ip;
    QStringList m_properties;
};
