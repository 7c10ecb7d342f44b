/*
 * Picks a language code by looking the running bundle identifier up in a semicolon-separated build
 * setting, and rewrites data values with superscript digits.
 */
#include "kit/Edition.h"

#include "platform/foundation/BundleInfo.h"

QStringList Edition::germanBundleIdentifiers()
{
    return QString::fromUtf8(SLB_GERMAN_BUNDLE_IDS).split(u';', Qt::SkipEmptyParts);
}

QString Edition::language()
{
    // Split on the first call and kept from then on, so later calls only search the list.
    static const QStringList germanIdentifiers = germanBundleIdentifiers();
    const QString identifier = BundleInfo::bundleIdentifier();
    if (!identifier.isEmpty() && germanIdentifiers.contains(identifier, Qt::CaseSensitive))
        return QStringLiteral("de");
    return QStringLiteral("en");
}

QString Edition::formatDataValue(const QString &value)
{
    if (value.isNull())
        return value;
    // Empty parts count: "35_" splits in two and gives "35", while "1_2_3" splits in three and
    // stays as it is.
    const QStringList parts = value.split(u'_');
    if (parts.size() != 2)
        return value;
    static const char16_t superscripts[] = {u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
                                            u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    QString raised = parts.at(1);
    // Only the digits 0 to 9 change, so "10_-3" becomes "10-³".
    for (QChar &c : raised)
        if (c >= u'0' && c <= u'9')
            c = QChar(superscripts[c.unicode() - u'0']);
    return parts.at(0) + raised;
}
