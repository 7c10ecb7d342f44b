/*
 * Builds an HTML page in memory and shows it in a web view that reports back to this object as its
 * delegate. loadView() has to come first, as it creates m_ui and connects the delegate before
 * viewDidLoad() starts the load. The activity indicator follows the load events, starting with a
 * load and stopping on success and failure alike. Requests to open an address are decided by
 * InAppBrowserRouting.
 */
#include "reference/earlier/MobViewController.h"

#include "kit/InAppBrowserRouting.h"
#include "kit/UIImage_Helper.h"
#include "kit/html/HTMLKitHelpers.h"
#include "kit/html/HTMLLiteral.h"
#include "kit/html/HTMLPage.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/web/WebView.h"

#include "ui_MobView.h"

MobViewController::MobViewController(QObject *parent) : ViewController(parent) {}

MobViewController::~MobViewController()
{
    // The pointer is null when the view was destroyed earlier. Otherwise the delegate is cleared
    // before loading stops, so that stopping cannot call back into an object that is being
    // destroyed.
    if (m_webView) {
        m_webView->setDelegate(nullptr);
        m_webView->stopLoading();
    }
}

WebView *MobViewController::webView() const
{
    return m_webView;
}

ActivityIndicator *MobViewController::activityIndicator() const
{
    return m_ui ? m_ui->activityIndicator : nullptr;
}

void MobViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::MobView>();
    m_ui->setupUi(view);
    // The interface file's one connection: the web view reports to this screen.
    m_webView = m_ui->webView;
    m_webView->setDelegate(this);
    setView(view);
}

void MobViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("blackbg.gif")));
    auto page = HTMLPage::create();
    page->addCSSFile(QStringLiteral("Style.css"));
    page->addDiv(generateDescription());
    // A page loaded from a string has no address of its own, so relative names in it are resolved
    // against this base.
    m_ui->webView->loadHTMLString(page->serialise(), HTMLKitHelpers::getBaseURL());
    m_ui->webView->setOpaque(false);
}

std::shared_ptr<HTMLDiv> MobViewController::generateDescription() const
{
    auto description = HTMLDiv::create();
    description->setClassName(QStringLiteral("ingredientsList"));
    description->addControl(
        HTMLLiteral::create(QStringLiteral("<div class='ingredientsHeader'><h1>Summary</h1></div>")));
    description->addControl(HTMLLiteral::create(QStringLiteral("<div class='caption'>%1</div>").arg("DESC")));
    return description;
}

bool MobViewController::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url, WebViewNavigationType)
{
    return InAppBrowserRouting::shouldStartLoad(this, url);
}

void MobViewController::webViewDidStartLoad(WebView *)
{
    m_ui->activityIndicator->startAnimating();
}

void MobViewController::webViewDidFinishLoad(WebView *)
{
    m_ui->activityIndicator->stopAnimating();
}

void MobViewController::webViewDidFailLoadWithError(WebView *, const QString &)
{
    m_ui->activityIndicator->stopAnimating();
}
