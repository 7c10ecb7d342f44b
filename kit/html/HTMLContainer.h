#pragma once

#include "kit/html/HTMLObject.h"

#include <QList>

// Groups child elements; writes no tags of its own. Children are shared: the same element added to
// two parents is written twice.
class HTMLContainer : public HTMLObject
{
public:
    static std::shared_ptr<HTMLContainer> create() { return std::make_shared<HTMLContainer>(); }

    const QList<HTMLObjectPtr> &controls() const { return m_controls; }
    void setControls(const QList<HTMLObjectPtr> &controls) { m_controls = controls; }
    // A null child is refused with a log line.
    void addControl(HTMLObjectPtr control);

    void writeTo(QString &out) const override;

protected:
    void writeControls(QString &out) const;
    void appendControl(HTMLObjectPtr control);

private:
    QList<HTMLObjectPtr> m_controls;
};
