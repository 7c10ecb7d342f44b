/*
 * Turns parsed forum replies into plain lists for the screens. The list readers share one filter
 * that drops entries which are no JSON objects, so later code can treat each record as a map.
 */
#include "forum/PWForumRecords.h"

#include "kit/KeyPath.h"
#include "platform/foundation/StringValue.h"

QVariantList PWForumRecords::records(const QVariantMap &reply, const QString &path)
{
    QVariantList found;
    for (const QVariant &entry : KeyPath::array(reply, path))
        if (entry.typeId() == QMetaType::QVariantMap)
            found.append(entry);
    return found;
}

QVariantList PWForumRecords::topics(const QVariantMap &reply)
{
    return records(reply, QStringLiteral("data/response/topics"));
}

QVariantList PWForumRecords::categories(const QVariantMap &reply)
{
    return records(reply, QStringLiteral("data/response/categories"));
}

// Returns one section per category, in category order and empty where nothing matches, so section
// indexes line up with the category list. With categories 3 and 5 and topics in 5, 3, 5, the
// result holds one topic, then two. A topic of an unlisted category appears in no section.
QList<QVariantList> PWForumRecords::sortTopics(const QVariantList &topics, const QVariantList &categories)
{
    QList<QVariantList> sorted;
    sorted.reserve(categories.size());
    for (const QVariant &category : categories) {
        const QString id = KeyPath::text(category.toMap(), QStringLiteral("Category/id"));
        QVariantList section;
        for (const QVariant &topic : topics)
            if (KeyPath::text(topic.toMap(), QStringLiteral("Topic/category_id")) == id)
                section.append(topic);
        sorted.append(section);
    }
    return sorted;
}

PWForumRecords::Page PWForumRecords::threadsPage(const QVariantMap &reply)
{
    return {records(reply, QStringLiteral("data/response/threads")),
            KeyPath::number(reply, QStringLiteral("data/response/has_more")) != 0};
}

PWForumRecords::Page PWForumRecords::messagesPage(const QVariantMap &reply)
{
    return {records(reply, QStringLiteral("data/response/messages")),
            KeyPath::number(reply, QStringLiteral("data/response/has_more")) != 0};
}

QString PWForumRecords::badgeForMembershipMode(const QString &mode)
{
    static const QStringList badges{QStringLiteral("guest.png"), QStringLiteral("club.png"),
                                    QStringLiteral("vip.png"), QStringLiteral("admin.png")};
    // A mode outside 0 to 3 gives an empty name, because value() returns a default for a bad
    // index.
    return badges.value(StringValue::intValue(mode));
}
