#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reading the forum's replies and records. Records are dictionaries wrapped in their model name
// ({"Topic": {...}}); every read is typed, so a value of the wrong kind reads as empty and a list
// holds only the dictionaries it was sent.
class PWForumRecords final
{
public:
    PWForumRecords() = delete;

    // One page of threads or messages, and whether the service has a further page.
    struct Page
    {
        QVariantList entries;
        bool hasMore = false;
    };

    // The dictionaries of the list at the path; anything else there reads as an empty list.
    static QVariantList records(const QVariantMap &reply, const QString &path);

    static QVariantList topics(const QVariantMap &reply);
    static QVariantList categories(const QVariantMap &reply);
    // For each category in order, its topics in order (a topic's category_id equal, as text, to the
    // category's id); a category without topics keeps an empty list, unlisted categories drop out.
    static QList<QVariantList> sortTopics(const QVariantList &topics, const QVariantList &categories);
    static Page threadsPage(const QVariantMap &reply);
    static Page messagesPage(const QVariantMap &reply);

    // The badge picture of a User/membership_mode: guest, club, VIP, administrator; none otherwise.
    static QString badgeForMembershipMode(const QString &mode);
};
