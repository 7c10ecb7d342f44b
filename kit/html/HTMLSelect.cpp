/*
 * Fills a drop-down list and writes it as its start tag, the options in the order added, and its
 * end tag. The adding methods keep null options out, because writeTo dereferences each entry
 * unchecked.
 */
#include "kit/html/HTMLSelect.h"

#include "platform/foundation/Log.h"

HTMLSelect::HTMLSelect()
{
    setStartTag(QStringLiteral("select"));
    setEndTag(QStringLiteral("/select"));
}

void HTMLSelect::addSelectOption(const QString &title, const QString &value)
{
    addOption(HTMLSelectOption::selectOptionWithTitle(title, value));
}

void HTMLSelect::setSelectOptions(const QList<HTMLSelectOptionPtr> &options)
{
    // Null entries are skipped without the log line that addOption writes.
    for (const HTMLSelectOptionPtr &option : options)
        if (option)
            m_options.append(option);
}

void HTMLSelect::addOption(HTMLSelectOptionPtr option)
{
    if (!option) {
        Log::write(QStringLiteral("Failed to add option!"));
        return;
    }
    m_options.append(std::move(option));
    Log::write(QStringLiteral("Added option"));
}

void HTMLSelect::writeTo(QString &out) const
{
    writeObjectStart(out);
    for (const HTMLSelectOptionPtr &option : m_options)
        option->writeTo(out);
    writeObjectEnd(out);
}
