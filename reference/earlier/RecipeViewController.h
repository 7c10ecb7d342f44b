#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "kit/html/HTMLDiv.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class ActivityIndicator;

namespace Ui {
class RecipeView;
}

// One recipe of "Crafting.plist" as a page: the crafting grid or the smelting layout with its result,
// the counted ingredients with their links, what the recipe makes, and a summary. Every text from the
// patch files is escaped for its place; captions keep only formatting markup.
class RecipeViewController final : public UIViewControllerWithAd, public WebViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecipeViewController)

public:
    explicit RecipeViewController(QObject *parent = nullptr);
    // Detaches itself from the web view first.
    ~RecipeViewController() override;

    // The outlets, null until the view has loaded.
    WebView *recipeWebView() const { return m_recipeWebView; }
    ActivityIndicator *activityIndicator() const;

    // The recipe record, set before the screen is shown.
    QVariantMap userInfo() const { return m_userInfo; }
    void setUserInfo(const QVariantMap &userInfo) { m_userInfo = userInfo; }

    std::shared_ptr<HTMLDiv> generateCraftingTable() const;
    std::shared_ptr<HTMLDiv> generateSmeltingTable() const;
    std::shared_ptr<HTMLDiv> generateIngredientsList() const;
    std::shared_ptr<HTMLDiv> generateDescription() const;
    // The whole page's markup.
    QString pageMarkup() const;

    bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                           WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QStringList pieces() const;

    std::unique_ptr<Ui::RecipeView> m_ui;
    QPointer<WebView> m_recipeWebView;
    QVariantMap m_userInfo;
};
