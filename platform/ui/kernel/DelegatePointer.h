#pragma once

#include <QObject>
#include <QPointer>

// A non-owning pointer to a delegate interface. When the object behind the interface is a QObject,
// the pointer turns null as soon as that object is destroyed, so no callback reaches a dead screen.
template <class Interface> class DelegatePointer final
{
public:
    DelegatePointer() = default;
    DelegatePointer(Interface *delegate) { *this = delegate; }

    DelegatePointer &operator=(Interface *delegate)
    {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject *>(delegate);
        m_guarded = !m_guard.isNull();
        return *this;
    }

    Interface *get() const { return m_guarded && m_guard.isNull() ? nullptr : m_delegate; }
    Interface *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Interface *m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};
