/*
 * Posts one text to the service under OAuth 1.0 and then deletes itself. share() checks the set-up
 * and asks the secret store for a token pair. With a pair it goes on to post(); without one
 * login() starts the grant, the authorise page opens in a web view, and the callback address
 * caught there carries the verifier that completes the grant. granted() stores the new pair before
 * it posts. Success, failure and the Cancel button all meet in end(), which acts only once, so one
 * object serves one share.
 */
#include "platform/ui/sheets/MicroblogSharer.h"

#include "platform/foundation/Log.h"
#include "platform/keychain/SecureStore.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/web/WebView.h"

#include <QHostAddress>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth1>
#include <QOAuthOobReplyHandler>
#include <QPushButton>
#include <QUrlQuery>

namespace {
// A function-local static is built on first use, so the hook can be installed even while other
// static objects are still being set up. It stays empty until then, and the constructor skips an
// empty hook.
MicroblogSharer::SetupHook &setupHook()
{
    static MicroblogSharer::SetupHook hook;
    return hook;
}

const QString title = QStringLiteral("Microblog");

// The service's answer comes back to our own callback address, caught in the login sheet.
class CallbackReplyHandler final : public QOAuthOobReplyHandler
{
public:
    CallbackReplyHandler(const QUrl &callback, QObject *parent)
        : QOAuthOobReplyHandler(parent), m_callback(callback)
    {
    }
    // This address goes out with the request for the temporary token, and the service sends the
    // user back to it.
    QString callback() const override { return m_callback.toString(QUrl::FullyEncoded); }

private:
    QUrl m_callback;
};

// Logins travel only over https; plain http only to this machine (the demo services).
bool isSafe(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QHostAddress host(url.host());
    return url.scheme() == QLatin1String("http") &&
           (url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback()));
}

// The query is left out on purpose, since the service adds its answer there. port() is -1 when the
// address names none, so a callback with an explicit port matches only an address that also spells
// it out.
bool sameEndpoint(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port() && a.path() == b.path();
}
} // namespace

void MicroblogSharer::setSetupHook(SetupHook hook)
{
    setupHook() = std::move(hook);
}

MicroblogSharer::MicroblogSharer(QObject *parent) : QObject(parent)
{
    if (setupHook())
        setupHook()(*this);
}

MicroblogSharer::~MicroblogSharer()
{
    // The sheet is not a child of the sharer and has to be removed here. The QPointer is null if
    // the sheet has gone already, and deleting null does nothing.
    delete m_sheet;
}

// Needs both halves of the consumer pair, four service addresses that pass isSafe(), and a
// callback address that is valid and not empty. The callback may have any scheme, as it is caught
// and not loaded.
bool MicroblogSharer::isConfigured() const
{
    if (m_consumerKey.isEmpty() || m_consumerSecret.isEmpty())
        return false;
    for (const QUrl &url : {m_requestTokenURL, m_authorizeURL, m_accessTokenURL, m_statusURL})
        if (!isSafe(url))
            return false;
    return m_callbackURL.isValid() && !m_callbackURL.isEmpty();
}

void MicroblogSharer::share(const QUrl &link, const QString &text)
{
    m_text = text.isEmpty() ? link.toString(QUrl::FullyEncoded)
                            : text + QLatin1Char(' ') + link.toString(QUrl::FullyEncoded);
    if (!isConfigured()) {
        end(false, tr("This app cannot post to the microblog at the moment."));
        return;
    }
    m_manager = new QNetworkAccessManager(this);
    // What the service answered, by status and size only: its bodies carry tokens.
    connect(m_manager, &QNetworkAccessManager::finished, this, [](QNetworkReply *reply) {
        Log::write(QStringLiteral("[MicroblogSharer] %1: status %2, %3 bytes")
                       .arg(reply->url().path())
                       .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
                       .arg(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()));
    });
    m_oauth = new QOAuth1(m_manager, this);
    m_oauth->setSignatureMethod(QOAuth1::SignatureMethod::Hmac_Sha1);
    m_oauth->setClientCredentials(m_consumerKey, m_consumerSecret);
    SecureStore::readPassword(
        secretService(), accessTokenKey(), this, [this](SecureStore::Status status, const QString &stored) {
            // The pair is stored as token, newline, secret, the form granted() writes. Anything
            // that does not split into exactly two parts is treated like a missing token and leads
            // to a new login. An unavailable store ends the share instead, because a new token
            // could not be kept either.
            const QStringList pair = stored.split(QLatin1Char('\n'));
            if (status == SecureStore::Status::Ok && pair.size() == 2) {
                m_oauth->setTokenCredentials(pair.at(0), pair.at(1));
                post();
            } else if (status == SecureStore::Status::Unavailable) {
                end(false, tr("Cannot log in to the microblog: the secret store is locked or missing."));
            } else {
                login();
            }
        });
}

void MicroblogSharer::login()
{
    m_oauth->setTemporaryCredentialsUrl(m_requestTokenURL);
    m_oauth->setAuthorizationUrl(m_authorizeURL);
    m_oauth->setTokenCredentialsUrl(m_accessTokenURL);
    // The handler and the connections must be in place before grant(), which starts the exchange
    // and reports through them. The handler is a child of m_oauth and goes with it.
    m_oauth->setReplyHandler(new CallbackReplyHandler(m_callbackURL, m_oauth));
    connect(m_oauth, &QAbstractOAuth::authorizeWithBrowser, this, &MicroblogSharer::showLoginSheet);
    connect(m_oauth, &QAbstractOAuth::granted, this, &MicroblogSharer::granted);
    connect(m_oauth, &QAbstractOAuth::requestFailed, this,
            [this] { end(false, tr("Cannot log in to the microblog.")); });
    m_oauth->grant();
}

void MicroblogSharer::showLoginSheet(const QUrl &url)
{
    Window *window = Window::keyWindow();
    if (!window) {
        end(false, tr("Cannot log in to the microblog."));
        return;
    }
    // The object name is also the style sheet's selector: it limits the brown background to the
    // sheet itself, while the label and button rules reach its children.
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("microblogLoginSheet"));
    sheet->setAutoFillBackground(true);
    sheet->setStyleSheet(
        QStringLiteral("QWidget#microblogLoginSheet { background: rgb(46, 33, 29); }"
                       "QLabel { color: white; font-weight: bold; font-size: 17px; }"
                       "QPushButton { color: white; border: 1px solid rgb(20, 14, 11);"
                       " border-radius: 5px; background: rgb(92, 68, 54); padding: 4px 10px; }"));
    sheet->setGeometry(window->rect());
    const int top = Geometry::StatusBarHeight;
    auto *heading = new QLabel(title, sheet);
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(0, top, sheet->width(), Geometry::NavigationBarHeight);
    auto *cancel = new QPushButton(tr("Cancel"), sheet);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setGeometry(6, top + 7, 70, 30);
    // An empty message makes end() finish without an alert, since the user chose to stop.
    connect(cancel, &QAbstractButton::clicked, this, [this] { end(false, QString()); });
    m_webView = new WebView(sheet);
    m_webView->setGeometry(0, top + Geometry::NavigationBarHeight, sheet->width(),
                           sheet->height() - top - Geometry::NavigationBarHeight);
    // The delegate is set before the first load, so every navigation the view reports passes the
    // callback check.
    m_webView->setDelegate(this);
    m_sheet = sheet;
    window->addOverlay(sheet);
    m_webView->loadRequest(url);
}

// True lets the page load. The callback address gets false: it only carries the answer in its
// query. If a key occurs twice, the later value replaces the earlier one.
bool MicroblogSharer::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url, WebViewNavigationType)
{
    if (!sameEndpoint(url, m_callbackURL))
        return true;
    QVariantMap values;
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        values.insert(item.first, item.second);
    closeLoginSheet();
    // No verifier means that access was not granted, for example because the user declined on the
    // page.
    if (values.value(QStringLiteral("oauth_verifier")).toString().isEmpty()) {
        end(false, tr("The microblog login was not allowed."));
        return false;
    }
    // Trades the temporary token and the verifier for the access token; the result arrives at
    // granted() or at the requestFailed handler.
    m_oauth->continueGrantWithVerifier(values.value(QStringLiteral("oauth_verifier")).toString());
    return false;
}

// The sheet is hidden at once but deleted later, because this can run inside a call from its own
// web view or Cancel button. A second call, as from end() after the callback, does no harm.
void MicroblogSharer::closeLoginSheet()
{
    if (m_sheet) {
        m_sheet->hide();
        m_sheet->deleteLater();
    }
}

// m_oauth already holds the new token, so post() can sign with it. The post waits for the write,
// and a pair that cannot be stored ends the share unposted.
void MicroblogSharer::granted()
{
    const QString pair = m_oauth->token() + QLatin1Char('\n') + m_oauth->tokenSecret();
    SecureStore::writePassword(
        secretService(), accessTokenKey(), pair, this, [this](SecureStore::Status status) {
            if (status != SecureStore::Status::Ok) {
                end(false, tr("Cannot log in to the microblog: the secret store is locked or missing."));
                return;
            }
            post();
        });
}

void MicroblogSharer::post()
{
    QNetworkReply *reply = m_oauth->post(m_statusURL, {{QStringLiteral("status"), m_text}});
    connect(reply, &QNetworkReply::finished, this, [this, reply] { posted(reply); });
}

void MicroblogSharer::posted(QNetworkReply *reply)
{
    reply->deleteLater();
    // Without an HTTP answer the attribute is empty and status is 0, which falls to the last
    // branch. Integer division takes 200 to 299 as success.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status / 100 == 2) {
        end(true, tr("Posted to the microblog."));
    } else if (status == 401) {
        // The token no longer counts (revoked, or a new consumer pair): the next share logs in again.
        SecureStore::deletePassword(secretService(), accessTokenKey(), this, [this](SecureStore::Status) {
            end(false, tr("The microblog did not accept the login. Share again to log in anew."));
        });
    } else {
        end(false, tr("Could not post to the microblog."));
    }
}

// Later calls return at the guard, so finished() is emitted once even if a request fails after
// Cancel. The alert has no delegate and no parent, so it outlives the sharer. Deletion is deferred
// because callers are often inside a signal from one of the sharer's own children.
void MicroblogSharer::end(bool posted, const QString &message)
{
    if (m_ended)
        return;
    m_ended = true;
    closeLoginSheet();
    if (!message.isEmpty())
        (new AlertView(title, message, nullptr, QStringLiteral("Dismiss")))->show();
    emit finished(posted);
    deleteLater();
}
