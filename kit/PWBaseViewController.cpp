#include "kit/PWBaseViewController.h"

#include "kit/UIImage_Helper.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PatternBackground.h"
#include "platform/ui/Window.h"

#include <QColor>

namespace {
const QString removeHudName = QStringLiteral("kRemoveHud");
const QString hideHudCall = QStringLiteral("hideHud");
const QString dismissViewCall = QStringLiteral("dismissView");
const QString popViewCall = QStringLiteral("popView");
} // namespace

PWBaseViewController::PWBaseViewController(QObject *parent) : ViewController(parent) {}

PWBaseViewController::~PWBaseViewController()
{
    cancelAllRequests();
    DelayedCall::cancelPreviousPerformRequests(this, hideHudCall);
    DelayedCall::cancelPreviousPerformRequests(this, dismissViewCall);
    DelayedCall::cancelPreviousPerformRequests(this, popViewCall);
    NotificationCenter::defaultCenter().removeObserver(this);
    // An overlay on the screen's own view goes with the view; one on the window would otherwise
    // cover the app for good, since its timed hide was just cancelled.
    if (m_hud && !(isViewLoaded() && view()->isAncestorOf(m_hud))) {
        m_hud->setRemoveFromSuperViewOnHide(true);
        if (m_hud->isShowing())
            m_hud->hideAnimated(true);
        else
            m_hud->deleteLater();
    }
}

QString PWBaseViewController::createUUID()
{
    return Device::createUUID();
}

bool PWBaseViewController::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const
{
    return orientation == InterfaceOrientation::Portrait;
}

void PWBaseViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    if (m_uniqueID.isNull()) {
        m_uniqueID = createUUID();
        Log::write(QStringLiteral("Sender became ID %1").arg(m_uniqueID));
    }
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.removeObserver(this, removeHudName);
    center.addObserver(this, removeHudName, [this](const Notification &) { hideHud(); });

    if (m_disableBackground)
        PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("slbbg.png")));
    else
        PatternBackground::clear(view());

    if (!m_disableNavTint)
        if (NavigationController *navigation = navigationController())
            navigation->navigationBar()->setTintColor(QColor(42, 30, 26));

    if (!m_cancelButtonTitle.isNull()) {
        auto *cancel =
            new BarButtonItem(m_cancelButtonTitle, BarButtonItem::Style::Bordered, navigationItem());
        connect(cancel, &BarButtonItem::triggered, this,
                [this, cancel] { closeModalViewController(cancel); });
        navigationItem()->setLeftBarButtonItem(cancel, false);
    }
    if (!m_navTitle.isNull())
        navigationItem()->setTitle(m_navTitle);
}

// ---- Progress overlay ----------------------------------------------------------------------------

void PWBaseViewController::replaceHud(QWidget *host)
{
    if (m_hud) {
        m_hud->setRemoveFromSuperViewOnHide(true);
        if (m_hud->isShowing())
            m_hud->hideAnimated(true);
        else
            m_hud->deleteLater();
        m_hud = nullptr;
    }
    if (!host)
        return;
    m_hud = new ProgressOverlay(host);
    m_hud->raise();
}

void PWBaseViewController::createHudOnView()
{
    replaceHud(view());
}

void PWBaseViewController::createHudOnWindow()
{
    replaceHud(Window::keyWindow());
}

void PWBaseViewController::showHud(const QString &title)
{
    createHudOnView();
    m_hud->setLabelText(title);
    m_hud->showAnimated(true);
}

void PWBaseViewController::showHud()
{
    showHud(QString());
}

void PWBaseViewController::showHudOnWindow(const QString &title)
{
    createHudOnWindow();
    if (!m_hud)
        return;
    m_hud->setLabelText(title);
    m_hud->showAnimated(true);
}

void PWBaseViewController::showHudOnWindow()
{
    showHudOnWindow(QString());
}

void PWBaseViewController::showWithCustomView(QWidget *view, const QString &title, float seconds)
{
    createHudOnWindow();
    if (!m_hud) {
        delete view;
        return;
    }
    m_hud->setCustomView(view);
    m_hud->setMode(ProgressOverlay::Mode::CustomView);
    m_hud->setLabelText(title);
    m_hud->showAnimated(true);
    if (seconds != 0.0f)
        DelayedCall::perform(this, hideHudCall, seconds, [this] { hideHud(); });
}

void PWBaseViewController::showTick(const QString &title)
{
    showWithCustomView(new ImageView(UIImage_Helper::imageNamed(QStringLiteral("Check.png"))), title, 1.5f);
}

void PWBaseViewController::showSadFace(const QString &title)
{
    showWithCustomView(new ImageView(UIImage_Helper::imageNamed(QStringLiteral("SadFace.png"))), title, 1.5f);
}

void PWBaseViewController::hideHud()
{
    if (m_hud)
        m_hud->hideAnimated(true);
}

// ---- Modal screens and navigation ----------------------------------------------------------------

void PWBaseViewController::presentModalViewController(ViewController *controller,
                                                      bool withNavigationController, const QString &title,
                                                      const QString &cancelButtonTitle)
{
    if (!controller)
        return;
    if (!withNavigationController) {
        ViewController::presentModalViewController(controller, true);
        return;
    }
    if (auto *screen = qobject_cast<PWBaseViewController *>(controller)) {
        screen->setCancelButtonTitle(cancelButtonTitle);
        screen->setNavTitle(title);
    }
    ViewController::presentModalViewController(new NavigationController(controller), true);
}

void PWBaseViewController::presentModalViewController(ViewController *controller,
                                                      bool withNavigationController,
                                                      const QString &cancelButtonTitle)
{
    presentModalViewController(controller, withNavigationController, QString(), cancelButtonTitle);
}

void PWBaseViewController::closeModalViewController(QObject *)
{
    dismissModalViewController(true);
}

void PWBaseViewController::dismissView()
{
    dismissModalViewController(true);
}

void PWBaseViewController::dismissViewAfterDelay(float seconds)
{
    DelayedCall::perform(this, dismissViewCall, seconds, [this] { dismissView(); });
}

void PWBaseViewController::popView()
{
    if (NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

void PWBaseViewController::popViewAfterDelay(float seconds)
{
    DelayedCall::perform(this, popViewCall, seconds, [this] { popView(); });
}

// ---- Notifications -------------------------------------------------------------------------------

void PWBaseViewController::registerNofication(const QString &name, std::function<void()> selector)
{
    registerNofication(name, [selector = std::move(selector)](const Notification &) { selector(); });
}

void PWBaseViewController::registerNofication(const QString &name,
                                              std::function<void(const Notification &)> selector)
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.removeObserver(this, name);
    center.addObserver(this, name, std::move(selector));
}

void PWBaseViewController::unregisterNotification(const QString &name)
{
    NotificationCenter::defaultCenter().removeObserver(this, name);
}

void PWBaseViewController::postNotification(const QString &name)
{
    NotificationCenter::defaultCenter().postNotification(name);
}

// ---- Request road --------------------------------------------------------------------------------

void PWBaseViewController::cancelAllRequests() {}
