/*
 * Starts the app and holds its top-level screens. Launch checks for the language bundle: without
 * it only an alert and the fault screen are set up, otherwise the tabs, then the overlay screen,
 * and finally the observers that later drive the badge and the update check. The tab bar, fault
 * and overlay controllers are owned through replaceOwned, while the categories screen is merely
 * pointed at. Many steps test m_window or a controller first, because either may be absent.
 */
#include "core/StoneholmAppDelegate.h"

#include "core/AboutViewController.h"
#include "core/IntegrityFaultViewController.h"
#include "core/LaunchTrace.h"
#include "core/TabStack.h"
#include "core/VisualBroadcastViewController.h"
#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "kit/PWLingusticsManager.h"
#include "kit/PWWebView.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/ExceptionGuard.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/navigation/TabBarItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/web/WebEngineLoader.h"
#include "reference/CategoriesViewController.h"
#include "reference/ItemManager.h"
#include "reference/MobCategoryViewController.h"
#include "servers/ServerListViewController.h"

namespace {
// The count is stored in the user defaults under this name, so renaming it loses the count so far.
const QString runCountKey = QStringLiteral("AppRuncount");
const QString updateBroadcastName = QStringLiteral("UpdateBroadcast");

// The delegate owns what its setters are given: a new screen replaces (and destroys) the old one.
template <class Controller>
void replaceOwned(QPointer<Controller> &held, Controller *controller, QObject *owner)
{
    // Without this check, setting the same controller again would delete the very object that is
    // to be kept.
    if (held == controller)
        return;
    delete held;
    held = controller;
    // A null controller just clears the slot, after the old one has been deleted.
    if (controller)
        controller->setParent(owner);
}

// Makes a null string visible in logs and alerts as "(null)"; a string that is empty but not null
// stays empty.
QString described(const QString &text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}
} // namespace

StoneholmAppDelegate::StoneholmAppDelegate(QObject *parent) : QObject(parent) {}

// The controllers are deleted by hand so that they go before the window; left to QObject's child
// clean-up they would go after it. The categories pointer is only cleared, as that screen belongs
// to its tab. Deleting a null pointer does nothing, so screens that were never made need no check.
StoneholmAppDelegate::~StoneholmAppDelegate()
{
    m_categoriesViewController = nullptr;
    delete m_integrityFaultViewController;
    delete m_tabBarController;
    delete m_visualBroadcast;
    m_window.reset();
}

// Takes ownership and destroys the previous window. The comparison matters: resetting to the
// pointer already held would destroy the window and keep a dangling pointer.
void StoneholmAppDelegate::setWindow(Window *window)
{
    if (m_window.get() != window)
        m_window.reset(window);
}

TabBarController *StoneholmAppDelegate::tabBarController() const
{
    return m_tabBarController;
}

CategoriesViewController *StoneholmAppDelegate::categoriesViewController() const
{
    return m_categoriesViewController;
}

IntegrityFaultViewController *StoneholmAppDelegate::integrityFaultViewController() const
{
    return m_integrityFaultViewController;
}

void StoneholmAppDelegate::setTabBarController(TabBarController *controller)
{
    replaceOwned(m_tabBarController, controller, this);
}

// Not owned, unlike the other controllers: the previous screen is not deleted and the new one gets
// no parent here.
void StoneholmAppDelegate::setCategoriesViewController(CategoriesViewController *controller)
{
    m_categoriesViewController = controller;
}

void StoneholmAppDelegate::setIntegrityFaultViewController(IntegrityFaultViewController *controller)
{
    replaceOwned(m_integrityFaultViewController, controller, this);
}

VisualBroadcastViewController *StoneholmAppDelegate::visualBroadcast() const
{
    return m_visualBroadcast;
}

void StoneholmAppDelegate::setVisualBroadcast(VisualBroadcastViewController *controller)
{
    replaceOwned(m_visualBroadcast, controller, this);
}

bool StoneholmAppDelegate::didFinishLaunchingWithOptions(Application *, const QVariantMap &)
{
    // Installed before any screen is made, so an item link in any web view already has its
    // handler.
    PWWebView::setItemLinkHandler(
        [](const QUrl &url) { ItemManager::sharedItemManager().processItemWebRequest(url); });
    const QString bundleName = FileSystemHelper::getBundleName();
    const QString bundlePath = FileSystemHelper::dataFilePathInBundleForName(bundleName);
    Log::write(QStringLiteral("WOW = %1").arg(described(bundlePath)));

    // This branch returns early, so there are no tabs, no overlay and no observers afterwards; the
    // methods below have to cope with those pointers being null. It still returns true, and the
    // launch goes on with the fault screen.
    if (!FileSystemHelper::fileExistsAtPath(bundlePath)) {
        Log::write(QStringLiteral("Language bundle doesn't exist!"));
        auto *alert = new AlertView(
            QStringLiteral("Bundle Integrity Fault"),
            QStringLiteral(
                "Sorry, some data seems to be missing or corrupt.  Please re-install this app via the App "
                "Store to fix this issue.\n\nTechnical data:\n{%1}")
                .arg(described(bundleName)),
            nullptr, QStringLiteral("Dismiss"));
        alert->show();
        setIntegrityFaultViewController(new IntegrityFaultViewController);
        if (m_window) {
            QWidget *faultView = m_integrityFaultViewController->view();
            m_window->addSubview(faultView);
            faultView->setGeometry(m_window->frame());
        }
        return true;
    }

    // setLanguage is called only when the edition's language is "de". If it fails, the alert
    // announces English and the launch continues with the tabs.
    if (getLanguage() == QLatin1String("de") &&
        !PWLingusticsManager::sharedPWLingusticsManager().setLanguage(QStringLiteral("de"))) {
        auto *alert = new AlertView(QStringLiteral("Language Missing"),
                                    QStringLiteral("This application will now default to English."), nullptr,
                                    QStringLiteral("Dismiss"));
        alert->show();
    }

    Log::write(QStringLiteral("Docs: %1").arg(FileSystemHelper::dataFilePathInDocuments(QString())));
    setupTabs();
    // The overlay is added to the window after the tabs' view, so setupTabs has to run first.
    setVisualBroadcast(new VisualBroadcastViewController);
    if (m_window) {
        QWidget *overlay = m_visualBroadcast->view();
        overlay->setGeometry(m_window->frame());
        m_window->addSubview(overlay);
        m_window->makeKeyAndVisible();
    }
    NotificationCenter::defaultCenter().addObserver(this, QStringLiteral("check_text_broadcast"),
                                                    [this](const Notification &) { checkTextBroadcast(); });
    return true;
}

void StoneholmAppDelegate::setupTabs()
{
    // Hides the old tabs when they are being rebuilt. The isViewLoaded test avoids creating a view
    // just to hide it.
    if (m_tabBarController && m_tabBarController->isViewLoaded())
        m_tabBarController->view()->hide();
    m_categoriesViewController = nullptr;

    auto stack = [](ViewController *root, const QString &title, const QString &image) {
        return TabStack::make(root, PWLingusticsManager::translated(title), image);
    };

    auto *categories = new CategoriesViewController;
    categories->setTitle(PWLingusticsManager::translated(QStringLiteral("Crafting")));
    m_categoriesViewController = categories;
    // The order is the tab order, and updateBroadcast sets its badge by index: News must stay at
    // index 3 or the badge lands on another tab.
    const QList<ViewController *> stacks{
        stack(categories, QStringLiteral("Crafting"), QStringLiteral("97-puzzle.png")),
        stack(new MobCategoryViewController, QStringLiteral("Mobs"), QStringLiteral("gloomertab.png")),
        stack(new ServerListViewController, QStringLiteral("Servers"), QStringLiteral("85-trophy.png")),
        stack(new AboutViewController, QStringLiteral("News"), QStringLiteral("124-bullhorn.png")),
    };

    auto *tabs = new TabBarController;
    // Deletes any earlier tab bar controller, so nothing may use the old one from here on.
    setTabBarController(tabs);
    tabs->setViewControllers(stacks);
    LaunchTrace::reportFirstPaint(tabs->tabBar());
    // The web engine is not needed for the tabs' first paint: it loads right after it.
    WebEngineLoader::loadAfterFirstPaint(tabs->tabBar());
    if (m_window) {
        tabs->view()->setGeometry(m_window->bounds());
        m_window->addSubview(tabs->view());
    }

    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Removed before being added, so running setupTabs again leaves one observer and not two.
    center.removeObserver(this, updateBroadcastName);
    center.addObserver(this, updateBroadcastName, [this](const Notification &) { updateBroadcast(); });

    if (m_window)
        m_window->setBackgroundPattern(UIImage_Helper::imageNamed(QStringLiteral("slbbg.png")));
}

// Each activation adds one to the stored run count, so 4 becomes 5, and saves it before the
// notification goes out. The advert is requested only if the overlay screen exists, which it does
// not after a failed bundle check.
void StoneholmAppDelegate::applicationDidBecomeActive(Application *)
{
    ExceptionGuard::run([this] {
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        defaults.setInteger(defaults.integerForKey(runCountKey) + 1, runCountKey);
        defaults.synchronize();
        NotificationCenter::defaultCenter().postNotification(QStringLiteral("ApplicationDidBecomeActive"));
        if (m_visualBroadcast)
            m_visualBroadcast->requestAdvert();
    });
}

// Copies the stored badge text to the News tab. A missing or empty entry becomes a null string, so
// the tab item gets a single form for "no badge".
void StoneholmAppDelegate::updateBroadcast()
{
    ExceptionGuard::run([this] {
        QString badge =
            UserDefaults::standardUserDefaults().objectForKey(QStringLiteral("FeedbackBadge")).toString();
        if (badge.isEmpty())
            badge = QString();
        if (!m_tabBarController)
            return;
        const QList<ViewController *> tabs = m_tabBarController->viewControllers();
        // Guards the fixed index: with fewer than four tabs nothing is set.
        if (tabs.size() > 3)
            tabs.at(3)->tabBarItem()->setBadgeValue(badge);
    });
}

void StoneholmAppDelegate::checkTextBroadcast()
{
    checkBroadcast();
}

// Does nothing until setupTabs has created the categories screen, and so nothing at all on the
// fault screen.
void StoneholmAppDelegate::checkBroadcast()
{
    if (m_categoriesViewController)
        m_categoriesViewController->checkForUpdate();
}

// Reads the same source as the News page address, so the launch check and that page agree on the
// language.
QString StoneholmAppDelegate::getLanguage()
{
    return Edition::language();
}

QString StoneholmAppDelegate::formatDataValue(const QString &value)
{
    return Edition::formatDataValue(value);
}
