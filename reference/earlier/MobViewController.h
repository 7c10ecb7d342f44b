#pragma once

#include "kit/html/HTMLDiv.h"
#include "platform/ui/kernel/ViewController.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QPointer>

#include <memory>

class ActivityIndicator;

namespace Ui {
class MobView;
}

// A creature's page in the earlier creature browser: the same summary for every creature, under a
// navigation title that names it.
class MobViewController final : public ViewController, public WebViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobViewController)

public:
    explicit MobViewController(QObject *parent = nullptr);
    // Detaches itself from the web view and stops its loading first.
    ~MobViewController() override;

    // The outlets, null until the view has loaded.
    WebView *webView() const;
    ActivityIndicator *activityIndicator() const;

    std::shared_ptr<HTMLDiv> generateDescription() const;

    bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                           WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::MobView> m_ui;
    // The view may go first (with its window), taking the web view along.
    QPointer<WebView> m_webView;
};
