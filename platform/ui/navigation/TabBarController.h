#pragma once

#include "platform/ui/kernel/ViewController.h"

#include <QList>
#include <QPointer>

class TabBar;

// The tab root: one screen per tab (usually a navigation stack) above a tab bar. It owns its screens;
// a screen's view loads only when its tab is first shown. Tapping the shown tab's item pops its
// navigation stack to the root.
class TabBarController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabBarController)

public:
    explicit TabBarController(QObject *parent = nullptr);
    ~TabBarController() override;

    // Takes ownership; selects the first tab.
    void setViewControllers(const QList<ViewController *> &controllers);
    QList<ViewController *> viewControllers() const;

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController *selectedViewController() const;

    // Exists before the view loads.
    TabBar *tabBar() const;

    void viewWillAppear(bool animated) override;

signals:
    void selectedIndexChanged(int index);

protected:
    void loadView() override;
    ViewController *childViewControllerForAppearance() const override { return selectedViewController(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabBarItemTapped(int index);
    void layoutTabs();

    QList<QPointer<ViewController>> m_controllers;
    QPointer<TabBar> m_tabBar;
    int m_selected = -1;
};
