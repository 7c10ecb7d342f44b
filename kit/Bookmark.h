#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// One bookmark of a collection: a name, the caller's identifier of what is bookmarked (unique within
// the collection), free user information, its own id, when it was added and last saved, and its
// place. Null fields get their defaults only when the bookmark is written as a record.
class Bookmark final
{
public:
    Bookmark() = default;
    // initWithDictionaryRepresentation: every field read with its kind; a missing or unsuitable
    // entry gives the kind's empty value (the empty text, an empty dictionary, now, zero).
    explicit Bookmark(const QVariantMap &record);

    // The record of the collection file; "modified" is always now.
    QVariantMap dictionaryRepresentation() const;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }
    std::optional<QVariantMap> userInfo() const { return m_userInfo; }
    void setUserInfo(const std::optional<QVariantMap> &userInfo) { m_userInfo = userInfo; }
    QString uniqueID() const { return m_uniqueID; }
    void setUniqueID(const QString &uniqueID) { m_uniqueID = uniqueID; }
    QDateTime added() const { return m_added; }
    void setAdded(const QDateTime &added) { m_added = added; }
    QDateTime modified() const { return m_modified; }
    void setModified(const QDateTime &modified) { m_modified = modified; }
    std::optional<double> order() const { return m_order; }
    void setOrder(std::optional<double> order) { m_order = order; }

private:
    QString m_name;
    QString m_identifier;
    std::optional<QVariantMap> m_userInfo;
    QString m_uniqueID;
    QDateTime m_added;
    QDateTime m_modified;
    std::optional<double> m_order;
};

Q_DECLARE_METATYPE(Bookmark)
