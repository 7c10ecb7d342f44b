#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// A page's img elements, found by gumbo in document order, and the page with each remote (http or
// https) picture's src emptied and a new id put after it, so that the pre-fetching web view can fetch
// the pictures itself. The edits are made at gumbo's source positions: the same address elsewhere in
// the page (a link, the text, another img) stays as it is, and nothing else of the markup changes.
// An img that has an id of its own keeps its address.
class RemoteImageMarkup final
{
public:
    struct Picture
    {
        QString id;
        QUrl url;
        // The src value as written, and what took its place.
        QString find;
        QString replace;
    };

    // newId gives the id of each remote picture in turn.
    static RemoteImageMarkup rewrite(const QString &html, const std::function<QString()> &newId);

    const QString &markup() const { return m_markup; }
    // The src of every img element, in order; null for an img without one.
    const QStringList &sources() const { return m_sources; }
    const QList<Picture> &pictures() const { return m_pictures; }

    static bool isRemote(const QUrl &url);
    // A file inside the application's resources folder.
    static bool isResourceFile(const QUrl &url);

private:
    QString m_markup;
    QStringList m_sources;
    QList<Picture> m_pictures;
};
