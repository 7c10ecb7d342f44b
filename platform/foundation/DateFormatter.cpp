#include "platform/foundation/DateFormatter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
// Qt's locales know a long and a short date; the medium one is the long one with the month
// abbreviated and the weekday left out.
QString mediumDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[^dMyhHms']*"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return format.trimmed();
}
} // namespace

QString DateFormatter::mediumDateShortTime(const QDateTime &moment, const QLocale &locale)
{
    const QDateTime local = moment.toLocalTime();
    return locale.toString(local.date(), mediumDateFormat(locale)) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

QDateTime DateFormatter::dateWithTimeIntervalSince1970(double seconds)
{
    // Rounding past the 64-bit range gives an unspecified number (here the most negative one, so a
    // far future would read as a far past): clamp first; not a number reads as 0, as a word does.
    const double bound = 9.2e18;
    const double msecs = std::isnan(seconds) ? 0.0 : std::clamp(seconds * 1000.0, -bound, bound);
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(msecs)), Qt::UTC);
}
