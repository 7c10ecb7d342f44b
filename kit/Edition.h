#pragma once

#include <QString>
#include <QStringList>

// Which edition is running, decided by the bundle identifier, and the display form of data values.
class Edition final
{
public:
    Edition() = delete;

    // "de" for the German editions' bundle identifiers (exact, case-sensitive match), else "en".
    static QString language();
    // The German editions' bundle identifiers, a setting of the build.
    static QStringList germanBundleIdentifiers();

    // "35_14" becomes "35¹⁴": the part after the one underscore in superscript digits. Any text that
    // does not split into exactly two parts comes back unchanged; a null text gives null.
    static QString formatDataValue(const QString &value);
};
