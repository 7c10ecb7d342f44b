#include "platform/ui/kernel/Application.h"

#include "platform/ui/kernel/Window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>

Application &Application::sharedApplication()
{
    static Application application;
    return application;
}

Application::Application()
{
    Q_ASSERT(qApp);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Application::stateChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (ApplicationDelegate *delegate = m_delegate.get())
            delegate->applicationWillTerminate(this);
    });
}

void Application::setDelegate(ApplicationDelegate *delegate)
{
    m_delegate = delegate;
    m_active = false;
}

bool Application::launch(const QVariantMap &options)
{
    ApplicationDelegate *delegate = m_delegate.get();
    const bool launched = delegate ? delegate->didFinishLaunchingWithOptions(this, options) : false;
    if (Window *window = Window::keyWindow(); window && !window->isVisible()) {
        window->show();
        window->activateWindow();
    }
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        QTimer::singleShot(0, this, [this] {
            if (QGuiApplication::applicationState() == Qt::ApplicationActive)
                stateChanged(Qt::ApplicationActive);
        });
    return launched;
}

int Application::run()
{
    launch();
    return QApplication::exec();
}

void Application::stateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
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
    if (!handler && m_desktopFailsToOpen)
        return false;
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
    if (handler)
        m_handlers.insert(scheme.toLower(), std::move(handler));
    else
        m_handlers.remove(scheme.toLower());
}

void Application::setRecordsOpenedURLs(bool records)
{
    m_recordsOpenedURLs = records;
}

void Application::setDesktopFailsToOpen(bool fails)
{
    m_desktopFailsToOpen = fails;
}
