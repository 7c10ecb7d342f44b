#include "kit/html/HTMLContainer.h"

#include "platform/foundation/Log.h"

void HTMLContainer::addControl(HTMLObjectPtr control)
{
    if (!control) {
        Log::write(QStringLiteral("Error - failed to add control"));
        return;
    }
    m_controls.append(std::move(control));
}

void HTMLContainer::appendControl(HTMLObjectPtr control)
{
    if (control)
        m_controls.append(std::move(control));
}

void HTMLContainer::writeTo(QString &out) const
{
    writeControls(out);
}

void HTMLContainer::writeControls(QString &out) const
{
    for (const HTMLObjectPtr &control : m_controls)
        control->writeTo(out);
}
