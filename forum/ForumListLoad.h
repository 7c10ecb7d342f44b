#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class HttpRequest;
class PWBaseViewController;
class PWHTTPRequest;

// The one list request a forum screen has under way, and what its outcome means. A screen sends at
// most one at a time; only the reply to the request it awaits counts (with the page it asked for),
// and an answer that is no JSON object or carries an error status counts as no answer: the screen
// shows the "Connection Error" alert and the prompt "Offline Mode", and hears of it through its
// failure hook.
class ForumListLoad final
{
public:
    struct Answer
    {
        QVariantMap reply;
        int page = 0;
    };

    ForumListLoad(PWBaseViewController *screen, std::function<void()> failed = {})
        : m_screen(screen), m_failed(std::move(failed))
    {
    }
    Q_DISABLE_COPY_MOVE(ForumListLoad)

    bool isLoading() const { return !m_awaited.isNull(); }

    // Sends the request for the page on the screen's road with the overlay "Refreshing"; false (and
    // the request dropped) while another one runs.
    bool send(PWHTTPRequest *request, int page);

    // For requestFinished(): the answer to the awaited request, which ends the load. Nothing for a
    // request the screen no longer awaits, or for an answer that counts as a failure.
    std::optional<Answer> finished(HttpRequest *request);
    // For requestFailed().
    void failed(HttpRequest *request);

    // A good answer takes the prompt away.
    void clearPrompt();

private:
    bool isAwaited(HttpRequest *request) const;
    void fail();

    PWBaseViewController *m_screen;
    std::function<void()> m_failed;
    QString m_awaited;
    int m_page = 0;
};
