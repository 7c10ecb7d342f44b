/*
 * Holds one screen's bar contents and emits changed() when a setter receives a different value or
 * a button item reports a change of its own.
 */
#include "platform/ui/navigation/NavigationItem.h"

#include <QWidget>

NavigationItem::NavigationItem(QObject *parent) : QObject(parent) {}

NavigationItem::NavigationItem(const QString &title, QObject *parent) : QObject(parent), m_title(title) {}

NavigationItem::~NavigationItem()
{
    // The title view lives in a bar while shown; it is still this item's.
    delete m_titleView;
}

void NavigationItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    notify(false);
}

void NavigationItem::setPrompt(const QString &prompt)
{
    // QString's comparison treats null and empty as equal, yet only null removes the prompt line,
    // so nullness is compared separately.
    if (m_prompt == prompt && m_prompt.isNull() == prompt.isNull())
        return;
    m_prompt = prompt;
    notify(false);
}

void NavigationItem::setTitleView(QWidget *view)
{
    if (m_titleView == view)
        return;
    if (m_titleView)
        m_titleView->deleteLater();
    m_titleView = view;
    notify(false);
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem *item, bool animated)
{
    if (m_left == item)
        return;
    adopt(item);
    m_left = item;
    notify(animated);
}

void NavigationItem::setRightBarButtonItem(BarButtonItem *item, bool animated)
{
    if (m_right == item)
        return;
    adopt(item);
    m_right = item;
    notify(animated);
}

void NavigationItem::adopt(BarButtonItem *item)
{
    if (!item)
        return;
    // A button item that already has a parent keeps that owner.
    if (!item->parent())
        item->setParent(this);
    connect(item, &BarButtonItem::changed, this, &NavigationItem::buttonChanged, Qt::UniqueConnection);
}

void NavigationItem::buttonChanged()
{
    notify(false);
}

void NavigationItem::notify(bool animated)
{
    // Set before the signal, because the bar reads the flag while handling it.
    m_lastChangeAnimated = animated;
    emit changed();
}
