/*
 * Drives an application delegate through launch, foreground changes and termination, and routes
 * the opening of URLs. The foreground state follows one watched window: its events queue a check,
 * and only a real change is reported, to the delegate first and then by signal. URLs go to a
 * handler registered for their scheme or else to the desktop, unless the recording or failure
 * switch steps in.
 */
#include "platform/ui/kernel/Application.h"

#include "platform/ui/kernel/Window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>

Application &Application::sharedApplication()
{
    static Application application;
    return application;
}

Application::Application()
{
    // The QApplication must exist before the first call of sharedApplication(), since the
    // constructor connects to it.
    Q_ASSERT(qApp);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (ApplicationDelegate *delegate = m_delegate.get())
            delegate->applicationWillTerminate(this);
    });
}

void Application::setDelegate(ApplicationDelegate *delegate)
{
    m_delegate = delegate;
    // Forgetting the active state lets the next updateForeground() tell the new delegate that the
    // application is active, even if the window was in front all along.
    m_active = false;
}

bool Application::launch(const QVariantMap &options)
{
    ApplicationDelegate *delegate = m_delegate.get();
    const bool launched = delegate ? delegate->didFinishLaunchingWithOptions(this, options) : false;
    // Asked for only after the delegate has run, so that a window made during launch is found.
    Window *window = Window::keyWindow();
    if (window && !window->isVisible()) {
        window->show();
        window->activateWindow();
    }
    watchWindow(window);
    // The window was shown before the filter was installed, so its show event went unseen; this
    // queued check makes up for it and runs once the event loop turns.
    QMetaObject::invokeMethod(this, &Application::updateForeground, Qt::QueuedConnection);
    return launched;
}

int Application::run()
{
    launch();
    return QApplication::exec();
}

void Application::watchWindow(QWidget *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.data()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // Judged on the next turn of the loop, when a restore has brought both its state change
            // and its show.
            QMetaObject::invokeMethod(this, &Application::updateForeground, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Application::updateForeground()
{
    // Losing the keyboard focus to another window does not count; only hiding or minimising does.
    // Without a window the application is inactive.
    const bool active = m_window && m_window->isVisible() && !m_window->isMinimized();
    // Several events of one change each queue a check; the first reports it and the rest stop
    // here.
    if (active == m_active)
        return;
    m_active = active;
    ApplicationDelegate *delegate = m_delegate.get();
    if (active) {
        if (delegate)
            delegate->applicationDidBecomeActive(this);
        emit didBecomeActive();
    } else {
        if (delegate)
            delegate->applicationWillResignActive(this);
        emit willResignActive();
    }
}

bool Application::canOpenURL(const QUrl &url) const
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto") || m_handlers.contains(scheme);
}

bool Application::openURL(const QUrl &url)
{
    if (!canOpenURL(url))
        return false;
    const auto handler = m_handlers.value(url.scheme().toLower());
    // The failure switch touches only schemes without a handler, and it comes before the
    // recording, so a failed URL is not recorded.
    if (!handler && m_desktopFailsToOpen)
        return false;
    // While recording, even a registered handler is not called; the URL is only noted and reported
    // as opened.
    if (m_recordsOpenedURLs) {
        m_openedURLs.append(url);
        return true;
    }
    if (handler) {
        handler(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void Application::setURLHandler(const QString &scheme, std::function<void(const QUrl &)> handler)
{
    // An empty function unregisters the scheme. Keys are stored in lower case because the lookups
    // use lower case too.
    if (handler)
        m_handlers.insert(scheme.toLower(), std::move(handler));
    else
        m_handlers.remove(scheme.toLower());
}

void Application::setRecordsOpenedURLs(bool records)
{
    // URLs recorded so far stay in the list when this is switched off.
    m_recordsOpenedURLs = records;
}

void Application::setDesktopFailsToOpen(bool fails)
{
    m_desktopFailsToOpen = fails;
}
