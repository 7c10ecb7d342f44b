#pragma once

#include "kit/html/HTMLObject.h"

// An image; "src" and "alt" start out empty.
class HTMLImage final : public HTMLObject
{
public:
    HTMLImage();
    static std::shared_ptr<HTMLImage> create() { return std::make_shared<HTMLImage>(); }

    void setImageName(const QString &source) { addPropertyName(QStringLiteral("src"), source); }
    void setAltText(const QString &text) { addPropertyName(QStringLiteral("alt"), text); }

    void writeTo(QString &out) const override;
};
