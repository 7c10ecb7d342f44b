#pragma once

#include "kit/html/HTMLProperty.h"
#include "kit/html/HTMLStyle.h"

#include <QString>

#include <memory>

// One element of an HTML tree. The kit writes every text exactly as it is given: callers pass
// markup-safe text (see HTMLText). A bare HTMLObject has no markup of its own and serves as an
// empty placeholder that containers skip.
class HTMLObject
{
public:
    HTMLObject() = default;
    virtual ~HTMLObject() = default;
    HTMLObject(const HTMLObject &) = delete;
    HTMLObject &operator=(const HTMLObject &) = delete;

    // Null and the empty text both mean "no id attribute".
    const QString &ID() const { return m_ID; }
    void setID(const QString &id) { m_ID = id; }
    const QString &startTag() const { return m_startTag; }
    void setStartTag(const QString &tag) { m_startTag = tag; }
    const QString &endTag() const { return m_endTag; }
    void setEndTag(const QString &tag) { m_endTag = tag; }
    HTMLStyle &style() { return m_style; }
    const HTMLStyle &style() const { return m_style; }
    void setStyle(const HTMLStyle &style) { m_style = style; }
    HTMLProperty &properties() { return m_properties; }
    const HTMLProperty &properties() const { return m_properties; }
    void setProperties(const HTMLProperty &properties) { m_properties = properties; }
    // A null class name writes no class attribute; the empty text writes class=''.
    const QString &className() const { return m_className; }
    void setClassName(const QString &className) { m_className = className; }

    void addStyleKey(const QString &key, const QString &value) { m_style.addStyleKey(key, value); }
    void addPropertyName(const QString &name, const QString &value)
    {
        m_properties.addPropertyName(name, value);
    }
    void removePropertyName(const QString &name) { m_properties.removePropertyName(name); }

    // Unit 0 is "px", any other unit "%"; the declaration carries "!important".
    void setWidth(int width, int unit);
    void setHeight(int height, int unit);
    void setTabIndex(int index);

    QString outputObjectStart() const;
    QString outputObjectEnd() const;

    // The element's complete markup; built afresh on every call.
    QString serialise() const;
    // Appends the element's markup to out (the base writes nothing).
    virtual void writeTo(QString &out) const;

protected:
    void writeObjectStart(QString &out) const;
    void writeObjectEnd(QString &out) const;

private:
    QString m_ID = QStringLiteral("");
    QString m_startTag;
    QString m_endTag;
    HTMLStyle m_style;
    HTMLProperty m_properties;
    QString m_className;
};

using HTMLObjectPtr = std::shared_ptr<HTMLObject>;
