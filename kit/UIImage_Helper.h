#pragma once

#include <QImage>
#include <QString>

// Named images, found like every read-only data file: the app's resources first, then the language
// data bundle. The name carries its extension ("Check.png"). Each file is decoded once and its
// picture shared, for as long as the file keeps its modification time and size and until
// "RefreshData"; every result is what reading the file anew would give.
class UIImage_Helper final
{
public:
    UIImage_Helper() = delete;

    // A null or empty name, a name found nowhere, or a file that is no picture gives a null image.
    static QImage imageNamed(const QString &name);
};
