#pragma once

#include "platform/ui/kernel/ApplicationDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CategoriesViewController;
class IntegrityFaultViewController;
class TabBarController;
class VisualBroadcastViewController;
class Window;

// The application delegate: checks the language data bundle at launch (stopping at the fault screen
// when it is missing), loads the German table in the German editions, builds the four tabs with the
// visual broadcast's overlay above them, counts every activation, asks for a promotion on each, runs
// the text broadcast check once the promotion's answer is in, and puts the news badge on the News tab.
class StoneholmAppDelegate final : public QObject, public ApplicationDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoneholmAppDelegate)

public:
    explicit StoneholmAppDelegate(QObject *parent = nullptr);
    // Releases the screens, then the window.
    ~StoneholmAppDelegate() override;

    // The delegate owns the window and the screens handed to these setters; a new one replaces
    // (and destroys) the old one.
    Window *window() const { return m_window.get(); }
    void setWindow(Window *window);
    TabBarController *tabBarController() const;
    void setTabBarController(TabBarController *controller);
    // Held by its navigation stack; kept here to reach the Crafting screen.
    CategoriesViewController *categoriesViewController() const;
    void setCategoriesViewController(CategoriesViewController *controller);
    IntegrityFaultViewController *integrityFaultViewController() const;
    void setIntegrityFaultViewController(IntegrityFaultViewController *controller);
    VisualBroadcastViewController *visualBroadcast() const;
    void setVisualBroadcast(VisualBroadcastViewController *controller);

    // Always true.
    bool didFinishLaunchingWithOptions(Application *application, const QVariantMap &options) override;
    void applicationDidBecomeActive(Application *application) override;

    void setupTabs();
    // The observer of "UpdateBroadcast": "FeedbackBadge" as the News tab's badge.
    void updateBroadcast();
    // The observer of "check_text_broadcast", which the visual broadcast posts.
    void checkTextBroadcast();
    // The text broadcast check on the Crafting screen; nothing without one (fault path).
    void checkBroadcast();

    // The edition's language code, "de" or "en".
    static QString getLanguage();
    // "35_14" as "35¹⁴".
    static QString formatDataValue(const QString &value);

private:
    std::unique_ptr<Window> m_window;
    QPointer<TabBarController> m_tabBarController;
    QPointer<CategoriesViewController> m_categoriesViewController;
    QPointer<IntegrityFaultViewController> m_integrityFaultViewController;
    QPointer<VisualBroadcastViewController> m_visualBroadcast;
};
