#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/sheets/ActionSheetDelegate.h"
#include "platform/ui/sheets/MailComposeViewControllerDelegate.h"
#include "platform/web/WebViewDelegate.h"
#include "servers/earlier/Server.h"

#include <memory>

class ActivityIndicator;
class WebView;

namespace Ui {
class ServerInfoView;
}

// One server of the earlier server list as a small styled page, which can be mailed when the
// desktop has a mail program. The server's texts come from the network: they are escaped, and the
// page can read no local file.
class ServerInfoViewController final : public UIViewControllerWithAd,
                                       public WebViewDelegate,
                                       public ActionSheetDelegate,
                                       public MailComposeViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerInfoViewController)

public:
    explicit ServerInfoViewController(QObject *parent = nullptr);
    ~ServerInfoViewController() override;

    // Set before the view loads.
    const Server &server() const { return m_server; }
    void setServer(const Server &server) { m_server = server; }

    // Null until the view has loaded.
    WebView *webView() const;
    ActivityIndicator *activityIndicator() const;

    void showInfo();
    QString buildPage() const;
    void share();
    // The mail's HTML body: the style sheet, the page and the store link.
    QString mailBody() const;

    void actionSheetClickedButtonAtIndex(ActionSheet *sheet, int buttonIndex) override;
    void mailComposeControllerDidFinishWithResult(MailComposeViewController *composer,
                                                  MailComposeResult result, const QString &error) override;
    void webViewDidStartLoad(WebView *webView) override;
    void webViewDidFinishLoad(WebView *webView) override;
    void webViewDidFailLoadWithError(WebView *webView, const QString &error) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::ServerInfoView> m_ui;
    Server m_server;
};
