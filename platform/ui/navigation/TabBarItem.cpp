/*
 * Holds one tab's content and emits changed when a setter stores a new title, image or badge.
 */
#include "platform/ui/navigation/TabBarItem.h"

TabBarItem::TabBarItem(QObject *parent) : QObject(parent) {}

TabBarItem::~TabBarItem() = default;

void TabBarItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void TabBarItem::setImage(const QImage &image)
{
    m_image = image;
    emit changed();
}

void TabBarItem::setBadgeValue(const QString &value)
{
    // QString treats null and empty as equal, so isNull tells a change between them apart.
    if (m_badgeValue == value && m_badgeValue.isNull() == value.isNull())
        return;
    m_badgeValue = value;
    emit changed();
}
