/*
 * Keeps an on/off state together with a knob position between 0 and 1, and paints the whole switch
 * from that position. setOn() changes the state at once, while the position either jumps or is
 * animated after it. A click arrives through nextCheckState(), which uses the same path and then
 * emits the signal.
 */
#include "platform/ui/controls/Switch.h"

#include "platform/ui/kernel/Font.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

Switch::Switch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Width, Height);
}

Switch::~Switch() = default;

void Switch::setOn(bool on, bool animated)
{
    m_on = on;
    QAbstractButton::setChecked(on);
    // A slide still running would go on writing m_position and fight the new target.
    if (m_animation)
        m_animation->stop();
    const qreal target = on ? 1.0 : 0.0;
    if (!animated) {
        m_position = target;
        update();
        return;
    }
    auto *animation = new QVariantAnimation(this);
    // Starting from the current position lets a flip in mid-slide turn back without a jump.
    animation->setStartValue(m_position);
    animation->setEndValue(target);
    animation->setDuration(200);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
    m_animation = animation;
    // The animation deletes itself once stopped; m_animation is a QPointer and becomes null then,
    // so it never dangles.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Switch::nextCheckState()
{
    setOn(!m_on, true);
    emit valueChanged(m_on);
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    const qreal knob = track.height();
    // The track is 78 by 26 inside the 79 by 27 widget, so the knob's left edge travels from 0.5
    // when off to 0.5 + 52 = 52.5 when on.
    const qreal knobX = track.left() + (track.width() - knob) * m_position;

    QPainterPath shape;
    shape.addRoundedRect(track, radius, radius);
    painter.setClipPath(shape);
    // The blue "ON" half slides in from the left, the grey "OFF" half out to the right.
    painter.fillRect(QRectF(track.left(), track.top(), knobX + knob / 2, track.height()),
                     QColor(0, 127, 234));
    // The two fills meet under the middle of the knob; what reaches past the track is cut by the
    // clip.
    painter.fillRect(QRectF(knobX + knob / 2, track.top(), track.right(), track.height()),
                     QColor(238, 238, 238));
    painter.setFont(Font::boldSystemFontOfSize(15));
    painter.setPen(Qt::white);
    // Each word sits in a box 52 wide that moves with the knob. When off, the ON box spans -51.5
    // to 0.5 and is clipped away, while the OFF box fills 26.5 to 78.5.
    painter.drawText(QRectF(knobX - track.width() + knob, track.top(), track.width() - knob, track.height()),
                     Qt::AlignCenter, QStringLiteral("ON"));
    painter.setPen(QColor(127, 127, 127));
    painter.drawText(QRectF(knobX + knob, track.top(), track.width() - knob, track.height()), Qt::AlignCenter,
                     QStringLiteral("OFF"));
    painter.setClipping(false);
    painter.setPen(QColor(140, 140, 140));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(track, radius, radius);

    QLinearGradient gloss(0, track.top(), 0, track.bottom());
    gloss.setColorAt(0, QColor(252, 252, 252));
    gloss.setColorAt(1, QColor(214, 214, 214));
    painter.setBrush(gloss);
    painter.setPen(QColor(150, 150, 150));
    painter.drawEllipse(QRectF(knobX, track.top(), knob, knob));
}
