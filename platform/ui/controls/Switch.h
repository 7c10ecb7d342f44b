#pragma once

#include <QAbstractButton>
#include <QPointer>

class QVariantAnimation;

// The platform's on/off switch: a tap flips it and emits valueChanged(); setting it in code emits
// nothing. Its size is fixed, as the phone's is.
class Switch : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Switch)
    Q_PROPERTY(bool on READ isOn WRITE setOn)

public:
    static constexpr int Width = 79;
    static constexpr int Height = 27;

    explicit Switch(QWidget *parent = nullptr);
    ~Switch() override;

    bool isOn() const { return m_on; }
    void setOn(bool on) { setOn(on, false); }
    void setOn(bool on, bool animated);

    QSize sizeHint() const override { return QSize(Width, Height); }

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;

private:
    QPointer<QVariantAnimation> m_animation;
    qreal m_position = 0; // 0 off, 1 on
    bool m_on = false;
};
