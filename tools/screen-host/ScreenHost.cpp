/*
 * Builds the window for one screen and runs its launch. create() turns a name into a root
 * controller, the constructor puts it in a stack or leaves it bare, and
 * didFinishLaunchingWithOptions() lays the setup view over it until the delegate call removes that
 * view.
 */
#include "tools/screen-host/ScreenHost.h"

#include "kit/Edition.h"
#include "kit/PWLingusticsManager.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "tools/screen-host/ScreenRegistry.h"

namespace {
// The tint start-up gives the app's own stacks.
const QColor stackTint(46, 33, 29);
} // namespace

std::unique_ptr<ScreenHost> ScreenHost::create(const QString &screenName)
{
    // The constructor is private, so std::make_unique could not reach it.
    if (screenName.isEmpty())
        return std::unique_ptr<ScreenHost>(new ScreenHost(new ViewController, true, {}));
    const ScreenRegistry::Entry *entry = ScreenRegistry::entry(screenName);
    if (!entry)
        return nullptr;
    return std::unique_ptr<ScreenHost>(
        new ScreenHost(entry->create(), entry->inNavigationStack, entry->opened));
}

ScreenHost::ScreenHost(ViewController *root, bool inNavigationStack,
                       std::function<void(ViewController *)> opened)
    : m_window(std::make_unique<Window>()), m_rootViewController(root), m_opened(std::move(opened))
{
    m_window->setWindowTitle(
        BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName")).toString());
    if (inNavigationStack) {
        m_navigationController = new NavigationController(root, this);
        m_navigationController->navigationBar()->setTintColor(stackTint);
    } else {
        // With no stack around it, the bare root belongs to the host itself.
        root->setParent(this);
    }
}

ScreenHost::~ScreenHost()
{
    // Left to ~QObject, children of the host would outlive m_window, so they go first. The
    // QPointers read null for whatever is already gone, which makes a second delete harmless.
    delete m_setupViewController;
    delete m_navigationController;
    delete m_rootViewController;
    m_window.reset();
}

bool ScreenHost::didFinishLaunchingWithOptions(Application *, const QVariantMap &)
{
    // The German editions show their screens with the German table, as the app does.
    if (Edition::language() == QLatin1String("de"))
        PWLingusticsManager::sharedPWLingusticsManager().setLanguage(QStringLiteral("de"));
    m_window->setBackgroundPattern(UIImage_Helper::imageNamed(QStringLiteral("slbbg.png")));
    // The setup unpacks the patches as its view loads, so that the screen finds them in the documents.
    m_setupViewController = new SetupViewController(this);
    m_setupViewController->setDelegate(this);
    QWidget *setup = m_setupViewController->view();
    // Fetched after the setup's view, because loading that one unpacks the patches.
    QWidget *stack = m_navigationController ? m_navigationController->view() : m_rootViewController->view();
    stack->setGeometry(m_window->bounds());
    m_window->addSubview(stack);
    setup->setGeometry(m_window->bounds());
    m_window->addSubview(setup);
    m_window->makeKeyAndVisible();
    // Empty for SLB_SCREEN entries, and calling an empty std::function throws.
    if (m_opened)
        m_opened(m_rootViewController);
    return true;
}

void ScreenHost::setupViewControllerDelegateDidFinish(SetupViewController *setup)
{
    setup->view()->hide();
    // Deletion waits for the event loop, so setupViewController() stays non-null until then
    // although the view is already hidden.
    setup->deleteLater();
}
