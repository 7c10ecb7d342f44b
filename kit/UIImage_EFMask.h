#pragma once

#include <QImage>

// Cuts a picture to the shape of a greyscale mask picture: white keeps the picture, black cuts it
// away, grey between gives soft edges. The mask is stretched over the picture's size.
class UIImage_EFMask final
{
public:
    UIImage_EFMask() = delete;

    // Null when the picture or the mask is null.
    static QImage mask(const QImage &picture, const QImage &maskImage);
};
