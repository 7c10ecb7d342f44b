#pragma once

#include "platform/ui/ApplicationDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CategoriesViewController;
class IntegrityFaultViewController;
class TabBarController;
class Window;

// The application delegate: checks the language data bundle at launch (stopping at the fault screen
// when it is missing), loads the German table in the German editions, builds the four tabs, counts
// every activation and puts the news badge on the News tab.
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

    // Always true.
    bool didFinishLaunchingWithOptions(Application *application, const QVariantMap &options) override;
    void applicationDidBecomeActive(Application *application) override;

    void setupTabs();
    // The observer of "UpdateBroadcast": "FeedbackBadge" as the News tab's badge.
    void updateBroadcast();

    // The edition's language code, "de" or "en".
    static QString getLanguage();
    // "35_14" as "35¹⁴".
    static QString formatDataValue(const QString &value);

private:
    std::unique_ptr<Window> m_window;
    QPointer<TabBarController> m_tabBarController;
    QPointer<CategoriesViewController> m_categoriesViewController;
    QPointer<IntegrityFaultViewController> m_integrityFaultViewController;
};
