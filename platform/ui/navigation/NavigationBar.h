#pragma once

#include "platform/ui/navigation/NavigationItem.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class BarButton;

// The bar at the top of a navigation stack (or on its own in a screen's layout): draws the top
// item's title or title view, its prompt line (which makes the bar 30 points taller), its left and
// right buttons, and a back button titled after the item below when the top item has no left button.
// The title is centred while it fits between the buttons, else moved toward the side with room;
// the back title gives way only when both cannot fit, and the title is cut last.
class NavigationBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationBar)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor)

public:
    explicit NavigationBar(QWidget *parent = nullptr);
    ~NavigationBar() override;

    // An invalid colour gives the platform's default grey-blue.
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor &tint);

    QList<NavigationItem *> items() const;
    void setItems(const QList<NavigationItem *> &items, bool animated = false);
    void pushNavigationItem(NavigationItem *item, bool animated = false);
    NavigationItem *topItem() const;
    NavigationItem *backItem() const;

    // 44 points, or 74 with a prompt.
    int barHeight() const;

    // What the bar shows now.
    QString displayedTitle() const;
    QString displayedPrompt() const;
    BarButton *leftButton() const;
    BarButton *backButton() const;

    QSize sizeHint() const override;

signals:
    void backButtonClicked();
    void barHeightChanged(int height);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void itemChanged();

private:
    void rebuild();
    void layoutContent();
    void watch(NavigationItem *item);

    QColor m_tint;
    QList<QPointer<NavigationItem>> m_items;
    QPointer<BarButton> m_leftButton;
    QPointer<BarButton> m_rightButton;
    QPointer<BarButton> m_backButton;
    QPointer<QWidget> m_titleView;
    int m_lastHeight = 0;
    QRect m_titleRect;
    bool m_largeTitle = true;
};
