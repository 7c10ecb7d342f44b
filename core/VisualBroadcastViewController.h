#pragma once

#include "platform/net/HttpRequestDelegate.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/kernel/ViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class VisualBroadcastView;
}

// The promotional picture over the whole app: a transparent full-window view above the tabs that
// lets every touch through until the status service names a picture, which then pops in over a
// dimmed screen with a close button; a tap on it opens its link outside the program. Pictures are
// kept in the documents folder's "vbc", so each is downloaded once.
class VisualBroadcastViewController final : public ViewController, public HttpRequestDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VisualBroadcastViewController)

public:
    explicit VisualBroadcastViewController(QObject *parent = nullptr);
    ~VisualBroadcastViewController() override;

    ImageView *bgImage() const { return m_bgImage; }
    ImageView *advertImage() const { return m_advertImage; }
    Button *closeButton() const { return m_closeButton; }
    Button *advertImageButton() const { return m_advertImageButton; }
    QString advertImageFilename() const { return m_advertImageFilename; }
    QString openURL() const { return m_openURL; }

    // Asks the status service whether a picture is to show; the answer arrives in requestFinished().
    void requestAdvert();
    // Both the service's answer and the picture download.
    void requestFinished(HttpRequest *request) override;

    void showAdvert();
    void advertShowStart();
    void advertShowPhase1();
    void advertShowPhase2();
    void advertShowPhase3();
    void advertShowPhase4();
    void tapped(QObject *sender);
    void hideAdvert();

    static QString md5HexDigest(const QString &text);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void broadcastReplied(HttpRequest *request);
    void pictureDownloaded(HttpRequest *request);
    // Scales the picture over 0.2 s, then runs the next phase.
    void scalePicture(qreal scale, void (VisualBroadcastViewController::*next)());

    std::unique_ptr<Ui::VisualBroadcastView> m_ui;
    QPointer<ImageView> m_bgImage;
    QPointer<ImageView> m_advertImage;
    QPointer<Button> m_closeButton;
    QString m_advertImageFilename;
    float m_delayUntilOpen = 0;
    QString m_openURL;
    QPointer<Button> m_advertImageButton;
};
