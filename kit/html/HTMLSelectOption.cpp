/*
 * Creates options and writes each as start tag, title and end tag; the title goes out unescaped,
 * so it must be markup-safe already.
 */
#include "kit/html/HTMLSelectOption.h"

HTMLSelectOption::HTMLSelectOption()
{
    setStartTag(QStringLiteral("option"));
    setEndTag(QStringLiteral("/option"));
}

std::shared_ptr<HTMLSelectOption> HTMLSelectOption::selectOptionWithTitle(const QString &title,
                                                                          const QString &value)
{
    // Title and value are separate: one is shown, the other becomes an attribute.
    auto option = create();
    option->setTitle(title);
    option->setValue(value);
    return option;
}

void HTMLSelectOption::writeTo(QString &out) const
{
    writeObjectStart(out);
    out += m_title;
    writeObjectEnd(out);
}
