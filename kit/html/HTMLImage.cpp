#include "kit/html/HTMLImage.h"

HTMLImage::HTMLImage()
{
    setStartTag(QStringLiteral("img"));
    setEndTag(QStringLiteral("/img"));
    addPropertyName(QStringLiteral("src"), QStringLiteral(""));
    addPropertyName(QStringLiteral("alt"), QStringLiteral(""));
}

void HTMLImage::writeTo(QString &out) const
{
    writeObjectStart(out);
    writeObjectEnd(out);
}
