#pragma once

#include "platform/ui/navigation/TabBarItem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// The bar of tabs at the bottom of the tab root, 49 points high: each item's picture (its shape,
// tinted), title and badge; a tap selects the item.
class TabBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabBar)

public:
    explicit TabBar(QWidget *parent = nullptr);
    ~TabBar() override;

    QList<TabBarItem *> items() const;
    void setItems(const QList<TabBarItem *> &items);
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    // Where an item is drawn, for taps in tests and for sheets shown from the bar.
    QRect itemRect(int index) const;

    QSize sizeHint() const override;

signals:
    // A tap on an item (not a programmatic selection).
    void itemTapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawItem(QPainter &painter, int index, TabBarItem *item);

    QList<QPointer<TabBarItem>> m_items;
    int m_selected = -1;
};
