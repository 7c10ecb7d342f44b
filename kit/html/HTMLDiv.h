#pragma once

#include "kit/html/HTMLContainer.h"

// A div: its raw contents, then its children.
class HTMLDiv final : public HTMLContainer
{
public:
    HTMLDiv();
    static std::shared_ptr<HTMLDiv> create() { return std::make_shared<HTMLDiv>(); }

    // Raw markup written before the children; null when unset.
    const QString &divContents() const { return m_divContents; }
    void setDivContents(const QString &contents) { m_divContents = contents; }
    // The element's markup replaces the contents (clear set) or is appended to them.
    void addImage(const HTMLObject &image, bool clearDivContents);

    void writeTo(QString &out) const override;

private:
    QString m_divContents;
};
