#pragma once

#include "kit/PWHTTPRequestDelegate.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/net/HttpRequestDelegate.h"
#include "platform/ui/kernel/ViewController.h"
#include "platform/ui/sheets/ProgressOverlay.h"

#include <QPointer>
#include <QString>

#include <functional>

// The base of the app's own screens: a sender id for the screen's requests, one progress overlay at
// a time (over the screen or the window), the screen's look (tiled background, bar tint, modal title
// and cancel button), modal presentation inside a new navigation stack, delayed closing and popping,
// and small notification helpers.
class PWBaseViewController : public ViewController, public HttpRequestDelegate, public PWHTTPRequestDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWBaseViewController)

public:
    explicit PWBaseViewController(QObject *parent = nullptr);
    ~PWBaseViewController() override;

    // Made the first time the view loads, never changed afterwards; null before.
    QString uniqueID() const { return m_uniqueID; }
    static QString createUUID();

    ProgressOverlay *hud() const { return m_hud; }
    void setHud(ProgressOverlay *hud) { m_hud = hud; }
    // Both take effect when the view loads.
    QString cancelButtonTitle() const { return m_cancelButtonTitle; }
    void setCancelButtonTitle(const QString &title) { m_cancelButtonTitle = title; }
    QString navTitle() const { return m_navTitle; }
    void setNavTitle(const QString &title) { m_navTitle = title; }
    // True gives the tiled "slbbg.png" background, false a clear one.
    bool disableBackground() const { return m_disableBackground; }
    void setDisableBackground(bool disable) { m_disableBackground = disable; }
    bool disableNavTint() const { return m_disableNavTint; }
    void setDisableNavTint(bool disable) { m_disableNavTint = disable; }

    bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const override;

    // Each makes a new overlay (replacing the screen's previous one, wherever it was) and shows it.
    void showHud(const QString &title);
    void showHud();
    void showHudOnWindow(const QString &title);
    void showHudOnWindow();
    // A window overlay showing the view (taken over) and the title; unless the seconds are exactly 0
    // it hides itself after that many seconds.
    void showWithCustomView(QWidget *view, const QString &title, float seconds);
    void showTick(const QString &title);
    void showSadFace(const QString &title);
    void hideHud();
    void createHudOnView();
    void createHudOnWindow();

    // The wrap flag is a type of its own so that a call site never mistakes it for the platform's
    // (screen, bool animated) form, which stays available beside these.
    enum class ModalWrap { WithoutNavigationController, WithNavigationController };
    using ViewController::presentModalViewController;
    // Wrapped, the screen goes modal (animated) inside a new navigation stack and gets the title and
    // the cancel button (when its view has not loaded yet); unwrapped, alone and the texts unused.
    void presentModalViewController(ViewController *controller, ModalWrap withNavigationController,
                                    const QString &title, const QString &cancelButtonTitle);
    void presentModalViewController(ViewController *controller, ModalWrap withNavigationController,
                                    const QString &cancelButtonTitle);
    void presentModalViewController(ViewController *controller, ModalWrap withNavigationController);
    void closeModalViewController(QObject *sender);
    void dismissView();
    void dismissViewAfterDelay(float seconds);
    void popView();
    void popViewAfterDelay(float seconds);

    // Observes the name from any sender; registering a name again replaces the earlier handler.
    void registerNofication(const QString &name, std::function<void()> selector);
    void registerNofication(const QString &name, std::function<void(const Notification &)> selector);
    void unregisterNotification(const QString &name);
    void postNotification(const QString &name);

    // ---- Request road ------------------------------------------------------------------------
    // A screen sends a PWHTTPRequest (made with new) through startRequest() and hears the outcome
    // through the hooks requestStarted(), requestFinished() (any HTTP answer, or stored text) and
    // requestFailed() of HttpRequestDelegate, on the main thread. The road takes the request over:
    // it appends the diagnostic fields ("_l" last), stamps it with uniqueID(), and queues it in the
    // request stack. A duration other than -1 lets a stored response younger than that answer at
    // once, inside the call. A request of another type is refused (logged) and stays the caller's.
    void startRequest(HttpRequest *request);
    void startRequest(HttpRequest *request, const QString &hudTitle);
    void startRequest(HttpRequest *request, bool loadFromCacheOnFail);
    void startRequest(HttpRequest *request, const QString &hudTitle, bool loadFromCacheOnFail);
    void startRequest(HttpRequest *request, float forceUseCacheForDataYoungerThan);
    void startRequest(HttpRequest *request, bool loadFromCacheOnFail, float forceUseCacheForDataYoungerThan);
    void startRequest(HttpRequest *request, const QString &hudTitle, bool loadFromCacheOnFail,
                      float forceUseCacheForDataYoungerThan);
    // A literal title must not turn into the fallback flag.
    void startRequest(HttpRequest *request, const char *hudTitle)
    {
        startRequest(request, QString::fromUtf8(hudTitle));
    }
    void startRequest(HttpRequest *request, const char *hudTitle, bool loadFromCacheOnFail)
    {
        startRequest(request, QString::fromUtf8(hudTitle), loadFromCacheOnFail);
    }
    void startRequest(HttpRequest *request, const char *hudTitle, bool loadFromCacheOnFail,
                      float forceUseCacheForDataYoungerThan)
    {
        startRequest(request, QString::fromUtf8(hudTitle), loadFromCacheOnFail,
                     forceUseCacheForDataYoungerThan);
    }

    // What the HTTP client reports for the road's requests.
    void pwHttpRequestStarted(HttpRequest *request);
    void pwHttpRequestFinished(HttpRequest *request);
    void pwHttpRequestFailed(HttpRequest *request);

    // Answers the request from the stored text of its own URL (the URL argument is not used).
    void loadDataFromCache(HttpRequest *request, const QUrl &forURL);
    // Whether the time-stamp file of the URL is younger than the given seconds.
    bool isCacheWithinExpiration(const QString &url, float youthLength);

    // Cancels and drops every request of this screen, waiting or in flight; the teardown calls it.
    void cancelAllRequests();
    // ---- End of request road -----------------------------------------------------------------

protected:
    void viewDidLoad() override;

private:
    void replaceHud(QWidget *host);

    QPointer<ProgressOverlay> m_hud;
    QString m_uniqueID;
    QString m_cancelButtonTitle;
    QString m_navTitle;
    bool m_disableBackground = false;
    bool m_disableNavTint = false;
};
