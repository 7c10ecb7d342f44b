#pragma once

#include "kit/html/HTMLObject.h"

// A form input; its type starts out as "text".
class HTMLFormInput final : public HTMLObject
{
public:
    HTMLFormInput();
    static std::shared_ptr<HTMLFormInput> create() { return std::make_shared<HTMLFormInput>(); }

    // 0 text, 1 password, 2 checkbox, 3 radio, 4 submit, 5 button, 6 image, 7 reset; any other
    // number gives an empty type.
    void setType(int type);
    void setChecked(bool checked);
    void setName(const QString &name) { addPropertyName(QStringLiteral("name"), name); }
    void setValue(const QString &value) { addPropertyName(QStringLiteral("value"), value); }
    void setSrc(const QString &source) { addPropertyName(QStringLiteral("src"), source); }

    void writeTo(QString &out) const override;
};
