#include "kit/PWBaseViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/net/Base64.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"

#include <QColor>
#include <QDateTime>

namespace {
const QString removeHudName = QStringLiteral("kRemoveHud");
// Delayed calls are filed under these names; the destructor cancels by the same names, so a new
// delayed call needs its own name and its own cancel there.
const QString hideHudCall = QStringLiteral("hideHud");
const QString dismissViewCall = QStringLiteral("dismissView");
const QString popViewCall = QStringLiteral("popView");
} // namespace

PWBaseViewController::PWBaseViewController(QObject *parent) : ViewController(parent) {}

PWBaseViewController::~PWBaseViewController()
{
    // Requests, delayed calls and observers all hold lambdas that capture this screen, so each
    // group is withdrawn before the object goes.
    cancelAllRequests();
    DelayedCall::cancelPreviousPerformRequests(this, hideHudCall);
    DelayedCall::cancelPreviousPerformRequests(this, dismissViewCall);
    DelayedCall::cancelPreviousPerformRequests(this, popViewCall);
    NotificationCenter::defaultCenter().removeObserver(this);
    // An overlay on the screen's own view goes with the view; one on the window would otherwise
    // cover the app for good, since its timed hide was just cancelled.
    if (m_hud && !(isViewLoaded() && view()->isAncestorOf(m_hud))) {
        // A showing overlay removes itself once its hide animation ends, which is why the flag is
        // set first. One that is not showing has no such end to wait for and is deleted directly.
        m_hud->setRemoveFromSuperViewOnHide(true);
        if (m_hud->isShowing())
            m_hud->hideAnimated(true);
        else
            m_hud->deleteLater();
    }
}

QString PWBaseViewController::createUUID()
{
    return Device::createUUID();
}

bool PWBaseViewController::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const
{
    return orientation == InterfaceOrientation::Portrait;
}

void PWBaseViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The ID survives a second load of the view; a new one would cut the screen off from requests
    // already tagged with the old one.
    if (m_uniqueID.isNull()) {
        m_uniqueID = createUUID();
        Log::write(QStringLiteral("Sender became ID %1").arg(m_uniqueID));
    }
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Removing first leaves a single observer however often the view is loaded.
    center.removeObserver(this, removeHudName);
    center.addObserver(this, removeHudName, [this](const Notification &) { hideHud(); });

    if (m_disableBackground)
        PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("slbbg.png")));
    else
        PatternBackground::clear(view());

    if (!m_disableNavTint)
        if (NavigationController *navigation = navigationController())
            navigation->navigationBar()->setTintColor(QColor(42, 30, 26));

    // Null means no button, while an empty title still makes one. The titles are read only here,
    // so they have to be set before the view loads.
    if (!m_cancelButtonTitle.isNull()) {
        // The navigation item is the button's parent and so owns it.
        auto *cancel =
            new BarButtonItem(m_cancelButtonTitle, BarButtonItem::Style::Bordered, navigationItem());
        connect(cancel, &BarButtonItem::triggered, this,
                [this, cancel] { closeModalViewController(cancel); });
        navigationItem()->setLeftBarButtonItem(cancel, false);
    }
    // A null title leaves alone whatever title the navigation item already has.
    if (!m_navTitle.isNull())
        navigationItem()->setTitle(m_navTitle);
}

// ---- Progress overlay ----------------------------------------------------------------------------

void PWBaseViewController::replaceHud(QWidget *host)
{
    // The old overlay is let go while it may still be fading out. Clearing m_hud makes later
    // hideHud() calls act on the new overlay and not on the departing one.
    if (m_hud) {
        m_hud->setRemoveFromSuperViewOnHide(true);
        if (m_hud->isShowing())
            m_hud->hideAnimated(true);
        else
            m_hud->deleteLater();
        m_hud = nullptr;
    }
    // Without a host m_hud stays null. That can happen when there is no key window, so the callers
    // that use the window check m_hud before touching it.
    if (!host)
        return;
    m_hud = new ProgressOverlay(host);
    // Puts the overlay above the widgets the host already has.
    m_hud->raise();
}

void PWBaseViewController::createHudOnView()
{
    replaceHud(view());
}

void PWBaseViewController::createHudOnWindow()
{
    replaceHud(Window::keyWindow());
}

void PWBaseViewController::showHud(const QString &title)
{
    createHudOnView();
    m_hud->setLabelText(title);
    m_hud->showAnimated(true);
}

void PWBaseViewController::showHud()
{
    showHud(QString());
}

void PWBaseViewController::showHudOnWindow(const QString &title)
{
    createHudOnWindow();
    // With no window to cover, the request for an overlay is silently dropped.
    if (!m_hud)
        return;
    m_hud->setLabelText(title);
    m_hud->showAnimated(true);
}

void PWBaseViewController::showHudOnWindow()
{
    showHudOnWindow(QString());
}

void PWBaseViewController::showWithCustomView(QWidget *view, const QString &title, float seconds)
{
    // Takes ownership of `view`. The overlay is on the window, so it is not bound to this screen's
    // own view and can outlast a dismissal.
    createHudOnWindow();
    if (!m_hud) {
        // No overlay exists to take the view over, so it is deleted here.
        delete view;
        return;
    }
    m_hud->setCustomView(view);
    m_hud->setMode(ProgressOverlay::Mode::CustomView);
    m_hud->setLabelText(title);
    m_hud->showAnimated(true);
    // Zero seconds schedules nothing, and the overlay then stays until something else hides it.
    // Showing ticks and sad faces passes 1.5 seconds.
    if (seconds != 0.0f)
        DelayedCall::perform(this, hideHudCall, seconds, [this] { hideHud(); });
}

void PWBaseViewController::showTick(const QString &title)
{
    showWithCustomView(new ImageView(UIImage_Helper::imageNamed(QStringLiteral("Check.png"))), title, 1.5f);
}

void PWBaseViewController::showSadFace(const QString &title)
{
    showWithCustomView(new ImageView(UIImage_Helper::imageNamed(QStringLiteral("SadFace.png"))), title, 1.5f);
}

void PWBaseViewController::hideHud()
{
    // m_hud is not cleared, so replaceHud() or the destructor can still dispose of the hidden
    // overlay.
    if (m_hud)
        m_hud->hideAnimated(true);
}

// ---- Modal screens and navigation ----------------------------------------------------------------

void PWBaseViewController::presentModalViewController(ViewController *controller,
                                                      ModalWrap withNavigationController,
                                                      const QString &title, const QString &cancelButtonTitle)
{
    if (!controller)
        return;
    // Without a navigation controller both titles are ignored.
    if (withNavigationController == ModalWrap::WithoutNavigationController) {
        ViewController::presentModalViewController(controller, true);
        return;
    }
    // Titles go in before the controller is wrapped and presented, because viewDidLoad() reads
    // them. A controller of another class is wrapped just the same, but its titles are dropped.
    if (auto *screen = qobject_cast<PWBaseViewController *>(controller)) {
        screen->setCancelButtonTitle(cancelButtonTitle);
        screen->setNavTitle(title);
    }
    ViewController::presentModalViewController(new NavigationController(controller), true);
}

void PWBaseViewController::presentModalViewController(ViewController *controller,
                                                      ModalWrap withNavigationController,
                                                      const QString &cancelButtonTitle)
{
    presentModalViewController(controller, withNavigationController, QString(), cancelButtonTitle);
}

void PWBaseViewController::presentModalViewController(ViewController *controller,
                                                      ModalWrap withNavigationController)
{
    presentModalViewController(controller, withNavigationController, QString(), QString());
}

// The sender is not used; the parameter lets a button pass itself, as the cancel button does.
void PWBaseViewController::closeModalViewController(QObject *)
{
    dismissModalViewController(true);
}

void PWBaseViewController::dismissView()
{
    dismissModalViewController(true);
}

void PWBaseViewController::dismissViewAfterDelay(float seconds)
{
    // The screen may be destroyed before the time is up; the destructor cancels the call by this
    // name, so the captured pointer is not used afterwards.
    DelayedCall::perform(this, dismissViewCall, seconds, [this] { dismissView(); });
}

void PWBaseViewController::popView()
{
    // The stack is looked up when the pop happens, not when it was scheduled; a screen that has
    // none by then does nothing.
    if (NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

void PWBaseViewController::popViewAfterDelay(float seconds)
{
    DelayedCall::perform(this, popViewCall, seconds, [this] { popView(); });
}

// ---- Notifications -------------------------------------------------------------------------------

void PWBaseViewController::registerNofication(const QString &name, std::function<void()> selector)
{
    // Wraps a handler that takes no argument, so both forms share the replacing done in the other
    // overload.
    registerNofication(name, [selector = std::move(selector)](const Notification &) { selector(); });
}

void PWBaseViewController::registerNofication(const QString &name,
                                              std::function<void(const Notification &)> selector)
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // One handler per name: registering again replaces the earlier one. Using "kRemoveHud" here
    // would therefore replace the handler that viewDidLoad() installs for hiding the overlay.
    center.removeObserver(this, name);
    center.addObserver(this, name, std::move(selector));
}

void PWBaseViewController::unregisterNotification(const QString &name)
{
    NotificationCenter::defaultCenter().removeObserver(this, name);
}

void PWBaseViewController::postNotification(const QString &name)
{
    NotificationCenter::defaultCenter().postNotification(name);
}

// ---- Request road --------------------------------------------------------------------------------

namespace {
void setStoredText(HttpRequest *request, const QString &text)
{
    // Stored text is put back as if it were the raw reply, so hooks read it like one from the
    // network. The bytes and the encoding must agree: "é" is two bytes in UTF-8 and would read as
    // two characters in Latin-1.
    request->setRawResponseData(text.toUtf8());
    request->setResponseEncoding(QStringConverter::Utf8);
}

QString requestID(HttpRequest *request)
{
    const auto *road = qobject_cast<PWHTTPRequest *>(request);
    // Other kinds of request have no ID here and give a null text.
    return road ? road->requestIdentification() : QString();
}
} // namespace

void PWBaseViewController::startRequest(HttpRequest *request)
{
    startRequest(request, QString());
}

void PWBaseViewController::startRequest(HttpRequest *request, const QString &hudTitle)
{
    startRequest(request, hudTitle, false);
}

void PWBaseViewController::startRequest(HttpRequest *request, bool loadFromCacheOnFail)
{
    // Among these overloads a bool asks for the fallback on failure and a float gives a cache age.
    // An int such as 60 fits both equally and does not compile; write 60.0f.
    startRequest(request, QString(), loadFromCacheOnFail);
}

void PWBaseViewController::startRequest(HttpRequest *request, const QString &hudTitle,
                                        bool loadFromCacheOnFail)
{
    // -1 stands for "no age given" and switches off the cache lookup before sending.
    startRequest(request, hudTitle, loadFromCacheOnFail, -1.0f);
}

void PWBaseViewController::startRequest(HttpRequest *request, float forceUseCacheForDataYoungerThan)
{
    startRequest(request, QString(), false, forceUseCacheForDataYoungerThan);
}

void PWBaseViewController::startRequest(HttpRequest *request, bool loadFromCacheOnFail,
                                        float forceUseCacheForDataYoungerThan)
{
    startRequest(request, QString(), loadFromCacheOnFail, forceUseCacheForDataYoungerThan);
}

void PWBaseViewController::startRequest(HttpRequest *request, const QString &hudTitle,
                                        bool loadFromCacheOnFail, float forceUseCacheForDataYoungerThan)
{
    // Null or another kind of request is logged and left as it is: no callback comes, and it is
    // neither queued nor deleted.
    auto *road = qobject_cast<PWHTTPRequest *>(request);
    if (!road) {
        Log::write(
            QStringLiteral("(!) Error - can not call startRequest on %1 object, use PWHTTPRequest instead.")
                .arg(QString::fromLatin1(request ? request->metaObject()->className() : "nil")));
        return;
    }
    const QString displayName =
        BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName")).toString();
    // The flag has to be set before this call, and it covers only the values in this block; "_l"
    // is added in either case.
    if (!road->preventDiagnosticInfo()) {
        road->addPostValue(
            BundleInfo::objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion")).toString(),
            QStringLiteral("_bundle"));
        road->addPostValue(displayName, QStringLiteral("_name"));
        road->addPostValue(Device::identifier(), QStringLiteral("_udid"));
        road->addPostValue(Device::systemVersion(), QStringLiteral("_system"));
        road->addPostValue(Device::model(), QStringLiteral("_model"));
    }
    road->addPostValue(Base64::encode(displayName.toUtf8()), QStringLiteral("_l"));
    // A null title shows no overlay; an empty one shows an overlay without text.
    if (!hudTitle.isNull()) {
        showHud(hudTitle);
        road->setHideHUD(true);
    }
    road->setDelegate(this);
    // These lambdas hold a bare pointer to the screen. They rely on the sender ID set below, by
    // which cancelAllRequests() finds the requests when the screen is destroyed.
    road->setDidStartCallback([this](HttpRequest *r) { pwHttpRequestStarted(r); });
    road->setDidFinishCallback([this](HttpRequest *r) { pwHttpRequestFinished(r); });
    road->setDidFailCallback([this](HttpRequest *r) { pwHttpRequestFailed(r); });
    road->setSenderUniqueID(m_uniqueID);
    road->setLoadFromCacheOnFailure(loadFromCacheOnFail);

    PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
    // Comparing floats exactly works because -1 is representable and is passed on unchanged. A
    // private reply skips this lookup, just as it is not written to the cache when it arrives.
    if (forceUseCacheForDataYoungerThan != -1.0f && !road->isPrivateReply() &&
        stack.isCacheWithinCachePeriod(road->url(), forceUseCacheForDataYoungerThan)) {
        const QString stored = stack.loadResponseCacheForURL(road->url());
        // Only null means that nothing could be read; an empty stored text is a valid answer.
        if (!stored.isNull()) {
            setStoredText(road, stored);
            road->setDefaultResponseEncoding(QStringConverter::Utf8);
            // Never queued: once answered it is nobody's.
            const QPointer<PWHTTPRequest> answered(road);
            // Runs the finishing steps at once, so requestFinished() is called before
            // startRequest() returns, and requestStarted() is not called at all. The hook may
            // delete the request or this screen, hence the guarded pointer and the return without
            // touching a member.
            pwHttpRequestFinished(road);
            if (answered)
                answered->deleteLater();
            return;
        }
        // The entry counted as recent but gave no text. Its file is removed and the request goes
        // to the network as usual.
        FileSystemHelper::deleteFile(stack.getCachePathforURL(road->url()));
    }
    stack.addRequest(road, true);
}

void PWBaseViewController::pwHttpRequestStarted(HttpRequest *request)
{
    requestStarted(request);
}

// The hooks may destroy this screen (its teardown then cancels its requests), so nothing after a
// hook touches the screen.
void PWBaseViewController::pwHttpRequestFinished(HttpRequest *request)
{
    // Hidden before the hook runs, so an overlay that the hook itself shows, such as a tick, is
    // not hidden again.
    hideHud();
    PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
    const auto *road = qobject_cast<PWHTTPRequest *>(request);
    // Stored before the hook, which may delete the request. Only a PWHTTPRequest can be marked
    // private; the reply to another kind is stored.
    if (!road || !road->isPrivateReply())
        stack.cacheResponseString(request->responseString(), request->url());
    // Copied beforehand, since the request may no longer exist when the hook returns. The stack is
    // shared and not a member, so it can still be used then.
    const QString id = requestID(request);
    requestFinished(request);
    stack.removeRequestWithID(id);
}

void PWBaseViewController::pwHttpRequestFailed(HttpRequest *request)
{
    hideHud();
    PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
    const QString stored = stack.loadResponseCacheForURL(request->url());
    const auto *road = qobject_cast<PWHTTPRequest *>(request);
    const QString id = requestID(request);
    // The fallback needs a request that asked for it, a reply that is not private and a stored
    // text. No age is tested here, and the hook called is the one for success.
    if (road && road->loadFromCacheOnFailure() && !road->isPrivateReply() && !stored.isNull()) {
        setStoredText(request, stored);
        requestFinished(request);
    } else {
        Log::write(QStringLiteral("Failed %1").arg(request->responseStatusCode()));
        requestFailed(request);
    }
    stack.removeRequestWithID(id);
}

// Answers from the cache alone, without trying the network. The address comes from the request and
// the second argument is ignored. Hiding the overlay and taking the request off the stack are left
// to the caller.
void PWBaseViewController::loadDataFromCache(HttpRequest *request, const QUrl &)
{
    const QString stored =
        PWHTTPRequestStack::sharedPWHTTPRequestStack().loadResponseCacheForURL(request->url());
    if (!stored.isNull()) {
        setStoredText(request, stored);
        requestFinished(request);
    } else {
        Log::write(QStringLiteral("Failed %1").arg(request->responseStatusCode()));
        requestFailed(request);
    }
}

bool PWBaseViewController::isCacheWithinExpiration(const QString &url, float youthLength)
{
    const QDateTime cached = PWHTTPRequestStack::sharedPWHTTPRequestStack().getForDateCacheForURL(QUrl(url));
    Log::write(QStringLiteral("The cache date is: %1")
                   .arg(cached.isValid() ? cached.toString(Qt::ISODate) : "(null)"));
    // Without a cache date nothing can be young enough.
    if (!cached.isValid())
        return false;
    const std::optional<qint64> youth = PWHTTPRequestStack::millisecondsFromSeconds(youthLength);
    // If the seconds give no millisecond count, the date stays invalid and the answer below is
    // false.
    const QDateTime proposed = youth ? cached.addMSecs(*youth) : QDateTime();
    Log::write(QStringLiteral("Proposed date: %1").arg(proposed.toString(Qt::ISODate)));
    // An entry cached at 12:00:00 with a youth of 60 counts until 12:01:00; at that very moment
    // the strict comparison already gives false.
    if (proposed.isValid() && proposed > QDateTime::currentDateTime()) {
        Log::write(QStringLiteral("Now is less than the cache"));
        return true;
    }
    Log::write(QStringLiteral("Now is later than the cache"));
    return false;
}

void PWBaseViewController::cancelAllRequests()
{
    // Reaches requests by the sender ID that startRequest() gave them, so those of other screens
    // on the shared stack stay.
    PWHTTPRequestStack::sharedPWHTTPRequestStack().removeRequestsForSenderID(m_uniqueID);
}
