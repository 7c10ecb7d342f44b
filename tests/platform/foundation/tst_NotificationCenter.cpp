/*
 * Checks the notification center: delivery of name, sender and user info, filtering by sender,
 * removal of observers, and changes to the observer list while a post is running. Handlers run
 * inside postNotification, so the tests compare results right after the call without waiting for
 * an event loop. The center is one shared object, so a registration must not outlive its test; it
 * goes either by removeObserver or with the observer, which is forgotten when destroyed.
 */
#include "platform/foundation/NotificationCenter.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

class tst_NotificationCenter : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void deliversNameObjectAndUserInfo()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        QObject observer;
        QObject sender;
        QList<Notification> seen;
        center.addObserver(&observer, "UpdateBroadcast", [&](const Notification &n) { seen.append(n); });
        center.postNotification("UpdateBroadcast", &sender, {{"badge", 3}});
        // Has no observer under this name, so the list below must still hold one entry.
        center.postNotification("OtherName");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).name, QStringLiteral("UpdateBroadcast"));
        QCOMPARE(seen.at(0).object, &sender);
        QCOMPARE(seen.at(0).userInfo.value("badge").toInt(), 3);
    }

    void senderFilter()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        QObject observer;
        QObject wanted;
        QObject other;
        int calls = 0;
        // The last argument limits the registration to posts from that sender.
        center.addObserver(
            &observer, "RefreshData", [&](const Notification &) { ++calls; }, &wanted);
        center.postNotification("RefreshData", &other);
        // A post without a sender does not match the filter either; only the third post, from
        // wanted itself, counts.
        center.postNotification("RefreshData");
        QCOMPARE(calls, 0);
        center.postNotification("RefreshData", &wanted);
        QCOMPARE(calls, 1);
    }

    void observerDestroyedBeforePostIsForgotten()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        int calls = 0;
        auto *observer = new QObject;
        center.addObserver(observer, "ReloadFavorites", [&](const Notification &) { ++calls; });
        QCOMPARE(center.observerCount("ReloadFavorites"), 1);
        delete observer;
        // The entry is gone as soon as the observer is destroyed, not only at the next post.
        QCOMPARE(center.observerCount("ReloadFavorites"), 0);
        center.postNotification("ReloadFavorites");
        QCOMPARE(calls, 0);
    }

    // A post must check before each call that the observer still lives. The test does not depend
    // on the order of delivery: each handler destroys both observers, so exactly one may run.
    void observerDestroyedDuringPostIsNotCalled()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        auto *first = new QObject;
        auto *second = new QObject;
        QStringList calls;
        // Whichever runs first destroys the other one and itself.
        center.addObserver(first, "ApplicationDidBecomeActive", [&](const Notification &) {
            calls << "first";
            delete second;
            // The pointers are shared by reference and cleared after each delete. If the other
            // handler did run, it would delete null and be caught by the count of 2 instead of
            // deleting twice.
            second = nullptr;
            delete first;
            first = nullptr;
        });
        center.addObserver(second, "ApplicationDidBecomeActive", [&](const Notification &) {
            calls << "second";
            delete first;
            first = nullptr;
            delete second;
            second = nullptr;
        });
        center.postNotification("ApplicationDidBecomeActive");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(center.observerCount("ApplicationDidBecomeActive"), 0);
        center.postNotification("ApplicationDidBecomeActive");
        // Still 1: the second post finds no observers left.
        QCOMPARE(calls.size(), 1);
    }

    void observerAddedDuringPostWaitsForTheNextOne()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        QObject observer;
        int late = 0;
        center.addObserver(&observer, "show_santa", [&](const Notification &) {
            // Registers under the very name being posted. The running post must keep to the
            // observers it started with, or late would already be 1.
            center.addObserver(&observer, "show_santa", [&](const Notification &) { ++late; });
        });
        center.postNotification("show_santa");
        QCOMPARE(late, 0);
        // Drops the outer and the nested registration together, since both belong to this
        // observer.
        center.removeObserver(&observer);
    }

    void removalByNameKeepsOtherNames()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        QObject observer;
        QStringList calls;
        center.addObserver(&observer, "kNotificationUserLoggedIn",
                           [&](const Notification &n) { calls << n.name; });
        center.addObserver(&observer, "kNotificationUserRegistered",
                           [&](const Notification &n) { calls << n.name; });
        // With a name, only that registration goes; the same observer keeps the other one.
        center.removeObserver(&observer, "kNotificationUserLoggedIn");
        center.postNotification("kNotificationUserLoggedIn");
        center.postNotification("kNotificationUserRegistered");
        QCOMPARE(calls, QStringList{"kNotificationUserRegistered"});

        // Without a name, all remaining registrations of the observer go, so the last post adds
        // nothing.
        center.removeObserver(&observer);
        center.postNotification("kNotificationUserRegistered");
        QCOMPARE(calls.size(), 1);
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_NotificationCenter)
#include "tst_NotificationCenter.moc"
