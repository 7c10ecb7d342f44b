#pragma once

#include <QChildEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

// Holds the delayed calls that a target asks for while this lives, until release(): a test can act
// in the moment before such a call runs (a form that closes 1.5 s after an answer) without racing
// the clock. A delayed call is a timer that the target owns; its ticks are swallowed while held.
class HeldDelayedCalls final : public QObject
{
public:
    explicit HeldDelayedCalls(QObject *target) : m_target(target) { target->installEventFilter(this); }
    ~HeldDelayedCalls() override { release(); }
    Q_DISABLE_COPY_MOVE(HeldDelayedCalls)

    // The calls held so far that have not run.
    int pending() const
    {
        int count = 0;
        for (const QPointer<QObject> &child : m_children)
            if (auto *timer = qobject_cast<QTimer *>(child.data()); timer && timer->isActive())
                ++count;
        return count;
    }

    // The earliest held call that has not run runs on the next turn of the event loop; the others
    // stay held. False when none is held.
    bool runFirst()
    {
        for (const QPointer<QObject> &child : std::as_const(m_children))
            if (auto *timer = qobject_cast<QTimer *>(child.data()); timer && timer->isActive()) {
                run(timer);
                return true;
            }
        return false;
    }

    // Every held call runs on the next turn of the event loop, and later ones are no longer held.
    void release()
    {
        if (m_target)
            m_target->removeEventFilter(this);
        for (const QPointer<QObject> &child : std::as_const(m_children))
            if (auto *timer = qobject_cast<QTimer *>(child.data()); timer && timer->isActive())
                run(timer);
        for (const QPointer<QObject> &child : std::as_const(m_children))
            if (child)
                child->removeEventFilter(this);
        m_children.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_target && event->type() == QEvent::ChildAdded) {
            // Still being made: whether it is a timer shows only when it ticks.
            QObject *child = static_cast<QChildEvent *>(event)->child();
            child->installEventFilter(this);
            m_children.append(child);
            return false;
        }
        return event->type() == QEvent::Timer && watched != m_target && qobject_cast<QTimer *>(watched);
    }

private:
    void run(QTimer *timer)
    {
        timer->removeEventFilter(this);
        timer->start(0);
    }

    QPointer<QObject> m_target;
    QList<QPointer<QObject>> m_children;
};
