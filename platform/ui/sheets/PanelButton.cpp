/*
 * Paints a rounded, glossy button whose colour follows its role. The base class keeps the title,
 * font and pressed state, and paintEvent() reads them afresh each time.
 */
#include "platform/ui/sheets/PanelButton.h"

#include "platform/ui/kernel/Font.h"

#include <QFontMetrics>
#include <QPainter>

PanelButton::PanelButton(const QString &title, Role role, QWidget *parent)
    : QAbstractButton(parent), m_role(role)
{
    setText(title);
    setFont(Font::boldSystemFontOfSize(18));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

PanelButton::~PanelButton() = default;

QSize PanelButton::sizeHint() const
{
    // Leaves 12 pixels on either side of the title. A 100 pixel title asks for 124; paintEvent()
    // then has 122 - 12 = 110 for the text, so nothing is cut off.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 24, 43};
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor base;
    switch (m_role) {
    case Role::Normal:
        base = QColor(126, 98, 78);
        break;
    case Role::Cancel:
        base = QColor(62, 48, 40);
        break;
    case Role::Destructive:
        base = QColor(190, 34, 26);
        break;
    }
    if (isDown())
        base = base.darker(150);
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, base.lighter(165));
    fill.setColorAt(0.5, base.lighter(120));
    // Two stops almost at the same place give a hard edge across the middle instead of a soft
    // blend.
    fill.setColorAt(0.5001, base);
    fill.setColorAt(1, base.darker(115));
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, 7, 7);
    painter.setFont(font());
    const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, int(face.width()) - 12);
    // The dark copy, one pixel higher, must come first so that the white title covers it and only
    // its upper rim shows.
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(face.translated(0, -1), Qt::AlignCenter, shown);
    painter.setPen(Qt::white);
    painter.drawText(face, Qt::AlignCenter, shown);
}
