/*
 * Turns outside text into forms the kit can write unchanged. Escaping and script strings work
 * character by character, while sanitizing and plain text parse the markup with gumbo and walk the
 * resulting tree. Both walks start at forEachFragmentNode and leave out the same dropped subtrees;
 * writeNode then rebuilds markup from lists of allowed tags and attributes, and appendText gathers
 * only the words.
 */
#include "kit/html/HTMLText.h"

#include <QRegularExpression>

#include <functional>

#include <gumbo.h>

namespace {

// Each source character is looked at once, so the ampersand of an entity just written is not
// escaped again. Text that was escaped before is escaped a second time, so call this once per
// text.
void appendEscaped(QString &out, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        // The numeric form is used because HTML 4 has no named entity for the apostrophe.
        case u'\'':
            out += u"&#39;";
            break;
        default:
            out += c;
        }
    }
}

// The allowed elements that have no content. A void element added to isAllowed must be added here
// too, or writeNode would give it an end tag.
bool isVoid(GumboTag tag)
{
    return tag == GUMBO_TAG_BR || tag == GUMBO_TAG_HR || tag == GUMBO_TAG_IMG;
}

// Elements whose tags are written again. One that is neither here nor in isDropped, such as h1 or
// font, loses its tags but keeps its contents.
bool isAllowed(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_B:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_I:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_U:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
    case GUMBO_TAG_A:
    case GUMBO_TAG_IMG:
        return true;
    default:
        return false;
    }
}

// Whole subtrees that never reach the page.
bool isDropped(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
        return true;
    default:
        return false;
    }
}

// Elements that run on within a line of text; every other one stands apart from its neighbours.
bool isInline(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_U:
        return true;
    default:
        return false;
    }
}

// The pattern has no slash or colon, so neither a path nor an address with a scheme matches, and
// the leading dot rule refuses "..". "photo_1.png" passes; "a/b.png" and the empty text do not.
bool isPlainFile(const QString &value)
{
    static const QRegularExpression plainFile(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_@.-]+")));
    return plainFile.match(value).hasMatch() && !value.startsWith(u'.');
}

// In-page links pass in both modes. Other schemes fail because their colon does not fit a plain
// file name, and an address with a leading blank matches no form.
bool isAllowedLink(const QString &value, HTMLText::Links links)
{
    if (value.startsWith(u'#'))
        return true;
    if (links == HTMLText::Links::InPage)
        return false;
    return value.startsWith(u"http://", Qt::CaseInsensitive) ||
           value.startsWith(u"https://", Qt::CaseInsensitive) || isPlainFile(value);
}

// Whatever no rule names is refused, so id, style and event handler attributes are never written.
bool isAllowedAttribute(GumboTag tag, const QString &name, const QString &value, HTMLText::Links links)
{
    // Anchored at the very end: "$" alone would also let a final line feed through.
    static const QRegularExpression plainClass(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_ -]*")));
    if (name == u"class")
        return plainClass.match(value).hasMatch();
    if (tag == GUMBO_TAG_A && name == u"href")
        return isAllowedLink(value, links);
    if (tag == GUMBO_TAG_IMG && name == u"src")
        return isPlainFile(value);
    if (tag == GUMBO_TAG_IMG && name == u"alt")
        return true;
    // toUInt gives 0 for text that is no number, so "12" passes while "0", "x" and "1000" are
    // refused.
    if ((tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) && (name == u"colspan" || name == u"rowspan"))
        return value.toUInt() > 0 && value.size() <= 3;
    return false;
}

// Writes a node and its subtree. Text is escaped again, because the parser has already turned its
// entities into characters.
void writeNode(QString &out, const GumboNode *node, HTMLText::Links links)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        appendEscaped(out, QString::fromUtf8(node->v.text.text));
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        break;
    // Comments end here and are left out.
    default:
        return;
    }
    const GumboElement &element = node->v.element;
    if (isDropped(element.tag))
        return;
    const bool keepTag = isAllowed(element.tag);
    // The name comes from gumbo's own table and not from the input's spelling.
    const char *tagName = gumbo_normalized_tagname(element.tag);
    if (keepTag) {
        out += u'<';
        out += QLatin1String(tagName);
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            const QString name = QString::fromUtf8(attribute->name).toLower();
            const QString value = QString::fromUtf8(attribute->value);
            // The check sees the value with its entities read, so an encoded scheme is judged as
            // the web view would read it.
            if (!isAllowedAttribute(element.tag, name, value, links))
                continue;
            out += u' ';
            out += name;
            out += u"=\"";
            appendEscaped(out, value);
            out += u'"';
        }
        out += isVoid(element.tag) ? u"/>" : u">";
    }
    // Children are visited even when the element's own tag was left out, which keeps the text
    // inside unknown elements.
    for (unsigned i = 0; i < element.children.length; ++i)
        writeNode(out, static_cast<const GumboNode *>(element.children.data[i]), links);
    if (keepTag && !isVoid(element.tag)) {
        out += u"</";
        out += QLatin1String(tagName);
        out += u'>';
    }
}

// Searches depth first and returns null when there is no body element.
const GumboNode *findBody(const GumboNode *node)
{
    if (node->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    if (node->v.element.tag == GUMBO_TAG_BODY)
        return node;
    for (unsigned i = 0; i < node->v.element.children.length; ++i)
        if (const GumboNode *body =
                findBody(static_cast<const GumboNode *>(node->v.element.children.data[i])))
            return body;
    return nullptr;
}

// Parses markup as the inside of a page's body and hands over the body's top nodes.
void forEachFragmentNode(const QString &markup, const std::function<void(const GumboNode *)> &visit)
{
    // The leading body tag makes the parser start inside the body; otherwise a style element at
    // the front would be put in the head and leading blanks would be lost. The nodes point into
    // the parser's output, so visit must not keep them after it returns.
    const QByteArray document = "<body>" + markup.toUtf8();
    GumboOutput *output =
        gumbo_parse_with_options(&kGumboDefaultOptions, document.constData(), size_t(document.size()));
    if (const GumboNode *body = findBody(output->root))
        for (unsigned i = 0; i < body->v.element.children.length; ++i)
            visit(static_cast<const GumboNode *>(body->v.element.children.data[i]));
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

// The text a page shows of the node; every element stands apart from its neighbours by a blank,
// which the caller folds.
void appendText(QString &out, const GumboNode *node)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out += QString::fromUtf8(node->v.text.text);
        return;
    case GUMBO_NODE_ELEMENT:
        break;
    default:
        return;
    }
    const GumboElement &element = node->v.element;
    if (isDropped(element.tag))
        return;
    // Two paragraphs "a" and "b" give " a  b ", which plainText folds to "a b"; a bold "a"
    // directly before "b" stays "ab".
    const bool apart = !isInline(element.tag);
    if (apart)
        out += u' ';
    for (unsigned i = 0; i < element.children.length; ++i)
        appendText(out, static_cast<const GumboNode *>(element.children.data[i]));
    if (apart)
        out += u' ';
}

} // namespace

QString HTMLText::escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

// Works on UTF-16 units, so a character beyond the basic plane becomes two escapes, which a script
// reads as one character again.
QString HTMLText::scriptString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                           QStringView(u"_.,:/?=#%@+~-").contains(c);
        if (plain)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString HTMLText::sanitizeMarkup(const QString &markup, Links links)
{
    // Without a less-than sign or an ampersand there is no tag or entity to read, so parsing is
    // skipped and escaping is enough.
    if (!markup.contains(u'<') && !markup.contains(u'&'))
        return escape(markup);
    QString out;
    forEachFragmentNode(markup, [&out, links](const GumboNode *node) { writeNode(out, node, links); });
    return out;
}

// Entities are read, so the result may contain a bare less-than sign and must go through escape
// before it is written into a page.
QString HTMLText::plainText(const QString &markup)
{
    QString out;
    forEachFragmentNode(markup, [&out](const GumboNode *node) { appendText(out, node); });
    return out.simplified();
}
