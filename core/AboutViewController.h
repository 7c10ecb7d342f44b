#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/web/WebViewDelegate.h"

#include <QString>

#include <memory>

class ActivityIndicator;
class WebView;
namespace Ui {
class AboutView;
}

// The News tab: the maker's blog page tagged with the edition's language, loaded anew each time the
// tab shows. Taps on its links are routed: sharing, the store and mail go outside, other web links
// open in the in-app browser, the blog's own links load in place.
class AboutViewController final : public UIViewControllerWithAd, public WebViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutViewController)

public:
    static constexpr const char *ShareTitle =
        "Stoneholm Lorebook is the ultimate FREE companion for any Stoneholm player.";

    explicit AboutViewController(QObject *parent = nullptr);
    ~AboutViewController() override;

    // The outlets, null until the view has loaded.
    WebView *aboutWebView() const;
    ActivityIndicator *activityIndicator() const;

    // The blog's page of posts tagged with the edition's language.
    static QString pageAddress();
    void loadPage();

    void viewDidAppear(bool animated) override;

    bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                           WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showShareSheet();
    void openWithSystem(const QUrl &url);
    void openInAppBrowser(const QString &address);

    std::unique_ptr<Ui::AboutView> m_ui;
};
