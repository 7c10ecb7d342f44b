#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// A picture that stretches like the platform's cap images: the left cap and the top cap keep their
// size, the column (row) right after a cap stretches, and the rest on the far side keeps its size. A
// cap of 0 stretches the whole picture in that direction.
class StretchableImage final
{
public:
    StretchableImage() = default;
    StretchableImage(const QImage &image, int leftCapWidth, int topCapHeight);

    bool isNull() const { return m_image.isNull(); }
    const QImage &image() const { return m_image; }
    int leftCapWidth() const { return m_leftCap; }
    int topCapHeight() const { return m_topCap; }

    void draw(QPainter &painter, const QRectF &target) const;

private:
    QImage m_image;
    int m_leftCap = 0;
    int m_topCap = 0;
};
