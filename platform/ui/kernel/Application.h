#pragma once

#include "platform/ui/kernel/ApplicationDelegate.h"
#include "platform/ui/kernel/DelegatePointer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QEvent;
class QWidget;

// The running app on top of QApplication: launches its delegate, reports each return to the
// foreground and opens addresses outside the program. The app is in the foreground while the window
// the launch showed is shown and not minimised: the launch is the first activation, each return of
// the window from minimised or hidden another; the keyboard focus moving to another window and back
// is none.
class Application final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    // Needs the QApplication to exist.
    static Application &sharedApplication();

    ApplicationDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ApplicationDelegate *delegate);

    // Asks the delegate to launch; a window the launch left hidden is shown all the same. The first
    // activation follows on the main loop (or once the window is restored, when it starts minimised).
    bool launch(const QVariantMap &options = {});
    // launch(), then the main loop until the last window closes; returns the loop's result.
    int run();

    bool isActive() const { return m_active; }

    // Hands the address to the system (browser, mail program) or to a handler set below; false when
    // it cannot be opened or the desktop has no program for it. It tells the user nothing: screens
    // open through URLOpener, which does, unless they have a failure text of their own.
    bool openURL(const QUrl &url);
    // True for http, https and mailto addresses and for schemes with a handler.
    bool canOpenURL(const QUrl &url) const;
    void setURLHandler(const QString &scheme, std::function<void(const QUrl &)> handler);

    // For tests: while on, openURL records the address instead of launching anything.
    void setRecordsOpenedURLs(bool records);
    QList<QUrl> openedURLs() const { return m_openedURLs; }
    void clearOpenedURLs() { m_openedURLs.clear(); }
    // For tests: while on, the desktop opens nothing, as one without a browser or mail program; this
    // wins over recording.
    void setDesktopFailsToOpen(bool fails);

signals:
    void didBecomeActive();
    // The window was minimised or hidden after an activation.
    void willResignActive();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Application();
    void watchWindow(QWidget *window);
    void updateForeground();

    DelegatePointer<ApplicationDelegate> m_delegate;
    QPointer<QWidget> m_window;
    QHash<QString, std::function<void(const QUrl &)>> m_handlers;
    QList<QUrl> m_openedURLs;
    bool m_recordsOpenedURLs = false;
    bool m_desktopFailsToOpen = false;
    bool m_active = false;
};
