#include "tools/screen-host/ScreenHost.h"

#include "kit/Edition.h"
#include "kit/PWLingusticsManager.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "tools/screen-host/ScreenRegistry.h"

namespace {
// The tint start-up gives the app's own stacks.
const QColor stackTint(46, 33, 29);
} // namespace

std::unique_ptr<ScreenHost> ScreenHost::create(const QString &screenName)
{
    ViewController *root = screenName.isEmpty() ? new ViewController : ScreenRegistry::create(screenName);
    if (!root)
        return nullptr;
    return std::unique_ptr<ScreenHost>(new ScreenHost(root));
}

ScreenHost::ScreenHost(ViewController *root)
    : m_window(std::make_unique<Window>()), m_rootViewController(root)
{
    m_window->setWindowTitle(
        BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName")).toString());
    m_navigationController = new NavigationController(root, this);
    m_navigationController->navigationBar()->setTintColor(stackTint);
}

ScreenHost::~ScreenHost()
{
    delete m_setupViewController;
    delete m_navigationController;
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
    QWidget *stack = m_navigationController->view();
    stack->setGeometry(m_window->bounds());
    m_window->addSubview(stack);
    setup->setGeometry(m_window->bounds());
    m_window->addSubview(setup);
    m_window->makeKeyAndVisible();
    return true;
}

void ScreenHost::setupViewControllerDelegateDidFinish(SetupViewController *setup)
{
    setup->view()->hide();
    setup->deleteLater();
}
