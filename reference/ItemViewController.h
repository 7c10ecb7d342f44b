#pragma once

#include "kit/PWWebViewDelegate.h"
#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace Ui {
class ItemView;
}

// One item or creature shown as a generated page. Set the title, the record and, for creatures, the
// node key "Mob", then push it. Links in the page open further pages, the wiki in the in-app
// browser, or the system browser for the store; item pages carry a favourite button.
class ItemViewController final : public UIViewControllerWithAd,
                                 public WebViewDelegate,
                                 public PWWebViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemViewController)

public:
    explicit ItemViewController(QObject *parent = nullptr);
    ~ItemViewController() override;

    // An item record (the "data/item" map of an item file) or a creature record (a map with
    // "Mob"). Without a record (a missing file or one that is no JSON) the page stays empty; an
    // empty record (a file without its root) still gets the page skeleton.
    QVariantMap itemDictionary() const { return m_itemDictionary.value_or(QVariantMap()); }
    bool hasItemDictionary() const { return m_itemDictionary.has_value(); }
    void setItemDictionary(const QVariantMap &itemDictionary) { m_itemDictionary = itemDictionary; }
    // A record as the data-file reader gives it: null is no record.
    void setItemDictionary(const QVariant &content);
    // "Item" or "Mob"; an unset key becomes "Item" when the view loads.
    QString nodeKey() const { return m_nodeKey; }
    void setNodeKey(const QString &nodeKey) { m_nodeKey = nodeKey; }

    // Taken from the record when the page is built.
    QVariantMap recipeDictionary() const { return m_recipeDictionary; }
    QVariantMap recipeItemsDictionary() const { return m_recipeItemsDictionary; }
    QVariantList otherRecipes() const { return m_otherRecipes; }
    int totalRecipes() const { return m_totalRecipes; }

    // Null until the view has loaded.
    WebView *itemWebView() const;
    // The favourite button of an item page, else null.
    BarButtonItem *favouriteButton() const { return m_favouriteButton; }
    // The markup loaded last; empty when there was no record.
    QString pageMarkup() const { return m_pageMarkup; }

    void createWebContent();
    QString nodePath(const QString &field) const;
    static QString localPathForImage(const QString &name);

    // "file" and "param" of an address holding one "#slb?" marker, percent-decoded; empty for any
    // other address.
    static QMap<QString, QString> linkParameters(const QString &address);
    // Letters, digits and "_" followed by ".dat".
    static bool isDataFileName(const QString &name);

    void faveItem(QObject *sender);
    // Store addresses go to the system, every other one to the in-app browser.
    void externalUrlRequested(const QString &address) override;
    void showItemInfo();

    bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                           WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QString favouriteEntry() const;
    void openRecordPage(const QString &file, const QString &kind);
    void openInAppBrowser(const QString &address);
    static bool isStoreAddress(const QString &address);

    std::unique_ptr<Ui::ItemView> m_ui;
    std::optional<QVariantMap> m_itemDictionary;
    QString m_nodeKey;
    QVariantMap m_recipeDictionary;
    QVariantMap m_recipeItemsDictionary;
    QVariantList m_otherRecipes;
    int m_totalRecipes = 0;
    QString m_pageMarkup;
    QPointer<WebView> m_itemWebView;
    QPointer<BarButtonItem> m_favouriteButton;
};
