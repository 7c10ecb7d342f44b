#pragma once

#include "kit/html/HTMLContainer.h"

// A form; its action starts out as "#". The method is kept but never written.
class HTMLForm final : public HTMLContainer
{
public:
    HTMLForm();
    static std::shared_ptr<HTMLForm> create() { return std::make_shared<HTMLForm>(); }

    int method() const { return m_method; }
    void setMethod(int method) { m_method = method; }
    void setName(const QString &name) { addPropertyName(QStringLiteral("name"), name); }
    void setAction(const QString &action) { addPropertyName(QStringLiteral("action"), action); }
    void setOnSubmitEvent(const QString &script) { addPropertyName(QStringLiteral("onSubmit"), script); }

    void writeTo(QString &out) const override;

private:
    int m_method = 0;
};
