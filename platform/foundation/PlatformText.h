#pragma once

#include <QString>

#include <functional>

// The few texts the platform shows of its own (a back button's "Back", the alert for an address the
// desktop cannot open), in the app's language: the app's language table hands itself in here, since
// the platform cannot reach it.
class PlatformText final
{
public:
    PlatformText() = delete;

    using Translator = std::function<QString(const QString &)>;
    static void setTranslator(Translator translator);
    // The English text through the translator, or unchanged while none is set.
    static QString translated(const QString &english);
};
