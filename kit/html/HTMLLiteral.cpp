#include "kit/html/HTMLLiteral.h"

HTMLLiteral::HTMLLiteral()
{
    setStartTag(QStringLiteral(""));
    setEndTag(QStringLiteral(""));
}

std::shared_ptr<HTMLLiteral> HTMLLiteral::create(const QString &contents)
{
    auto literal = create();
    literal->setContents(contents);
    return literal;
}

void HTMLLiteral::writeTo(QString &out) const
{
    out += u'\n';
    out += m_contents;
}
