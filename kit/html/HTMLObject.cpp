#include "kit/html/HTMLObject.h"

namespace {

QString dimension(int value, int unit)
{
    return QString::number(value) + QLatin1String(unit == 0 ? "px" : "%") + QLatin1String(" !important");
}

} // namespace

void HTMLObject::setWidth(int width, int unit)
{
    addStyleKey(QStringLiteral("width"), dimension(width, unit));
}

void HTMLObject::setHeight(int height, int unit)
{
    addStyleKey(QStringLiteral("height"), dimension(height, unit));
}

void HTMLObject::setTabIndex(int index)
{
    addPropertyName(QStringLiteral("tabindex"), QString::number(index));
}

QString HTMLObject::outputObjectStart() const
{
    QString out;
    writeObjectStart(out);
    return out;
}

QString HTMLObject::outputObjectEnd() const
{
    QString out;
    writeObjectEnd(out);
    return out;
}

QString HTMLObject::serialise() const
{
    QString out;
    writeTo(out);
    return out;
}

void HTMLObject::writeTo(QString &) const {}

void HTMLObject::writeObjectStart(QString &out) const
{
    out += u"\n<";
    out += m_startTag;
    out += u' ';
    if (!m_ID.isEmpty()) {
        out += u"id='";
        out += m_ID;
        out += u"' ";
    }
    out += u' ';
    m_style.writeStyle(out);
    if (!m_className.isNull()) {
        out += u" class='";
        out += m_className;
        out += u"' ";
    }
    out += u' ';
    m_properties.writeProperty(out);
    out += u'>';
}

void HTMLObject::writeObjectEnd(QString &out) const
{
    out += u"\n<";
    out += m_endTag;
    out += u'>';
}
