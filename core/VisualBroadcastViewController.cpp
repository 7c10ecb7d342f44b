/*
 * Fetches a picture broadcast, keeps its picture on disk and plays it as an animated overlay.
 * requestAdvert() starts the exchange, and requestFinished() sorts replies by the type stored in
 * each request: "1" is the service's answer, anything else a picture. broadcastReplied() stores
 * the settings, then shows a picture already on disk or downloads it first. The show runs from
 * showAdvert() through advertShowStart() and four phases, each started by the end of the animation
 * before it, until hideAdvert() stops it. Along the way check_text_broadcast is posted to let the
 * text broadcast check go ahead.
 */
#include "core/VisualBroadcastViewController.h"

#include "kit/BroadcastFields.h"
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "kit/ServiceLink.h"
#include "kit/UIImage_EFMask.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/kernel/ViewScale.h"

#include "ui_VisualBroadcastView.h"

#include <QCryptographicHash>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {
const QString typeKey = QStringLiteral("type");
const QString pathKey = QStringLiteral("path");
const QString checkTextBroadcastName = QStringLiteral("check_text_broadcast");
const QString willCancelKey = QStringLiteral("will_cancel_text_bc");
// Only the size counts here, as advertShowStart() moves the frame to the overlay's centre;
// closeFrame is used as it stands.
const QRect pictureFrame(0, 0, 275, 320);
const QRect closeFrame(260, 50, 56, 56);
constexpr int phaseDuration = 200;
constexpr int fadeOutDuration = 500;

// The view starts the show invisible; the animations bring it in.
void makeTransparent(QWidget *view)
{
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(0);
    view->setGraphicsEffect(effect);
}

// A view without an opacity effect counts as fully opaque.
qreal opacityOf(QWidget *view)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// Needs makeTransparent() to have run on the view, since the effect is what gets animated. No
// start value is set, so the fade begins at whatever opacity the effect has when it starts.
QPropertyAnimation *fadeIn(QWidget *view, int duration)
{
    auto *animation = new QPropertyAnimation(view->graphicsEffect(), "opacity", view);
    animation->setDuration(duration);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    return animation;
}

QPropertyAnimation *scaleTo(QWidget *view, qreal scale, int duration)
{
    auto *animation = new QPropertyAnimation(ViewScale::of(view), "scale", view);
    animation->setDuration(duration);
    animation->setEndValue(scale);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    return animation;
}

// The request belongs to the owner and frees itself once completed. setUserInfo() replaces the
// whole map, so further entries must be added to a copy of it, as broadcastReplied() does with the
// path.
HttpRequest *ownedRequest(HttpRequest *request, QObject *owner, const QString &type)
{
    request->setParent(owner);
    request->setUserInfo({{typeKey, type}});
    request->setDelegate(owner);
    QObject::connect(request, &HttpRequest::completed, request, &QObject::deleteLater);
    return request;
}

void post(const QString &name)
{
    NotificationCenter::defaultCenter().postNotification(name);
}
} // namespace

VisualBroadcastViewController::VisualBroadcastViewController(QObject *parent) : ViewController(parent) {}

VisualBroadcastViewController::~VisualBroadcastViewController() = default;

void VisualBroadcastViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::VisualBroadcastView>();
    m_ui->setupUi(view);
    setView(view);
}

void VisualBroadcastViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Idle, the overlay is clear and lets every touch through to the tabs below.
    view()->setAttribute(Qt::WA_TransparentForMouseEvents);
    view()->setAutoFillBackground(false);
}

QString VisualBroadcastViewController::md5HexDigest(const QString &text)
{
    // The result is 32 lower-case hex digits whatever the address holds, so it fits as a file name
    // without slashes or other special characters.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

void VisualBroadcastViewController::requestAdvert()
{
    // Straight to the HTTP client: no diagnostic fields, no connectivity gate, no response cache.
    auto *request =
        new PWHTTPRequest(BroadcastFields::statusServiceURL(QStringLiteral("visualbroadcast.php")));
    BroadcastFields::add(request, false);
    ownedRequest(request, this, QStringLiteral("1"))->startAsynchronous();
}

void VisualBroadcastViewController::requestFinished(HttpRequest *request)
{
    if (request->userInfo().value(typeKey).toString() == QLatin1String("1")) {
        Log::write(request->responseString());
        broadcastReplied(request);
    } else {
        // A picture's bytes are no text for the log.
        Log::write(QStringLiteral("Picture download: status %1, %2 bytes")
                       .arg(request->responseStatusCode())
                       .arg(request->responseData().size()));
        pictureDownloaded(request);
    }
    // Posted after the reply has been handled, so that the show_santa and santa_uri values it
    // brought are already in the defaults.
    post(QStringLiteral("show_santa"));
}

void VisualBroadcastViewController::broadcastReplied(HttpRequest *request)
{
    const QVariant parsed = JSONReader::parse(request->responseData());
    if (parsed.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap reply = parsed.toMap();
    const QString imageURL = KeyPath::text(reply, QStringLiteral("image_url"));
    Log::write(QStringLiteral("DATA: %1").arg(imageURL));

    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    defaults.setObject(KeyPath::objectForKeyPath(reply, QStringLiteral("show_santa"), KeyPath::Kind::Number),
                       QStringLiteral("show_santa"));
    defaults.setObject(KeyPath::text(reply, QStringLiteral("santa_uri")), QStringLiteral("santa_uri"));
    defaults.setObject(KeyPath::number(reply, willCancelKey) != 0, willCancelKey);
    defaults.synchronize();

    // Without a show there is nothing to hold the text broadcast back for: a reply with
    // will_cancel_text_bc 1 and will_show 0 ends up stored as false. This is written before the
    // post so that observers find the final value.
    if (KeyPath::number(reply, QStringLiteral("will_show")) == 0) {
        defaults.setObject(false, willCancelKey);
        defaults.synchronize();
        post(checkTextBroadcastName);
        return;
    }

    m_delayUntilOpen = float(KeyPath::number(reply, QStringLiteral("delay_until_open")));
    m_openURL = KeyPath::text(reply, QStringLiteral("open_url"));
    FileSystemHelper::createDirectoryAtPath(FileSystemHelper::dataFilePathInDocuments(QStringLiteral("vbc")));
    // The name depends on the address alone, so the same address finds its stored file again and a
    // new address leads to a new download.
    m_advertImageFilename =
        FileSystemHelper::dataFilePathInDocuments(QStringLiteral("vbc/") + md5HexDigest(imageURL));
    if (FileSystemHelper::fileExistsAtPath(m_advertImageFilename)) {
        // Queued, so the show starts from the event loop after this handler has returned and the
        // notifications have been posted.
        QMetaObject::invokeMethod(this, &VisualBroadcastViewController::showAdvert, Qt::QueuedConnection);
        post(checkTextBroadcastName);
    } else if (!ServiceLink::isWebAddress(QUrl(imageURL))) {
        // The reply may name a local file or another scheme: nothing is read, as if no picture came.
        post(checkTextBroadcastName);
    } else {
        auto *download = ownedRequest(new HttpRequest(QUrl(imageURL)), this, QStringLiteral("2"));
        QVariantMap info = download->userInfo();
        // The path travels with the request, so the bytes are saved under the name made from their
        // own address even if a later reply has changed m_advertImageFilename meanwhile.
        info.insert(pathKey, m_advertImageFilename);
        download->setUserInfo(info);
        download->startAsynchronous();
    }
    Log::write(QStringLiteral("Write to: %1").arg(m_advertImageFilename));
}

void VisualBroadcastViewController::pictureDownloaded(HttpRequest *request)
{
    // Only a whole picture is kept: anything else would show as a broken picture on every later
    // activation, since a stored file is never fetched again.
    const QByteArray body = request->responseData();
    const QString path = request->userInfo().value(pathKey).toString();
    // The checks run in this order and stop at the first failure, so saving is tried last. An
    // error page sent with status 200 fails to decode as an image and is not stored.
    if (request->responseStatusCode() == 200 && !QImage::fromData(body).isNull() &&
        FileSystemHelper::saveData(body, path))
        QMetaObject::invokeMethod(this, &VisualBroadcastViewController::showAdvert, Qt::QueuedConnection);
    post(checkTextBroadcastName);
}

void VisualBroadcastViewController::showAdvert()
{
    if (m_delayUntilOpen != 0)
        DelayedCall::perform(this, QStringLiteral("advertShowStart"), m_delayUntilOpen,
                             [this] { advertShowStart(); });
    else
        advertShowStart();
}

void VisualBroadcastViewController::advertShowStart()
{
    QWidget *overlay = view();
    // From here until hideAdvert() the overlay takes the touches and the tabs below get none.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    // Pieces left from an earlier show are deleted before new ones are made, and their animations
    // go with them as children. On the first show there is nothing to delete.
    delete m_bgImage;
    m_bgImage = new ImageView(UIImage_Helper::imageNamed(QStringLiteral("vbc_bg.png")), overlay);
    m_bgImage->move(0, 0);
    makeTransparent(m_bgImage);

    delete m_advertImage;
    const QImage picture = UIImage_EFMask::mask(QImage(m_advertImageFilename),
                                                UIImage_Helper::imageNamed(QStringLiteral("vcb_mask.png")));
    m_advertImage = new ImageView(picture, overlay);
    // In a 320 by 480 overlay the centres are (159, 239) and (137, 159), so the frame moves by
    // (22, 80) and covers x 22 to 296 and y 80 to 399.
    m_advertImage->setGeometry(pictureFrame.translated(overlay->rect().center() - pictureFrame.center()));
    makeTransparent(m_advertImage);
    ViewScale::of(m_advertImage)->setScale(0.01);

    delete m_advertImageButton;
    m_advertImageButton = new Button(Button::Type::Custom, overlay);
    // Takes the unscaled frame, because the picture has just been shrunk to a hundredth of its
    // size. The button has no image of its own and serves as the picture's tap area.
    m_advertImageButton->setGeometry(ViewScale::of(m_advertImage)->identityFrame().toRect());
    connect(m_advertImageButton, &QAbstractButton::clicked, this, [this] { tapped(m_advertImageButton); });

    // Created last so that it lies on top: in a 320 by 480 overlay it shares x 260 to 296 and y 80
    // to 105 with the picture's button, and a click there must close.
    delete m_closeButton;
    m_closeButton = new Button(Button::Type::Custom, overlay);
    m_closeButton->setImage(UIImage_Helper::imageNamed(QStringLiteral("vbc_close.png")));
    m_closeButton->setImage(UIImage_Helper::imageNamed(QStringLiteral("vbc_close_pressed.png")),
                            Button::Highlighted);
    m_closeButton->setGeometry(closeFrame);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    makeTransparent(m_closeButton);
    connect(m_closeButton, &QAbstractButton::clicked, this, &VisualBroadcastViewController::hideAdvert);

    for (QWidget *piece :
         {static_cast<QWidget *>(m_bgImage), static_cast<QWidget *>(m_advertImage),
          static_cast<QWidget *>(m_advertImageButton), static_cast<QWidget *>(m_closeButton)})
        piece->show();

    fadeIn(m_bgImage, 600)->start(QAbstractAnimation::DeleteWhenStopped);
    auto *popIn = new QSequentialAnimationGroup(m_advertImage);
    popIn->addPause(200);
    // Needs no parent, since adding it to popIn hands over ownership; the fade and the growth run
    // side by side.
    auto *grow = new QParallelAnimationGroup;
    grow->addAnimation(fadeIn(m_advertImage, phaseDuration));
    grow->addAnimation(scaleTo(m_advertImage, 1.2, phaseDuration));
    popIn->addAnimation(grow);
    connect(popIn, &QAbstractAnimation::finished, this, &VisualBroadcastViewController::advertShowPhase1);
    popIn->start(QAbstractAnimation::DeleteWhenStopped);
}

// One step of the bounce: scales from the present size and calls next when done. If the picture is
// gone, the chain ends here.
void VisualBroadcastViewController::scalePicture(qreal scale, void (VisualBroadcastViewController::*next)())
{
    if (!m_advertImage)
        return;
    QPropertyAnimation *animation = scaleTo(m_advertImage, scale, phaseDuration);
    connect(animation, &QAbstractAnimation::finished, this, next);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// The picture goes from 0.01 to 1.2, 0.9, 1.1 and then 1.0. After the pause of 200 ms and four
// steps of 200 ms it rests at 1000 ms.
void VisualBroadcastViewController::advertShowPhase1()
{
    scalePicture(0.9, &VisualBroadcastViewController::advertShowPhase2);
}

void VisualBroadcastViewController::advertShowPhase2()
{
    scalePicture(1.1, &VisualBroadcastViewController::advertShowPhase3);
}

void VisualBroadcastViewController::advertShowPhase3()
{
    scalePicture(1.0, &VisualBroadcastViewController::advertShowPhase4);
}

void VisualBroadcastViewController::advertShowPhase4()
{
    if (!m_closeButton)
        return;
    // Starting at about 1000 ms, the pause and the fade bring the close button to full opacity at
    // about 1800 ms.
    auto *appear = new QSequentialAnimationGroup(m_closeButton);
    appear->addPause(300);
    appear->addAnimation(fadeIn(m_closeButton, 500));
    appear->start(QAbstractAnimation::DeleteWhenStopped);
}

void VisualBroadcastViewController::tapped(QObject *)
{
    ServiceLink::open(m_openURL);
    hideAdvert();
}

void VisualBroadcastViewController::hideAdvert()
{
    // Set before the fade so that the tabs react at once. It also covers the overlay's children,
    // so the picture's button, which is not faded below, gets no more clicks.
    view()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The pieces fade out together, each through its own opacity: one effect over the overlay would
    // nest painters with theirs. The show's own animations stop where they stand, so that none brings
    // a piece back in.
    for (QWidget *piece : {static_cast<QWidget *>(m_bgImage), static_cast<QWidget *>(m_advertImage),
                           static_cast<QWidget *>(m_closeButton)})
        if (piece) {
            // Direct children are enough: grouped animations belong to their group and stop with
            // it. One stopped midway does not emit finished(), so no further phase follows.
            for (QAbstractAnimation *running :
                 piece->findChildren<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly))
                running->stop();
            // Fades from the present opacity to avoid a flash. Closed 300 ms into the show, the
            // background and the picture are both at about 0.5 and the close button is still at 0.
            ViewAnimation::fade(piece, opacityOf(piece), 0.0, true, {}, fadeOutDuration);
        }
}
