#pragma once

#include <QList>
#include <QPointer>

// The objects of a guarded list that still exist, in order: containers hold their children as
// QPointer so that an object destroyed elsewhere simply drops out.
template <class T> QList<T *> livePointers(const QList<QPointer<T>> &pointers)
{
    QList<T *> live;
    live.reserve(pointers.size());
    for (const QPointer<T> &pointer : pointers)
        if (pointer)
            live.append(pointer.data());
    return live;
}
