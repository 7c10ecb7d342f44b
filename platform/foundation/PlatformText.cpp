/*
 * Holds one process-wide translator as a function's static, so it is constructed on first use,
 * whichever static initialiser calls first.
 */
#include "platform/foundation/PlatformText.h"

namespace {
PlatformText::Translator &currentTranslator()
{
    static PlatformText::Translator translator;
    return translator;
}
} // namespace

void PlatformText::setTranslator(Translator translator)
{
    currentTranslator() = std::move(translator);
}

QString PlatformText::translated(const QString &english)
{
    return currentTranslator() ? currentTranslator()(english) : english;
}
