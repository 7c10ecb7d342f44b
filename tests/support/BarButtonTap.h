#pragma once

#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/BarButtonItem.h"

#include <QtTest>

namespace BarButtonTap {

// A tap where the item's button is drawn, so whatever lies over the button takes it. False when no
// visible button shows the item.
inline bool tap(QWidget &window, const BarButtonItem *item)
{
    for (BarButton *button : window.findChildren<BarButton *>()) {
        if (!button->isVisible() || button->item() != item)
            continue;
        const QPoint at = button->mapTo(&window, button->rect().center());
        QWidget *target = window.childAt(at);
        if (!target)
            return false;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
        return true;
    }
    return false;
}

} // namespace BarButtonTap
