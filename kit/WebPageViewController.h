#pragma once

#include "platform/ui/kernel/ViewController.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/web/WebViewDelegate.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class ActivityIndicator;
class BarButtonItem;
class Label;
class NavigationBar;
class Toolbar;
class WebView;
namespace Ui {
class WebPageView;
}

// The in-app browser: a small modal web browser for one start address, with its own bar ("Done",
// refresh), a toolbar (back, forward, actions), a spinner and an error label. Set tintColor and
// navigateURL, then present it modally.
class WebPageViewController final : public ViewController, public WebViewDelegate, public ActionSheetDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPageViewController)

public:
    // Tags of the actions sheet: on the start page it offers no way back to it.
    enum SheetTag { SheetWithHomepage = 0, SheetOnStartPage = 1 };

    explicit WebPageViewController(QObject *parent = nullptr);
    ~WebPageViewController() override;

    QString navigateURL() const { return m_navigateURL; }
    void setNavigateURL(const QString &navigateURL) { m_navigateURL = navigateURL; }
    // An invalid colour means black bars.
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &tintColor) { m_tintColor = tintColor; }

    // The outlets, null until the view has loaded.
    WebView *defaultWebView() const;
    ActivityIndicator *activityIndicator() const;
    NavigationBar *navigationBar() const;
    Toolbar *toolbar() const;
    BarButtonItem *backButton() const { return m_backButton; }
    BarButtonItem *nextButton() const { return m_nextButton; }
    BarButtonItem *actionsButton() const { return m_actionsButton; }
    Label *errorLabel() const;
    // The actions sheet while it is shown.
    ActionSheet *actionSheet() const { return m_actionSheet; }

    void loadRootURL();
    void closeView();
    void refreshWebPage();
    void goBack();
    void goForward();
    void actionsPressed();

    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;
    void actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showCanNotOpenAlert();
    void fadeErrorLabel(qreal to);
    qreal errorLabelOpacity() const;

    std::unique_ptr<Ui::WebPageView> m_ui;
    QString m_navigateURL;
    QColor m_tintColor;
    BarButtonItem *m_backButton = nullptr;
    BarButtonItem *m_nextButton = nullptr;
    BarButtonItem *m_actionsButton = nullptr;
    QPointer<ActionSheet> m_actionSheet;
};
