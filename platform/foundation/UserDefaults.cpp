#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PropertyList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
// Moves the file beside itself as "defaults.damaged-<UTC time>.plist", with a number added when a
// copy of that second exists, so an earlier copy is never replaced. The new path, or the empty text
// when the file could not be moved.
QString setAside(const QString &path)
{
    const QFileInfo info(path);
    const QString stem =
        info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-") +
                            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    const QString suffix = QStringLiteral(".") + info.suffix();
    for (int copy = 1;; ++copy) {
        const QString target =
            copy == 1 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(copy).arg(suffix);
        if (!QFileInfo::exists(target))
            return QFile::rename(path, target) ? target : QString();
    }
}

// Keys that the platform answers while the user has set none of their own; the answer is not
// written to the file, so it follows the desktop.
QVariant platformValue(const QString &key)
{
    if (key == QLatin1String("AppleLanguages")) {
        QVariantList languages;
        for (const QString &language : QLocale::system().uiLanguages())
            languages.append(language);
        return languages;
    }
    return {};
}
} // namespace

UserDefaults::UserDefaults()
{
    reload();
}

UserDefaults &UserDefaults::standardUserDefaults()
{
    static UserDefaults defaults;
    return defaults;
}

QString UserDefaults::fileName() const
{
    return Paths::configDirectory() + "/defaults.plist";
}

// A file that cannot be read, or holds no dictionary, is moved aside whole before the store can
// write its own over it, so the counters, identifiers and favourites in it are not lost.
void UserDefaults::reload()
{
    const QString path = fileName();
    const QVariant stored = PropertyList::readFile(path);
    m_values = stored.toMap();
    if (stored.typeId() == QMetaType::QVariantMap || !QFile::exists(path))
        return;
    const QString kept = setAside(path);
    if (kept.isEmpty())
        Log::write(QStringLiteral("[UserDefaults] %1 is damaged and could not be moved aside").arg(path));
    else
        Log::write(QStringLiteral("[UserDefaults] %1 is damaged; kept as %2, starting with the defaults")
                       .arg(path, kept));
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    const auto found = m_values.constFind(key);
    return found != m_values.cend() ? *found : platformValue(key);
}

// Strict about the type: a stored number 5 gives an empty string, not "5".
QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Converts where stringForKey refuses: the text "42" reads as 42, while a missing key or the text
// "abc" reads as 0.
qlonglong UserDefaults::integerForKey(const QString &key) const
{
    return objectForKey(key).toLongLong();
}

QVariantList UserDefaults::arrayForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

void UserDefaults::setObject(const QVariant &value, const QString &key)
{
    if (!value.isValid() || value.isNull()) {
        m_values.remove(key);
    } else if (!PropertyList::canCarry(QVariantMap{{key, value}})) {
        // Held in memory only, it would read back otherwise after a restart and stop every later write.
        Log::write(QStringLiteral("[UserDefaults] a key or text holding a NUL character was not stored"));
        return;
    } else {
        m_values.insert(key, value);
    }
    synchronize();
}

void UserDefaults::setInteger(qlonglong value, const QString &key)
{
    setObject(QVariant::fromValue(value), key);
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    m_values.remove(key);
    synchronize();
}

bool UserDefaults::synchronize()
{
    QDir().mkpath(Paths::configDirectory());
    if (PropertyList::writeFile(m_values, fileName()))
        return true;
    // An empty store needs no file, since reload gives an empty map without one; a file that was
    // never there counts as success too.
    if (m_values.isEmpty())
        return QFile::remove(fileName()) || !QFile::exists(fileName());
    Log::write(QStringLiteral("[UserDefaults] could not write %1").arg(fileName()));
    return false;
}
