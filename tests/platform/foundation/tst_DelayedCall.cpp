/*
 * Checks delayed calls that are tied to a target object and a name: when they run, how they are
 * cancelled, and what becomes of them when the target dies. Each test schedules calls that set a
 * local flag or append to a local list, then lets the event loop run and looks at what was
 * recorded. Where a call must not run, waitForLoop provides the moment after which its absence
 * counts.
 */
#include "platform/foundation/DelayedCall.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// A later call on its own target shows that the main loop has passed the cancelled calls' time.
class tst_DelayedCall : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void runsOnTheMainLoop()
    {
        QObject target;
        bool ran = false;
        DelayedCall::perform(&target, "hide", 0, [&] { ran = true; });
        // Even a delay of 0 goes through the event loop; the call never runs inside perform().
        QVERIFY(!ran);
        QCOMPARE(DelayedCall::pendingCount(&target), 1);
        QTRY_VERIFY(ran);
        QCOMPARE(DelayedCall::pendingCount(&target), 0);
    }

    void cancelByTarget()
    {
        QObject target;
        QObject other;
        QStringList ran;
        DelayedCall::perform(&target, "a", 0, [&] { ran << "a"; });
        DelayedCall::perform(&target, "b", 0, [&] { ran << "b"; });
        DelayedCall::perform(&other, "a", 0, [&] { ran << "other"; });
        DelayedCall::cancelPreviousPerformRequests(&target);
        QCOMPARE(DelayedCall::pendingCount(&target), 0);
        waitForLoop();
        // The call on the other target shares the name "a" and still runs, so cancelling goes by
        // target and not by name alone.
        QCOMPARE(ran, QStringList{"other"});
    }

    void cancelByName()
    {
        QObject target;
        QStringList ran;
        DelayedCall::perform(&target, "hideHud", 0, [&] { ran << "hideHud"; });
        DelayedCall::perform(&target, "animate", 0, [&] { ran << "animate"; });
        DelayedCall::cancelPreviousPerformRequests(&target, "hideHud");
        QCOMPARE(DelayedCall::pendingCount(&target), 1);
        waitForLoop();
        QCOMPARE(ran, QStringList{"animate"});
    }

    void diesWithTarget()
    {
        auto *target = new QObject;
        bool ran = false;
        DelayedCall::perform(target, "late", 0, [&] { ran = true; });
        // No explicit cancel: destroying the target has to be enough.
        delete target;
        waitForLoop();
        QVERIFY(!ran);
    }

    // A delay from outside (a service's seconds) may exceed what a timer holds: it waits as long as it can.
    void hugeDelaysWaitTheLongestTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("a thousand years") << 3.2e10;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }
    void hugeDelaysWaitTheLongestTime()
    {
        QFETCH(double, seconds);
        QObject target;
        DelayedCall::perform(&target, "later", seconds, [] {});
        // The timer is found as a child of the target, so it is destroyed together with it.
        auto *timer = target.findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        // 3.2e10 seconds are 3.2e13 milliseconds, but an interval is an int of at most 2147483647,
        // about 24.8 days. Both rows must end at that limit and not overflow.
        QCOMPARE(timer->interval(), std::numeric_limits<int>::max());
    }

    void nullTargetIsIgnored()
    {
        bool ran = false;
        DelayedCall::perform(nullptr, "x", 0, [&] { ran = true; });
        // A null target is accepted in the query as well and counts 0.
        QCOMPARE(DelayedCall::pendingCount(nullptr), 0);
        waitForLoop();
        QVERIFY(!ran);
    }

private:
    void waitForLoop()
    {
        QObject marker;
        bool passed = false;
        // 50 ms is later than the zero delays used by the tests, so those calls would have run
        // before the marker does.
        DelayedCall::perform(&marker, "marker", 0.05, [&] { passed = true; });
        QTRY_VERIFY(passed);
    }

    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_DelayedCall)
#include "tst_DelayedCall.moc"
