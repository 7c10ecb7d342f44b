#pragma once

#include <QLocale>
#include <QtTest>

namespace PreferredLanguages {

// The rows of a test of the language sent: the user's first preferred one, or the desktop's first
// while the user has chosen none ("preferred" is the value of "AppleLanguages", or none).
inline void addRows(const char *sentColumn)
{
    QTest::addColumn<QVariant>("preferred");
    QTest::addColumn<QString>(sentColumn);
    QTest::newRow("chosen") << QVariant(QVariantList{"fr", "en"}) << "fr";
    QTest::newRow("none chosen") << QVariant() << QLocale::system().uiLanguages().value(0);
}

} // namespace PreferredLanguages
