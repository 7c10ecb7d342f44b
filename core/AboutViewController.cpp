/*
 * Shows a web page with a refresh button and decides, link by link, what leaves that page. Each
 * appearance of the screen and each refresh goes through loadPage, and the web view then reports
 * back through the delegate methods. Those start and stop the activity indicator, raise an alert
 * on failure, and either let an address load in place or cancel it and hand it to the share sheet,
 * the system or the in-app browser. The widgets exist only once loadView has run.
 */
#include "core/AboutViewController.h"

#include "kit/Edition.h"
#include "kit/PWLingusticsManager.h"
#include "kit/WebPageViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ShareSheet.h"
#include "platform/ui/sheets/URLOpener.h"
#include "platform/web/WebView.h"

#include "ui_AboutView.h"

#include <QTimer>

namespace {
// A setting left empty matches no link: an empty text would be found in every one.
bool containsSetting(const QString &text, const QString &key)
{
    const QString value = BundleInfo::setting(key);
    return !value.isEmpty() && text.contains(value);
}
} // namespace

AboutViewController::AboutViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

// The web view is a child of the view, not of m_ui, so it may still be alive after this body;
// clearing the delegate stops it from calling a destroyed controller. m_ui is null if the view was
// never loaded.
AboutViewController::~AboutViewController()
{
    if (m_ui)
        m_ui->aboutWebView->setDelegate(nullptr);
}

WebView *AboutViewController::aboutWebView() const
{
    return m_ui ? m_ui->aboutWebView : nullptr;
}

ActivityIndicator *AboutViewController::activityIndicator() const
{
    return m_ui ? m_ui->activityIndicator : nullptr;
}

void AboutViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::AboutView>();
    m_ui->setupUi(view);
    m_ui->activityIndicator->setStyle(ActivityIndicator::Style::Gray);
    m_ui->aboutWebView->setDelegate(this);
    setView(view);
}

void AboutViewController::viewDidLoad()
{
    navigationItem()->setTitle(PWLingusticsManager::translated(QStringLiteral("Feedback")));
    auto *refresh = new BarButtonItem(BarButtonItem::SystemItem::Refresh);
    connect(refresh, &BarButtonItem::triggered, this, &AboutViewController::loadPage);
    navigationItem()->setRightBarButtonItem(refresh);
    UIViewControllerWithAd::viewDidLoad();
}

void AboutViewController::viewDidAppear(bool animated)
{
    UIViewControllerWithAd::viewDidAppear(animated);
    loadPage();
}

// For the language "de" the part after the base address is "/tagged/de/?pro=1".
QString AboutViewController::pageAddress()
{
    return BundleInfo::setting(QStringLiteral("NewsBlogBaseURL")) +
           QStringLiteral("/tagged/%1/?pro=%2").arg(Edition::language()).arg(1);
}

void AboutViewController::loadPage()
{
    // Called for its side effect: it makes sure loadView has run, so m_ui is set when loadPage is
    // called before the screen was ever shown.
    view();
    m_ui->aboutWebView->loadRequest(QUrl(pageAddress()));
}

// The first matching rule wins; false cancels the load in the web view and true lets it go on
// there.
bool AboutViewController::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url, WebViewNavigationType)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    Log::write(QStringLiteral("REQUEST: %1").arg(text));

    // What happens outside the page waits for the next turn of the main loop, so the web view has
    // its answer first.
    if (text.contains(QLatin1String("#Share"))) {
        // With this as context, the pending call is dropped if the controller is destroyed first.
        QTimer::singleShot(0, this, &AboutViewController::showShareSheet);
        return false;
    }
    if (containsSetting(text, QStringLiteral("StoreWebPrefix"))) {
        QTimer::singleShot(0, this, [this, url] { openWithSystem(url); });
        return false;
    }
    if (text.contains(QLatin1String("http://")) &&
        !containsSetting(text, QStringLiteral("DevelopmentSitePrefix")) &&
        !containsSetting(text, QStringLiteral("NewsBlogHost")) && !text.contains(QLatin1String("mailto"))) {
        QTimer::singleShot(0, this, [this, text] { openInAppBrowser(text); });
        return false;
    }
    if (text.contains(QLatin1String("mailto"))) {
        QTimer::singleShot(0, this, [this, url] { openWithSystem(url); });
        return false;
    }
    return true;
}

void AboutViewController::webViewDidStartLoad(WebView *)
{
    // No null check is needed: loadView, which sets this delegate, creates m_ui first.
    m_ui->activityIndicator->startAnimating();
}

void AboutViewController::webViewDidFinishLoad(WebView *)
{
    m_ui->activityIndicator->stopAnimating();
}

void AboutViewController::webViewDidFailLoadWithError(WebView *, const QString &error)
{
    // A failed load has to stop the indicator here too. The real error goes only to the log; the
    // user sees a fixed, translated text.
    m_ui->activityIndicator->stopAnimating();
    Log::write(QStringLiteral("ERROR: %1").arg(error));
    auto *alert = new AlertView(PWLingusticsManager::translated(QStringLiteral("Error")),
                                PWLingusticsManager::translated(QStringLiteral("No internet connection")),
                                nullptr, PWLingusticsManager::translated(QStringLiteral("Dismiss")));
    alert->show();
}

void AboutViewController::showShareSheet()
{
    auto *sheet = new ShareSheet(QUrl(BundleInfo::setting(QStringLiteral("StorePageURL"))),
                                 QString::fromUtf8(ShareTitle), this);
    // The sheet is anchored to the tab bar when the screen sits in a tab bar controller, otherwise
    // to its own view.
    if (TabBarController *tabs = tabBarController())
        sheet->showFromTabBar(tabs->tabBar());
    else
        sheet->showInView(view());
}

void AboutViewController::openWithSystem(const QUrl &url)
{
    URLOpener::openURL(url);
}

void AboutViewController::openInAppBrowser(const QString &address)
{
    auto *browser = new WebPageViewController;
    browser->setTintColor(Color::fromRGB(46, 33, 29));
    browser->setNavigateURL(address);
    presentModalViewController(browser, true);
}
