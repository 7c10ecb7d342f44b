/*
 * Finds a page's pictures with gumbo and replaces the address of each remote one by an empty value
 * and a new id. The parser only supplies positions: the changes are gathered as edits and applied
 * to the UTF-8 bytes, so the rest is not rebuilt from the tree. Two helpers sort addresses into
 * web addresses and resource files.
 */
#include "kit/html/RemoteImageMarkup.h"

#include "kit/ServiceLink.h"
#include "platform/foundation/Paths.h"

#include <QDir>

#include <gumbo.h>

#include <algorithm>

namespace {

// A replacement in the UTF-8 source; offset and length count bytes, not QString characters.
struct Edit
{
    qsizetype offset;
    qsizetype length;
    QByteArray text;
};

const GumboAttribute *srcAttribute(const GumboElement &element)
{
    return gumbo_get_attribute(&element.attributes, "src");
}

// Visits parents before children, which gives document order. The collected pointers belong to the
// parser's output and end with it.
void collectImages(const GumboNode *node, QList<const GumboElement *> &images)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return;
    const GumboElement &element = node->v.element;
    if (element.tag == GUMBO_TAG_IMG && element.tag_namespace == GUMBO_NAMESPACE_HTML)
        images.append(&element);
    for (unsigned i = 0; i < element.children.length; ++i)
        collectImages(static_cast<const GumboNode *>(element.children.data[i]), images);
}

} // namespace

RemoteImageMarkup RemoteImageMarkup::rewrite(const QString &html, const std::function<QString()> &newId)
{
    RemoteImageMarkup result;
    result.m_markup = html;
    if (html.isEmpty())
        return result;

    const QByteArray source = html.toUtf8();
    GumboOutput *output =
        gumbo_parse_with_options(&kGumboDefaultOptions, source.constData(), size_t(source.size()));
    QList<const GumboElement *> images;
    collectImages(output->root, images);

    QList<Edit> edits;
    for (const GumboElement *image : std::as_const(images)) {
        const GumboAttribute *src = srcAttribute(*image);
        if (!src) {
            // Keeps one entry per img, so positions in the list match the elements.
            result.m_sources.append(QString());
            continue;
        }
        const QString address = QString::fromUtf8(src->value).trimmed();
        result.m_sources.append(address);
        const QUrl url(address);
        // Only a value that stands in the markup itself can be edited in place.
        const char *written = src->original_value.data;
        const qsizetype offset = written ? written - source.constData() : -1;
        const auto length = qsizetype(src->original_value.length);
        if (!isRemote(url) || offset < 0 || length == 0 || offset + length > source.size())
            continue;
        // A second id would be dropped by the parser (the first one counts), so the picture could
        // never be found again; such a picture is left for the web view to load itself.
        if (gumbo_get_attribute(&image->attributes, "id"))
            continue;
        // The written value includes its quotes, if any. With id p1, a single-quoted address
        // becomes '' id="p1"; a double-quoted or unquoted one becomes "" id="p1".
        const QByteArray original = source.mid(offset, length);
        const QString id = newId();
        const QByteArray quotes = original.startsWith('\'') ? "''" : "\"\"";
        const QByteArray replacement = quotes + " id=\"" + id.toUtf8() + '"';
        edits.append({offset, length, replacement});
        result.m_pictures.append({id, url, QString::fromUtf8(original), QString::fromUtf8(replacement)});
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);

    QByteArray rewritten = source;
    // Edits run from the end to the front. With edits at 40 and 100, doing 40 first would change
    // the length and shift the one at 100.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.offset > b.offset; });
    for (const Edit &edit : std::as_const(edits))
        rewritten.replace(edit.offset, edit.length, edit.text);
    result.m_markup = QString::fromUtf8(rewritten);
    return result;
}

bool RemoteImageMarkup::isRemote(const QUrl &url)
{
    return ServiceLink::isWebAddress(url);
}

bool RemoteImageMarkup::isResourceFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    // Cleaning resolves ".." before the comparison, and the added slash keeps out a sibling folder
    // whose name merely begins the same. Symbolic links are not followed.
    const QString folder = QDir::cleanPath(Paths::resourcesDirectory());
    const QString path = QDir::cleanPath(url.toLocalFile());
    return path == folder || path.startsWith(folder + u'/');
}
