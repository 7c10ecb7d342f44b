#include "kit/html/HTMLFormInput.h"

HTMLFormInput::HTMLFormInput()
{
    setStartTag(QStringLiteral("input"));
    setEndTag(QStringLiteral("/input"));
    setType(0);
}

void HTMLFormInput::setType(int type)
{
    static const char *const names[] = {"text",   "password", "checkbox", "radio",
                                        "submit", "button",   "image",    "reset"};
    const bool known = type >= 0 && type < int(std::size(names));
    addPropertyName(QStringLiteral("type"), known ? QString::fromLatin1(names[type]) : QStringLiteral(""));
}

void HTMLFormInput::setChecked(bool checked)
{
    if (checked)
        addPropertyName(QStringLiteral("checked"), QStringLiteral("checked"));
    else
        removePropertyName(QStringLiteral("checked"));
}

void HTMLFormInput::writeTo(QString &out) const
{
    writeObjectStart(out);
    writeObjectEnd(out);
}
