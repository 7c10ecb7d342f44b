#pragma once

#include "platform/ui/kernel/ViewController.h"

#include <QList>
#include <QPointer>

class NavigationBar;

// A stack of screens under a navigation bar. Pushing slides the new screen in from the right;
// popping slides it out and destroys it. The stack owns its screens.
class NavigationController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationController)

public:
    explicit NavigationController(ViewController *rootViewController, QObject *parent = nullptr);
    ~NavigationController() override;

    // Exists before the view loads, so its tint can be set early.
    NavigationBar *navigationBar() const;

    void pushViewController(ViewController *controller, bool animated);
    // Returns the popped screen, which is destroyed on the next turn of the main loop; the root
    // screen is never popped.
    ViewController *popViewController(bool animated);
    void popToRootViewController(bool animated);

    ViewController *topViewController() const;

    // A hidden bar gives its room to the screens.
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);
    // The top screen's modal screen when it has one, else the top screen.
    QList<ViewController *> viewControllers() const;

    void viewWillAppear(bool animated) override;

protected:
    void loadView() override;
    ViewController *childViewControllerForAppearance() const override { return topViewController(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<NavigationItem *> items() const;
    QRect contentRect() const;
    void layoutStack();
    void finishTransition();
    void release(ViewController *controller);

    QList<QPointer<ViewController>> m_stack;
    QPointer<NavigationBar> m_bar;
    QPointer<QAbstractAnimation> m_transition;
    bool m_barHidden = false;
};
