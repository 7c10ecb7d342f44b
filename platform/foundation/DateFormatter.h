#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Moments as the user's locale writes them: the medium date (abbreviated month, no weekday) and the
// short time, in local time.
class DateFormatter final
{
public:
    DateFormatter() = delete;

    static QString mediumDateShortTime(const QDateTime &moment, const QLocale &locale = QLocale());
    // Seconds since 1 January 1970 (UTC), fractions kept.
    static QDateTime dateWithTimeIntervalSince1970(double seconds);
};
