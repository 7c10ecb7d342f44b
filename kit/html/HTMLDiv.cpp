#include "kit/html/HTMLDiv.h"

HTMLDiv::HTMLDiv()
{
    setStartTag(QStringLiteral("div"));
    setEndTag(QStringLiteral("/div"));
}

void HTMLDiv::addImage(const HTMLObject &image, bool clearDivContents)
{
    if (clearDivContents)
        m_divContents = image.serialise();
    else
        m_divContents = (m_divContents.isNull() ? QStringLiteral("") : m_divContents) + image.serialise();
}

void HTMLDiv::writeTo(QString &out) const
{
    writeObjectStart(out);
    out += m_divContents;
    writeControls(out);
    writeObjectEnd(out);
}
