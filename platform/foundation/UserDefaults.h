#pragma once

#include <QVariant>
#include <QVariantMap>

// The user-defaults store: small persisted values (counters, badges, favourites, account names).
// Kept as a property list in the config folder, so every value reads back with the type it was
// stored with (an ini file would turn numbers into text).
class UserDefaults final
{
public:
    static UserDefaults &standardUserDefaults();

    // A key the user has not set reads as null, except the platform's own: "AppleLanguages" then
    // holds the desktop's UI languages.
    QVariant objectForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;
    qlonglong integerForKey(const QString &key) const;
    QVariantList arrayForKey(const QString &key) const;

    // A null value removes the key. Every change is written to disk at once; one that the file cannot
    // carry (a NUL in the key or a text) is refused and the key keeps its value.
    void setObject(const QVariant &value, const QString &key);
    void setInteger(qlonglong value, const QString &key);
    void removeObjectForKey(const QString &key);
    bool synchronize();

    QString fileName() const;
    // Re-reads the store from the current config folder (tests point it elsewhere first).
    void reload();

private:
    UserDefaults();
    Q_DISABLE_COPY_MOVE(UserDefaults)

    QVariantMap m_values;
};
