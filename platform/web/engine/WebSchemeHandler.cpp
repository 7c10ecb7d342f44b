/*
 * Serves generated markup under addresses whose host is a token. publish stores the markup with
 * its base in a table shared by the whole process, requestStarted finds it by host and answers
 * with the markup, a neighbouring file, a redirect or a failure, and withdraw removes it.
 * toBaseAddress maps such an address back. The table has no lock, so these calls belong on one
 * thread.
 */
#include "platform/web/engine/WebSchemeHandler.h"

#include "platform/web/WebEngine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>

namespace {
struct PublishedPage
{
    QByteArray html;
    QUrl baseURL;
    // Kept so that a request for the page itself can be told from one for something beside it.
    QUrl address;
};

QHash<QString, PublishedPage> &pages()
{
    static QHash<QString, PublishedPage> published;
    return published;
}

// The folder a local base address stands for: the base itself when it names a folder.
QString baseFolder(const QUrl &baseURL)
{
    const QString path = baseURL.toLocalFile();
    return path.endsWith('/') ? QDir::cleanPath(path) : QFileInfo(path).absolutePath();
}

void serveFile(QWebEngineUrlRequestJob *job, const PublishedPage &page)
{
    const QString folder = baseFolder(page.baseURL);
    // Decoded before it is cleaned, so encoded dots count as well: "/res/%2e%2e/x" becomes "/x"
    // and fails the test below. The slash added to the folder there keeps "/resources/x" from
    // passing for "/res".
    const QString path = QDir::cleanPath(job->requestUrl().path(QUrl::FullyDecoded));
    if (!path.startsWith(folder + '/')) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // The job is the parent, so the file stays open while the job reads it and is deleted with it.
    auto *file = new QFile(path, job);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(path).name().toUtf8(), file);
}
} // namespace

WebSchemeHandler::WebSchemeHandler(QObject *parent) : QWebEngineUrlSchemeHandler(parent) {}

void WebSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const auto it = pages().constFind(url.host());
    // Requests for the link scheme end here, as do those whose token was withdrawn.
    if (url.scheme() != WebEngine::PageScheme || it == pages().constEnd()) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const PublishedPage &page = *it;
    if (url.path() == page.address.path() && url.query() == page.address.query()) {
        auto *buffer = new QBuffer(job);
        buffer->setData(page.html);
        job->reply("text/html;charset=UTF-8", buffer);
    } else if (page.baseURL.isLocalFile()) {
        serveFile(job, page);
    } else if (page.baseURL.isValid() && !page.baseURL.isEmpty()) {
        job->redirect(toBaseAddress(url));
    } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
}

QUrl WebSchemeHandler::publish(const QString &token, const QByteArray &html, const QUrl &baseURL)
{
    QUrl address;
    address.setScheme(WebEngine::PageScheme);
    // QUrl turns a host into lower case while the table keeps the token as given, so a token must
    // be a valid host name without capitals to be found again.
    address.setHost(token);
    // A request for a bare host has the path "/", so an empty path is stored that way to compare
    // equal.
    address.setPath(baseURL.path().isEmpty() ? QStringLiteral("/") : baseURL.path());
    if (baseURL.hasQuery())
        address.setQuery(baseURL.query());
    // Publishing again under the same token replaces the earlier page.
    pages().insert(token, {html, baseURL, address});
    return address;
}

void WebSchemeHandler::withdraw(const QString &token)
{
    pages().remove(token);
}

QUrl WebSchemeHandler::toBaseAddress(const QUrl &url)
{
    const auto it = pages().constFind(url.host());
    if (url.scheme() != WebEngine::PageScheme || it == pages().constEnd() || it->baseURL.isEmpty())
        return url;
    // Scheme, host and port come from the base; path, query and fragment come from the address
    // passed in.
    QUrl mapped = it->baseURL;
    mapped.setPath(url.path());
    mapped.setQuery(url.query());
    mapped.setFragment(url.fragment());
    return mapped;
}
