#include "kit/html/HTMLKitHelpers.h"

#include "platform/foundation/Paths.h"

#include <QStringList>

QUrl HTMLKitHelpers::getBaseURL()
{
    QString folder = Paths::resourcesDirectory();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return QUrl::fromLocalFile(folder);
}

QMap<QString, QString> HTMLKitHelpers::getSubmissionDictionary(const QString &address)
{
    QMap<QString, QString> result;
    const QStringList parts = address.split(u'?');
    if (parts.size() < 2)
        return result;
    for (const QString &piece : parts.at(1).split(u'&')) {
        const QStringList pair = piece.split(u'=');
        if (pair.size() == 2)
            result.insert(pair.at(0), pair.at(1));
    }
    return result;
}
