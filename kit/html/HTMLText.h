#pragma once

#include <QString>

// Makes outside text safe for the places the HTML kit writes it, which it does unchanged.
class HTMLText final
{
public:
    HTMLText() = delete;

    // Text for element contents and for attribute values in single or double quotes.
    static QString escape(const QString &text);

    // The inside of a single-quoted script string that stands in an attribute value: everything
    // but plain letters, digits and a few URL characters becomes a \uXXXX escape, so the text can
    // neither end the string nor the attribute.
    static QString scriptString(const QString &text);

    // Which link addresses the markup keeps: in-page "#" links only, or also web addresses (http,
    // https) and plain file names relative to the page.
    enum class Links { InPage, WebAndFiles };

    // Keeps the formatting markup a description may carry (emphasis, paragraphs, lists, tables,
    // line breaks, pictures named relative to the page, the links allowed) and drops everything
    // that could run a script or load from elsewhere: other elements lose their tags, script and
    // style elements go with their contents, and only plain attributes survive. Line feeds stay.
    static QString sanitizeMarkup(const QString &markup, Links links = Links::InPage);

    // The text the markup shows, on one line: tags left out, entities read, script and style
    // contents dropped, blanks folded.
    static QString plainText(const QString &markup);
};
