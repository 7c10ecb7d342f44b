/*
 * Looks up interface texts in one dictionary read from a property list and answers with the
 * English key when it has no entry. Setting a language reads the table, records the code and then
 * announces the change; lookups read the table at each call, so a new one counts from the next
 * lookup. The platform's own texts take the same road through a static function.
 */
#include "kit/PWLingusticsManager.h"

#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PlatformText.h"
#include "platform/foundation/PropertyList.h"

#include <QVariantMap>

namespace {
QString describe(const QString &text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}
} // namespace

PWLingusticsManager::PWLingusticsManager()
{
    PlatformText::setTranslator(&PWLingusticsManager::translated);
}

PWLingusticsManager &PWLingusticsManager::sharedPWLingusticsManager()
{
    static PWLingusticsManager manager;
    return manager;
}

bool PWLingusticsManager::setLanguage(const QString &code)
{
    const QString path =
        FileSystemHelper::dataFilePathInBundleForName(QStringLiteral("lang_%1.plist").arg(code));
    bool loaded = false;
    if (!FileSystemHelper::fileExistsAtPath(path)) {
        m_activeLanguageCode = QString();
        Log::write(
            QStringLiteral("Language load cancelled, the file doesn't exist (%1)").arg(describe(path)));
    } else {
        // The code is taken back below when the table is empty, which includes a file that holds
        // no dictionary.
        m_activeLanguageCode = code;
        setDefinitions(PropertyList::readFile(path));
        if (!m_definitions.toMap().isEmpty()) {
            Log::write(QStringLiteral("Loaded language OK!"));
            loaded = true;
        } else {
            m_activeLanguageCode = QString();
            Log::write(QStringLiteral("Language loaded, but no definitions exist!"));
        }
    }
    // Posted last, so an observer that asks for the code or a text meets the final state.
    NotificationCenter::defaultCenter().postNotification(QStringLiteral("kNotificationLanguageChanged"));
    return loaded;
}

QString PWLingusticsManager::translated(const QString &english)
{
    return sharedPWLingusticsManager().translate(english);
}

QString PWLingusticsManager::translate(const QString &text) const
{
    const bool hasTable = m_definitions.typeId() == QMetaType::QVariantMap;
    if (hasTable) {
        // A missing key gives an invalid value, which fails the text test; an empty text passes
        // and is returned as it stands.
        const QVariant entry = m_definitions.toMap().value(text);
        // The table maps texts to texts: any other entry counts as missing.
        if (entry.typeId() == QMetaType::QString) {
            // One call fills both places in a single pass, so a "%2" inside the key stays plain
            // text.
            Log::write(QStringLiteral("Translation OK: %1 => %2").arg(text, entry.toString()));
            return entry.toString();
        }
    }
    // Outside the English edition an untranslated "Save" comes back as "(!!)Save".
    const QString prefix = Edition::language() == u"en" ? QString() : QStringLiteral("(!!)");
    if (hasTable)
        Log::write(QStringLiteral("Translation FAILED!: %1 => (null)").arg(text));
    if (prefix.isEmpty())
        return text;
    return prefix + text;
}

void PWLingusticsManager::setDefinitions(const QVariant &definitions)
{
    m_definitions = definitions.typeId() == QMetaType::QVariantMap ? definitions : QVariant();
}

void PWLingusticsManager::reset()
{
    m_activeLanguageCode = QString();
    m_definitions = QVariant();
}
