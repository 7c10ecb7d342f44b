#pragma once

#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QOAuth1;
class QWidget;

// The share sheet's microblog sharer: posts a title and a link to the microblog service, signed with
// OAuth 1.0 by Qt Network Authorization. Without an access token in the secret store it first asks for
// a request token, shows the service's authorise page in a web sheet inside the window, catches the
// callback there and trades it for the access token, which lives only in the secret store. The
// consumer pair and the addresses come from the set-up hook the app installs. It deletes itself once
// done; hold it in a QPointer.
class MicroblogSharer final : public QObject, public WebViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MicroblogSharer)

public:
    using SetupHook = std::function<void(MicroblogSharer &)>;
    // Runs at the end of every sharer's construction.
    static void setSetupHook(SetupHook hook);

    explicit MicroblogSharer(QObject *parent = nullptr);
    ~MicroblogSharer() override;

    // A null or empty key or secret means the sharer cannot post.
    QString consumerKey() const { return m_consumerKey; }
    void setConsumerKey(const QString &key) { m_consumerKey = key; }
    QString consumerSecret() const { return m_consumerSecret; }
    void setConsumerSecret(const QString &secret) { m_consumerSecret = secret; }
    QUrl authorizeCallbackURL() const { return m_callbackURL; }
    void setAuthorizeCallbackURL(const QUrl &url) { m_callbackURL = url; }
    bool xAuth() const { return m_xAuth; }
    void setXAuth(bool xAuth) { m_xAuth = xAuth; }
    QUrl requestTokenURL() const { return m_requestTokenURL; }
    void setRequestTokenURL(const QUrl &url) { m_requestTokenURL = url; }
    QUrl authorizeURL() const { return m_authorizeURL; }
    void setAuthorizeURL(const QUrl &url) { m_authorizeURL = url; }
    QUrl accessTokenURL() const { return m_accessTokenURL; }
    void setAccessTokenURL(const QUrl &url) { m_accessTokenURL = url; }
    QUrl statusURL() const { return m_statusURL; }
    void setStatusURL(const QUrl &url) { m_statusURL = url; }

    // Posts "title link"; logs in first when no access token is stored.
    void share(const QUrl &link, const QString &title);

    // The authorise page's sheet while it shows, else null.
    QWidget *loginSheet() const { return m_sheet; }
    WebView *loginWebView() const { return m_webView; }

    // The secret store's key of the access token pair.
    static QString accessTokenKey() { return QStringLiteral("MicroblogAccessToken"); }
    static QString secretService() { return QStringLiteral("Stoneholm Lorebook Microblog"); }

    bool webViewShouldStartLoadWithRequest(WebView *webView, const QUrl &url,
                                           WebViewNavigationType navigationType) override;

signals:
    // Once, at the end: whether the post went through.
    void finished(bool posted);

private:
    bool isConfigured() const;
    void login();
    void showLoginSheet(const QUrl &url);
    void closeLoginSheet();
    void granted();
    void post();
    void posted(QNetworkReply *reply);
    void end(bool posted, const QString &message);

    QString m_consumerKey;
    QString m_consumerSecret;
    QUrl m_callbackURL;
    bool m_xAuth = false;
    QUrl m_requestTokenURL;
    QUrl m_authorizeURL;
    QUrl m_accessTokenURL;
    QUrl m_statusURL;
    QString m_text;
    QNetworkAccessManager *m_manager = nullptr;
    QOAuth1 *m_oauth = nullptr;
    QPointer<QWidget> m_sheet;
    QPointer<WebView> m_webView;
    bool m_ended = false;
};
