/*
 * Serves JSON records and pictures from a bundle folder chosen by language. The request path, less
 * the prefix, picks a row of the table; the row tells whether a login is needed and which file
 * holds the answer. A reply set with setReply() stands in for the file. What is not found along
 * the way ends in 404.
 */
#include "tools/demo-services/ReferenceDataService.h"

#include "tools/demo-services/DemoServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace {
struct Path
{
    QRegularExpression pattern;
    // "%1" stands for the id; an empty file name stands for a picture.
    QString file;
    bool tagged;
    // The id of a known record with no drop list gets an empty list of this file.
    QString recordOfEmptyList;
};

// The first matching row answers. An id may hold letters, digits and underscores, so "-1" reaches
// the search row and not the category row below it. The \z ends the match at the very end of the
// path, where $ would let a trailing line break through.
const QList<Path> &paths()
{
    static const QList<Path> table = {
        {QRegularExpression("^/categories/index\\.json\\z"), "base.dat", true, {}},
        {QRegularExpression("^/items/index/-1\\.json\\z"), "search.dat", true, {}},
        {QRegularExpression("^/items/index/([A-Za-z0-9_]+)\\.json\\z"), "c_%1.dat", true, {}},
        {QRegularExpression("^/items/view/([A-Za-z0-9_]+)\\.json\\z"), "i_%1.dat", true, {}},
        {QRegularExpression("^/mob_types/index\\.json\\z"), "mob_types.dat", true, {}},
        {QRegularExpression("^/mobs/index\\.json\\z"), "mobs.dat", true, {}},
        {QRegularExpression("^/mobs/index/([A-Za-z0-9_]+)\\.json\\z"), "mob_%1.dat", true, {}},
        {QRegularExpression("^/mobs/view/([A-Za-z0-9_]+)\\.json\\z"), "m_%1.dat", false, {}},
        {QRegularExpression("^/items_mobs/indexforitem/([A-Za-z0-9_]+)\\.json\\z"), "drop_item_%1.dat", false,
         "i_%1.dat"},
        {QRegularExpression("^/items_mobs/indexformob/([A-Za-z0-9_]+)\\.json\\z"), "drop_mob_%1.dat", false,
         "m_%1.dat"},
        {QRegularExpression("^/img/uploads/([A-Za-z0-9_-][A-Za-z0-9_.-]*\\.(png|gif|jpg))\\z"),
         QString(),
         false,
         {}},
    };
    return table;
}

QHttpServerResponse status(QHttpServerResponder::StatusCode code)
{
    return QHttpServerResponse(code);
}

// A file that cannot be opened and one that is empty give the same empty result.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray pictureType(const QString &name)
{
    if (name.endsWith(QLatin1String(".gif")))
        return "image/gif";
    if (name.endsWith(QLatin1String(".jpg")))
        return "image/jpeg";
    return "image/png";
}
} // namespace

ReferenceDataService::ReferenceDataService(QObject *parent) : QObject(parent) {}

void ReferenceDataService::install(DemoServices &services)
{
    // The service is a child of services, which therefore deletes it and lets of() find it. The
    // route takes a QUrl so that its argument spans the slashes in the rest of the path.
    auto *service = new ReferenceDataService(&services);
    services.route<QUrl>(
        QStringLiteral("%1/<arg>").arg(QLatin1String(Prefix)),
        [service](const QUrl &, const QHttpServerRequest &request) { return service->answer(request); });
}

// Null until install() has run.
ReferenceDataService *ReferenceDataService::of(DemoServices &services)
{
    return services.findChild<ReferenceDataService *>(QString(), Qt::FindDirectChildrenOnly);
}

void ReferenceDataService::setBundleFolder(const QString &language, const QString &folder)
{
    m_folders.insert(language, folder);
}

void ReferenceDataService::setReply(const QString &path, int status, const QByteArray &body)
{
    // A null body withdraws the reply, while an empty but non-null one is stored and sent. The key
    // is the path without prefix or query, so the reply holds for all languages.
    if (body.isNull())
        m_replies.remove(path);
    else
        m_replies.insert(path, {status, body});
}

QString ReferenceDataService::folderFor(const QString &language) const
{
    // A folder set by hand wins, and may be for a language beyond the two built in. The empty
    // result for others becomes a 404 in answer().
    if (m_folders.contains(language))
        return m_folders.value(language);
    if (language != QLatin1String("en") && language != QLatin1String("de"))
        return {};
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources/Data_%1.bundle").arg(language);
}

bool ReferenceDataService::isAuthorised(const QHttpServerRequest &request) const
{
    return DemoServices::hasBasicAuthorization(request, QString::fromLatin1(DemoUsername),
                                               QString::fromLatin1(DemoPassword));
}

QHttpServerResponse ReferenceDataService::answer(const QHttpServerRequest &request) const
{
    const QString path = request.url().path().mid(int(qstrlen(Prefix)));
    const auto entry = std::find_if(paths().begin(), paths().end(),
                                    [&path](const Path &p) { return p.pattern.match(path).hasMatch(); });
    if (entry == paths().end())
        return status(QHttpServerResponder::StatusCode::NotFound);
    // The login comes before the set replies, so a tagged path gives 401 even when a reply waits
    // for it.
    if (entry->tagged && !isAuthorised(request)) {
        QHttpServerResponse denied("text/plain", "Authorization required\n",
                                   QHttpServerResponder::StatusCode::Unauthorized);
        denied.setHeader("WWW-Authenticate", "Basic realm=\"reference data\"");
        return denied;
    }
    if (m_replies.contains(path)) {
        const auto &[code, body] = m_replies.value(path);
        return QHttpServerResponse("application/json", body, QHttpServerResponder::StatusCode(code));
    }

    // Null when the row's pattern has no group; the file name is then used as it stands.
    const QString captured = entry->pattern.match(path).captured(1);
    if (entry->file.isEmpty()) {
        // Pictures carry no language: the English folder answers for them.
        const QByteArray picture = readFile(folderFor(QStringLiteral("en")) + u'/' + captured);
        if (picture.isEmpty())
            return status(QHttpServerResponder::StatusCode::NotFound);
        return QHttpServerResponse(pictureType(captured), picture);
    }
    // "/items/view/wood.json?language=de" reads i_wood.dat in the German folder. For a drop list
    // such as "/items_mobs/indexforitem/wood.json" a missing drop_item_wood.dat gives an empty
    // list if i_wood.dat is there and 404 if not.
    const QString folder = folderFor(request.query().queryItemValue(QStringLiteral("language")));
    if (folder.isEmpty())
        return status(QHttpServerResponder::StatusCode::NotFound);
    const QString file = folder + u'/' + (captured.isNull() ? entry->file : entry->file.arg(captured));
    if (QFileInfo::exists(file))
        return QHttpServerResponse("application/json", readFile(file));
    // A known record that drops nothing has an empty drop list.
    if (!entry->recordOfEmptyList.isEmpty() &&
        QFileInfo::exists(folder + u'/' + entry->recordOfEmptyList.arg(captured)))
        return QHttpServerResponse("application/json", QByteArray(R"({"data":{"itemsmobs":[]}})"));
    return status(QHttpServerResponder::StatusCode::NotFound);
}
