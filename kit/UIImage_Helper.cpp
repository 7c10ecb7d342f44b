#include "kit/UIImage_Helper.h"

#include "kit/FileSystemHelper.h"

QImage UIImage_Helper::imageNamed(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = FileSystemHelper::dataFilePathInBundleForName(name, QString());
    if (!FileSystemHelper::fileExistsAtPath(path))
        return {};
    return QImage(path);
}
