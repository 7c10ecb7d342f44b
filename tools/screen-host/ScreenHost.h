#pragma once

#include "platform/ui/kernel/ApplicationDelegate.h"
#include "platform/ui/navigation/NavigationController.h"
#include "reference/earlier/SetupViewController.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Window;

// Opens one registered screen (or, for the empty name, an empty screen) as the root of a navigation
// stack in the phone window, or bare when it is a root of its own, for screens that nothing in the
// app opens. The setup screen runs first above it, unpacking the content patches, and goes away once
// it has faded.
class ScreenHost final : public QObject, public ApplicationDelegate, public SetupViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenHost)

public:
    // Null when the name is not registered.
    static std::unique_ptr<ScreenHost> create(const QString &screenName);
    ~ScreenHost() override;

    Window *window() const { return m_window.get(); }
    // Null for a screen shown bare.
    NavigationController *navigationController() const { return m_navigationController; }
    ViewController *rootViewController() const { return m_rootViewController; }
    // Null once it has finished.
    SetupViewController *setupViewController() const { return m_setupViewController; }

    bool didFinishLaunchingWithOptions(Application *application, const QVariantMap &options) override;
    void setupViewControllerDelegateDidFinish(SetupViewController *setup) override;

private:
    ScreenHost(ViewController *root, bool inNavigationStack, std::function<void(ViewController *)> opened);

    std::unique_ptr<Window> m_window;
    QPointer<NavigationController> m_navigationController;
    QPointer<ViewController> m_rootViewController;
    QPointer<SetupViewController> m_setupViewController;
    std::function<void(ViewController *)> m_opened;
};
