#pragma once

#include "platform/ui/navigation/BarButtonItem.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class BarButton;

// A 44-point bar of buttons (as under the in-app browser). Flexible spaces share the width left
// over; fixed spaces take their own width.
class Toolbar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Toolbar)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor)

public:
    explicit Toolbar(QWidget *parent = nullptr);
    ~Toolbar() override;

    // An invalid colour gives the platform's default grey-blue.
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor &tint);

    // The toolbar adopts items that have no owner.
    QList<BarButtonItem *> items() const;
    void setItems(const QList<BarButtonItem *> &items, bool animated = false);
    // The drawn button of an item, or null.
    BarButton *buttonForItem(const BarButtonItem *item) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();

    QColor m_tint;
    QList<QPointer<BarButtonItem>> m_items;
    QList<QPointer<BarButton>> m_buttons;
};
