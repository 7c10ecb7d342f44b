#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "kit/html/HTMLDiv.h"
#include "platform/web/WebViewDelegate.h"

#include <QVariantList>

#include <memory>

class ActivityIndicator;
class WebView;

namespace Ui {
class ItemViewOld;
}

// One entry of the information menu as a page: sections of an optional heading, picture and text,
// whose "<fh/>" and "<hh/>" markers become full and half hearts. Headings and picture names are text,
// the text keeps its formatting markup only. Web addresses with "http://" open the in-app browser.
class ItemViewControllerOld final : public UIViewControllerWithAd, public WebViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemViewControllerOld)
    // The menu hands an entry's sections to a screen with this property.
    Q_PROPERTY(QVariantList itemSections READ itemSections WRITE setItemSections)

public:
    explicit ItemViewControllerOld(QObject *parent = nullptr);
    ~ItemViewControllerOld() override;

    // Objects with the texts "title", "content" and "img"; read when the view loads.
    QVariantList itemSections() const { return m_itemSections; }
    void setItemSections(const QVariantList &itemSections) { m_itemSections = itemSections; }

    // Null until the view has loaded.
    WebView *webView() const;
    ActivityIndicator *activityIndicator() const;

    // The page body: one div holding the sections' markup as a literal.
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
    std::unique_ptr<Ui::ItemViewOld> m_ui;
    QVariantList m_itemSections;
};
