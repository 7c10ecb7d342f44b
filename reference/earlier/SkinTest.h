#pragma once

#include "platform/net/HttpRequestDelegate.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/kernel/ViewController.h"

#include <QString>

#include <memory>

namespace Ui {
class SkinTest;
}

// A developer's screen for the game's skin site and the ideas service: it shows the fixed player's
// skin, uploads the skin that ships with the app, and posts fixed test data with two pictures to the
// ideas service. Its requests go straight to the HTTP client.
class SkinTest final : public ViewController, public HttpRequestDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinTest)

public:
    // The "type" of a request's user information.
    enum RequestType { Ideas = 0, Download = 1, Upload = 2 };

    explicit SkinTest(QObject *parent = nullptr);
    ~SkinTest() override;

    QString username() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }
    // Null until the view has loaded.
    ImageView *currentSkinImage() const;

    // Each logs the setting it misses and sends nothing without it.
    void currentSkin();
    void uploadSkin();
    void login();

    // Whether the reply names the player; an empty name never matches.
    bool getLoginStatusFromResponseString(const QString &response) const;

    void requestStarted(HttpRequest *request) override;
    void requestRedirected(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;
    void requestFinished(HttpRequest *request) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void send(HttpRequest *request, RequestType type);
    void skinArrived(HttpRequest *request);
    void uploadAnswered(HttpRequest *request);
    void ideasAnswered(HttpRequest *request);

    std::unique_ptr<Ui::SkinTest> m_ui;
    QString m_username;
};
