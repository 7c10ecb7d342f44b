/*
 * Matches each outcome to the request in flight by its identification, kept in m_awaited; a null
 * m_awaited means nothing is loading. send() sets it, and finished() or failed() clears it, after
 * which the outcome becomes either an Answer or the shared failure path in fail().
 */
#include "forum/ForumListLoad.h"

#include "forum/PWForumService.h"
#include "kit/PWBaseViewController.h"
#include "kit/PWHTTPRequest.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"

bool ForumListLoad::send(PWHTTPRequest *request, int page)
{
    if (isLoading()) {
        // send() owns the request from the call on, so a refused one is deleted here and the
        // caller must not use it again.
        delete request;
        return false;
    }
    // Noted before the request starts, so isAwaited() can recognise its outcome however early it
    // comes.
    m_awaited = request->requestIdentification();
    m_page = page;
    m_screen->startRequest(request, "Refreshing");
    return true;
}

bool ForumListLoad::isAwaited(HttpRequest *request) const
{
    const auto *road = qobject_cast<PWHTTPRequest *>(request);
    return road && isLoading() && road->requestIdentification() == m_awaited;
}

std::optional<ForumListLoad::Answer> ForumListLoad::finished(HttpRequest *request)
{
    if (!isAwaited(request))
        return std::nullopt;
    // Cleared before the reply is judged, so the failure hook already finds isLoading() false and
    // may send again.
    m_awaited.clear();
    const std::optional<QVariantMap> answer = PWForumService::replyObject(request);
    if (!answer) {
        fail();
        return std::nullopt;
    }
    return Answer{*answer, m_page};
}

void ForumListLoad::failed(HttpRequest *request)
{
    if (!isAwaited(request))
        return;
    m_awaited.clear();
    fail();
}

void ForumListLoad::fail()
{
    auto *alert = new AlertView(
        QStringLiteral("Connection Error"),
        QStringLiteral("Can not connect to the server as you have no/slow internet connection."), nullptr,
        QStringLiteral("Dismiss"), {}, m_screen);
    alert->show();
    // The prompt outlasts the alert and stays until the screen calls clearPrompt(); finished()
    // does not remove it.
    m_screen->navigationItem()->setPrompt(QStringLiteral("Offline Mode"));
    if (m_failed)
        m_failed();
}

void ForumListLoad::clearPrompt()
{
    m_screen->navigationItem()->setPrompt(QString());
}
