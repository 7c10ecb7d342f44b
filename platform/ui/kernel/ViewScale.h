#pragma once

#include <QObject>
#include <QRectF>

class QWidget;

// A view's scale about its centre, as the phone's view transform does it: the frame at scale 1 stays
// the reference and the view's geometry grows or shrinks around that frame's centre, so a picture
// drawn to fill its view scales with it. Animate the "scale" property with the animation framework.
class ViewScale final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewScale)
    Q_PROPERTY(qreal scale READ scale WRITE setScale)

public:
    // The view's scale, made on first use with the view's geometry as the frame at scale 1; it dies
    // with the view.
    static ViewScale *of(QWidget *view);
    ~ViewScale() override;

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    QRectF identityFrame() const { return m_frame; }

private:
    explicit ViewScale(QWidget *view);

    QWidget *m_view;
    QRectF m_frame;
    qreal m_scale = 1.0;
};
