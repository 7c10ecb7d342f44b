#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

class HTMLKitHelpers final
{
public:
    HTMLKitHelpers() = delete;

    // The file address of the application's resources folder (with its trailing "/"), so that
    // "Style.css", pictures and scripts named in a page resolve there.
    static QUrl getBaseURL();

    // The key=value pieces of the text between the address's first and second "?", taken as they
    // stand: a piece that is not exactly one "=" is skipped, a later key wins. It takes the address
    // text exactly as given, since a parsed URL has already decoded and normalised it.
    static QMap<QString, QString> getSubmissionDictionary(const QString &address);
};
