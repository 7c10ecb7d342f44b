/*
 * Runs a small browser screen: a web view between a navigation bar and a toolbar, with an error
 * label and a spinner. loadView builds the widgets and buttons, then viewDidLoad starts the first
 * address. From there the web view's start, finish and fail callbacks set the title, the spinner,
 * the label and which buttons are enabled. The widgets exist only once loadView has run, so code
 * that uses them without a check must come after it.
 */
#include "kit/WebPageViewController.h"

#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/Toolbar.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/web/WebView.h"

#include "ui_WebPageView.h"

#include <QGraphicsOpacityEffect>

namespace {
constexpr int FadeMilliseconds = 500;
constexpr double ErrorFadeDelay = 0.5;
// Names the pending fade. webViewDidStartLoad cancels by the same key that
// webViewDidFailLoadWithError schedules with, so both must use this constant.
const char *const ErrorFadeCall = "fadeInErrorLabel";
} // namespace

WebPageViewController::WebPageViewController(QObject *parent) : ViewController(parent) {}

WebPageViewController::~WebPageViewController()
{
    // The controller is the web view's delegate, so it is detached before it goes and gets no late
    // callback. Without loadView there is nothing to detach.
    if (m_ui)
        m_ui->defaultWebView->setDelegate(nullptr);
}

// This and the four accessors below give null until loadView has created the widgets.
WebView *WebPageViewController::defaultWebView() const
{
    return m_ui ? m_ui->defaultWebView : nullptr;
}

ActivityIndicator *WebPageViewController::activityIndicator() const
{
    return m_ui ? m_ui->activityIndicator : nullptr;
}

NavigationBar *WebPageViewController::navigationBar() const
{
    return m_ui ? m_ui->navigationBar : nullptr;
}

Toolbar *WebPageViewController::toolbar() const
{
    return m_ui ? m_ui->toolbar : nullptr;
}

Label *WebPageViewController::errorLabel() const
{
    return m_ui ? m_ui->errorLabel : nullptr;
}

void WebPageViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::WebPageView>();
    m_ui->setupUi(view);
    m_ui->activityIndicator->setStyle(ActivityIndicator::Style::Gray);
    m_ui->defaultWebView->setDelegate(this);
    m_ui->navigationBar->pushNavigationItem(navigationItem());

    m_backButton = new BarButtonItem(BarButtonItem::SystemItem::Rewind, this);
    m_nextButton = new BarButtonItem(BarButtonItem::SystemItem::FastForward, this);
    m_actionsButton = new BarButtonItem(BarButtonItem::SystemItem::Action, this);
    connect(m_backButton, &BarButtonItem::triggered, this, &WebPageViewController::goBack);
    connect(m_nextButton, &BarButtonItem::triggered, this, &WebPageViewController::goForward);
    connect(m_actionsButton, &BarButtonItem::triggered, this, &WebPageViewController::actionsPressed);
    // Each call makes a new spacer. The two in a row before the last button leave a wider gap
    // there than between back and forward.
    auto space = [this] { return new BarButtonItem(BarButtonItem::SystemItem::FlexibleSpace, this); };
    m_ui->toolbar->setItems({m_backButton, space(), m_nextButton, space(), space(), m_actionsButton});
    setView(view);
}

void WebPageViewController::viewDidLoad()
{
    loadRootURL();
    setTitle(QStringLiteral("Loading..."));
    // An unset tint is an invalid QColor, and black stands in for it.
    const QColor tint = m_tintColor.isValid() ? m_tintColor : QColor(Qt::black);
    m_ui->navigationBar->setTintColor(tint);
    m_ui->toolbar->setTintColor(tint);

    auto *done = new BarButtonItem(QStringLiteral("Done"), BarButtonItem::Style::Done);
    connect(done, &BarButtonItem::triggered, this, &WebPageViewController::closeView);
    navigationItem()->setRightBarButtonItem(done);
    auto *refresh = new BarButtonItem(BarButtonItem::SystemItem::Refresh);
    connect(refresh, &BarButtonItem::triggered, this, &WebPageViewController::refreshWebPage);
    navigationItem()->setLeftBarButtonItem(refresh);
    ViewController::viewDidLoad();
}

void WebPageViewController::loadRootURL()
{
    // Serves the first load, a refresh with no page to reload, and the homepage button. An address
    // that is invalid or that the platform cannot open brings up the alert and the label, and the
    // web view is left alone.
    const QUrl url(m_navigateURL);
    if (url.isValid() && Application::sharedApplication().canOpenURL(url)) {
        m_ui->defaultWebView->loadRequest(url);
        return;
    }
    showCanNotOpenAlert();
    // Not animated, so the label is at full opacity by the time it is shown.
    ViewAnimation::fade(m_ui->errorLabel, errorLabelOpacity(), 1.0, false);
    m_ui->errorLabel->show();
}

void WebPageViewController::closeView()
{
    dismissModalViewController(true);
}

void WebPageViewController::refreshWebPage()
{
    WebView *webView = m_ui->defaultWebView;
    // Ignored while a page is loading, so repeated presses do not restart the load.
    if (webView->isLoading())
        return;
    // An empty URL means that no page has been loaded, so reload would have nothing to repeat and
    // the start address is tried instead.
    if (!webView->url().isEmpty()) {
        webView->reload();
        return;
    }
    Log::write(QStringLiteral("Document is nil, attempt to reload navigateURL."));
    loadRootURL();
}

void WebPageViewController::goBack()
{
    WebView *webView = m_ui->defaultWebView;
    if (webView->isLoading())
        return;
    // The history is asked again at the press, as the button's state dates from the last finished
    // load. With nowhere to go, the button turns itself off.
    if (webView->canGoBack())
        webView->goBack();
    else
        m_backButton->setEnabled(false);
}

void WebPageViewController::goForward()
{
    WebView *webView = m_ui->defaultWebView;
    if (webView->isLoading())
        return;
    if (webView->canGoForward())
        webView->goForward();
    else
        m_nextButton->setEnabled(false);
}

void WebPageViewController::actionsPressed()
{
    // Compares text, not parsed URLs: an address that the web view writes differently, for
    // instance with a final slash added, counts as another page and offers the homepage button.
    const bool onStartPage = m_ui->defaultWebView->url().toString() == m_navigateURL;
    QStringList buttons{QStringLiteral("Open in Safari")};
    if (!onStartPage)
        buttons.append(QStringLiteral("Open Homepage"));
    m_actionSheet = new ActionSheet(QString(), this, QStringLiteral("Cancel"), QString(), buttons);
    m_actionSheet->setActionSheetStyle(ActionSheet::Style::BlackTranslucent);
    // The tag records which set of buttons the sheet was given, because the current page may have
    // changed by the time the sheet is dismissed.
    m_actionSheet->setTag(onStartPage ? SheetOnStartPage : SheetWithHomepage);
    m_actionSheet->showInView(view());
}

void WebPageViewController::actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex)
{
    // Index 0 is the browser button in both sheets. Index 1 means the homepage only in the sheet
    // tagged SheetWithHomepage; in the other it must do nothing.
    if (buttonIndex == 0) {
        // A desktop without a browser gets this screen's own alert, not the platform's.
        if (!Application::sharedApplication().openURL(m_ui->defaultWebView->url()))
            showCanNotOpenAlert();
    } else if (buttonIndex == 1 && sheet->tag() == SheetWithHomepage) {
        // Queued, so the load begins from the event loop after this callback has returned. Qt
        // drops the call if the controller is destroyed first.
        QMetaObject::invokeMethod(this, &WebPageViewController::loadRootURL, Qt::QueuedConnection);
    }
}

void WebPageViewController::webViewDidStartLoad(WebView *)
{
    // A failure may have left a label fade waiting. Uncancelled, it would show the error over the
    // page now loading.
    DelayedCall::cancelPreviousPerformRequests(this, ErrorFadeCall);
    fadeErrorLabel(0.0);
    m_ui->activityIndicator->startAnimating();
    m_actionsButton->setEnabled(true);
    m_backButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    setTitle(QStringLiteral("Loading..."));
}

void WebPageViewController::webViewDidFinishLoad(WebView *webView)
{
    fadeErrorLabel(0.0);
    m_ui->activityIndicator->stopAnimating();
    m_actionsButton->setEnabled(true);
    // Back and forward were turned off when the load started; the history is settled now and
    // decides both.
    m_backButton->setEnabled(webView->canGoBack());
    m_nextButton->setEnabled(webView->canGoForward());
    // The script answers later, perhaps after the screen has been closed, so the title is set only
    // if the controller still exists.
    QPointer<WebPageViewController> alive(this);
    webView->evaluateJavaScript(QStringLiteral("document.title"), [alive](const QVariant &title) {
        if (alive)
            alive->setTitle(title.toString());
    });
}

void WebPageViewController::webViewDidFailLoadWithError(WebView *, const QString &error)
{
    Log::write(QStringLiteral("Error: %1").arg(error));
    m_ui->activityIndicator->stopAnimating();
    // The label is made fully transparent and then shown, which puts it in place unseen for the
    // delayed fade to bring up.
    ViewAnimation::fade(m_ui->errorLabel, 0.0, 0.0, false);
    m_ui->errorLabel->show();
    m_actionsButton->setEnabled(false);
    DelayedCall::perform(this, ErrorFadeCall, ErrorFadeDelay, [this] { fadeErrorLabel(1.0); });
    setTitle(QStringLiteral("Failed"));
}

void WebPageViewController::showCanNotOpenAlert()
{
    auto *alert =
        new AlertView(QStringLiteral("Can not open"), QStringLiteral("This URL can not be opened in Safari."),
                      nullptr, QStringLiteral("Dismiss"));
    alert->show();
}

void WebPageViewController::fadeErrorLabel(qreal to)
{
    // Starts from the present opacity, so a fade that takes over at 0.4 goes on from 0.4 without a
    // jump.
    ViewAnimation::fade(m_ui->errorLabel, errorLabelOpacity(), to, true, {}, FadeMilliseconds);
}

qreal WebPageViewController::errorLabelOpacity() const
{
    // While the label has an opacity effect, that holds the true value. Without one, the label
    // counts as 0 or 1. isHidden is used because isVisible would also be false whenever a parent
    // is not yet on screen, as may be the case during viewDidLoad.
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_ui->errorLabel->graphicsEffect()))
        return effect->opacity();
    return m_ui->errorLabel->isHidden() ? 0.0 : 1.0;
}
