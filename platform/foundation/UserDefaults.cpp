/*
 * Keeps settings in one in-memory map and mirrors it to a property-list file. The constructor
 * loads the file, the getters read the map alone, and every change to a key ends in synchronize,
 * which writes the whole map out again. A failed write is logged, but the change stays in memory.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PropertyList.h"

#include <QDir>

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

void UserDefaults::reload()
{
    m_values = PropertyList::readFile(fileName()).toMap();
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    return m_values.value(key);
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
    if (!value.isValid() || value.isNull())
        m_values.remove(key);
    else
        m_values.insert(key, value);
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
