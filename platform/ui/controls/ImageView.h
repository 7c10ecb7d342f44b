#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture, scaled to fill, fitted, filled or centred.
class ImageView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageView)

public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };
    Q_ENUM(ContentMode)

    explicit ImageView(QWidget *parent = nullptr);
    explicit ImageView(const QImage &image, QWidget *parent = nullptr);
    ~ImageView() override;

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);
    // Clear by default.
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &colour);

    // Resizes the view to its picture, keeping its origin.
    void sizeToFit();
    QSize sizeHint() const override;

signals:
    // A view that lays itself out around its picture (a table cell) follows every change.
    void imageChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    ContentMode m_mode = ContentMode::ScaleToFill;
    QColor m_background = QColor(0, 0, 0, 0);
};
