#pragma once

#include "kit/PWBaseViewController.h"
#include "platform/ui/sheets/AlertViewDelegate.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

#include "platform/ui/navigation/TabBarController.h"

namespace Ui {
class StoneholmView;
}

// The earlier root screen with a five-tab bar of its own (Crafting, Servers, Useful Info, Community,
// Feedback): the one way into the forum and the information menu. Its announcement check asks the
// announcement service and shows what it announces, once if it says so.
class StoneholmViewController final : public PWBaseViewController, public AlertViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoneholmViewController)

public:
    // The tag of the announcement alert with a button to its address.
    static constexpr int AnnouncementAlertTag = 1000;

    explicit StoneholmViewController(QObject *parent = nullptr);
    ~StoneholmViewController() override;

    // Null until the view has loaded.
    TabBarController *tabBarController() const { return m_tabBarController; }
    // "message.txt" of the documents folder when the view loaded; null without one.
    QString lastMessage() const { return m_lastMessage; }
    // The last announcement reply that parsed.
    QVariantMap patchInfo() const { return m_patchInfo; }
    // The address downloadPatch() fetches.
    QString patchURL() const { return m_patchURL; }
    void setPatchURL(const QString &patchURL) { m_patchURL = patchURL; }
    QString patch() const { return m_patch; }
    void setPatch(const QString &patch) { m_patch = patch; }
    QString openURL() const { return m_openURL; }
    void setOpenURL(const QString &openURL) { m_openURL = openURL; }

    // Asks the announcement service, through the request road.
    void checkForUpdate();
    // The address the check asks, every query value percent-encoded.
    static QString announcementAddress();
    // Fetches patchURL straight into "patch.zip" in the documents folder, kept out of the download
    // cache; the file changes only when the whole body arrived. The finish comes to requestFinished().
    void downloadPatch();

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;
    void alertViewDidDismissWithButtonIndex(AlertView *alertView, int buttonIndex) override;

    // Title, message and address as "AnnouncementCache.txt" keeps them: joined by "||", with "|" and
    // "%" inside a part percent-encoded so that no two announcements read alike.
    static QString announcementText(const QString &title, const QString &message, const QString &url);
    // Only web and mail addresses leave the app.
    static bool isOpenableAddress(const QUrl &url);

protected:
    void loadView() override;
    void viewDidLoad() override;
    ViewController *childViewControllerForAppearance() const override;

private:
    std::unique_ptr<Ui::StoneholmView> m_ui;
    QPointer<TabBarController> m_tabBarController;
    QString m_patchURL;
    QString m_patch;
    QString m_lastMessage;
    QString m_openURL;
    QVariantMap m_patchInfo;
};
