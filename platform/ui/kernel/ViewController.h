#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class NavigationController;
class NavigationItem;
class QAbstractAnimation;
class TabBarController;
class TabBarItem;
class Window;

enum class InterfaceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// One screen: owns a view made on first use (loadView, then viewDidLoad), hears when it appears and
// disappears, and carries what the navigation and tab bars show for it. Containers own the screens
// they hold; a modal screen is owned by the screen that presented it and destroyed once dismissed.
class ViewController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewController)

public:
    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    // Loads the view on first use.
    QWidget *view();
    bool isViewLoaded() const { return !m_view.isNull(); }

    QString title() const { return m_title; }
    // Also the navigation item's title.
    void setTitle(const QString &title);

    NavigationItem *navigationItem();
    TabBarItem *tabBarItem();

    // The nearest navigation or tab bar controller holding this screen (not across a modal).
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;
    // The container holding this screen, or else the screen that presented it.
    ViewController *parentViewController() const;
    ViewController *modalViewController() const { return m_modal; }

    // Slides the screen up over the whole window (below the status bar) and takes ownership of it.
    // Once it is in place, the views it covers are hidden, so its clear parts show the window's
    // background; they show again as it starts to leave.
    void presentModalViewController(ViewController *controller, bool animated);
    // Closes this screen's modal screen; a screen without one passes the call to its parent, so a
    // modal screen (or one inside a modal stack) can close itself.
    void dismissModalViewController(bool animated);

    // Upright portrait only.
    virtual bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const;

    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);

    // Containers and the window drive the four calls above through these, so a screen hears each
    // change once.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // Between viewDidAppear and viewWillDisappear.
    bool isAppeared() const { return m_appearance == Appearance::Appeared; }

    // The screen whose view this is, or null.
    static ViewController *controllerForView(const QWidget *view);

protected:
    // Makes the view: a plain widget by default; screens with an interface file set it up here (or
    // on view() at the start of viewDidLoad).
    virtual void loadView();
    virtual void viewDidLoad();
    void setView(QWidget *view);
    // For containers: the held screen that appears and disappears along with this one.
    virtual ViewController *childViewControllerForAppearance() const { return nullptr; }
    // For containers: puts the shown child's view in the container at the frame and hides the others.
    static void showOnlyChild(const QList<ViewController *> &children, ViewController *shown,
                              QWidget *container, const QRect &frame);

private:
    friend class NavigationController;
    friend class TabBarController;

    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    Window *hostWindow();
    ViewController *presentationRoot();
    void adoptChild(ViewController *child);
    void coverViewsBelow(QWidget *modalView);
    void uncoverViews();

    QPointer<QWidget> m_view;
    QString m_title;
    NavigationItem *m_navigationItem = nullptr;
    TabBarItem *m_tabBarItem = nullptr;
    QPointer<ViewController> m_container;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_modal;
    QPointer<QAbstractAnimation> m_modalAnimation;
    // What this screen's modal screen hid; views hidden before it came are not among them.
    QList<QPointer<QWidget>> m_coveredViews;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_appearanceAnimated = false;
};
