/*
 * Paints one QImage into a plain widget, over an optional background colour. The setters store a
 * value and schedule a repaint, and paintEvent works out the target rectangle from the content
 * mode each time. No scaled copy is kept, so a resize leaves nothing stale.
 */
#include "platform/ui/controls/ImageView.h"

#include <QPainter>

ImageView::ImageView(QWidget *parent) : QWidget(parent) {}

ImageView::ImageView(const QImage &image, QWidget *parent) : QWidget(parent), m_image(image)
{
    sizeToFit();
}

ImageView::~ImageView() = default;

void ImageView::setImage(const QImage &image)
{
    m_image = image;
    // The size hint comes from the picture, so a surrounding layout has to ask for it again; the
    // view itself is not resized here.
    updateGeometry();
    update();
    emit imageChanged();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

void ImageView::setBackgroundColor(const QColor &colour)
{
    m_background = colour;
    update();
}

void ImageView::sizeToFit()
{
    resize(m_image.isNull() ? QSize(0, 0) : m_image.size());
}

QSize ImageView::sizeHint() const
{
    return m_image.isNull() ? QSize(0, 0) : m_image.size();
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.alpha() > 0)
        painter.fillRect(rect(), m_background);
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRectF target = rect();
    const QSizeF size = m_image.size();
    switch (m_mode) {
    case ContentMode::ScaleToFill:
        break;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        // A 200x100 picture in a 100x100 view becomes 100x50 when fitted and stays 200x100 when
        // filling, hanging over by 50 on either side.
        const QSizeF scaled = size.scaled(target.size(), m_mode == ContentMode::ScaleAspectFit
                                                             ? Qt::KeepAspectRatio
                                                             : Qt::KeepAspectRatioByExpanding);
        target = QRectF(target.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
        break;
    }
    case ContentMode::Center:
        target = QRectF(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
        break;
    }
    painter.setClipRect(rect());
    painter.drawImage(target, m_image);
}
