#pragma once

#include <QString>
#include <QVariant>

// The process-wide language table: English text (the key) to the text to show.
class PWLingusticsManager final
{
public:
    static PWLingusticsManager &sharedPWLingusticsManager();

    // Loads "lang_<code>.plist" (resources first, then the data bundle); true when the table holds
    // at least one entry. Posts "kNotificationLanguageChanged" every time.
    bool setLanguage(const QString &code);

    // The translation, or the English text; in any edition but the English one a missing
    // translation shows as "(!!)" followed by the English text.
    QString translate(const QString &text) const;
    // The same through the shared manager, for the many places that only show a text.
    static QString translated(const QString &english);

    // Null when no table was read, else the table as a QVariantMap (possibly empty).
    QVariant definitions() const { return m_definitions; }
    // A value that is no dictionary clears the table.
    void setDefinitions(const QVariant &definitions);
    // Null when no table is loaded.
    QString activeLanguageCode() const { return m_activeLanguageCode; }
    void setActiveLanguageCode(const QString &code) { m_activeLanguageCode = code; }

    // Back to no table and no language, as at start.
    void reset();

private:
    // Hands the platform its translation of its own few texts.
    PWLingusticsManager();
    Q_DISABLE_COPY_MOVE(PWLingusticsManager)

    QString m_activeLanguageCode;
    QVariant m_definitions;
};
