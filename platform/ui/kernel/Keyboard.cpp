/*
 * Watches the focus events of the whole application and turns them into show and hide
 * notifications. A single filter on the application object drops the changes that do not count,
 * and post() records the new state and sends the frame and animation values through
 * NotificationCenter.
 */
#include "platform/ui/kernel/Keyboard.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/kernel/Geometry.h"

#include <QApplication>
#include <QEasingCurve>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTextEdit>

QRect Keyboard::frame()
{
    // 480 - 210 puts the top edge at 270.
    return QRect(0, Geometry::ScreenHeight - Height, Geometry::ScreenWidth, Height);
}

Keyboard &Keyboard::shared()
{
    static Keyboard *keyboard = new Keyboard;
    return *keyboard;
}

Keyboard::Keyboard() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

bool Keyboard::isTextInput(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    return false;
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only observes: each path returns false, so the widgets still get their focus
    // events.
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const auto reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    // Moving between two fields posts will-show again without a will-hide, since the FocusOut
    // finds the focus already in a text input.
    if (!isTextInput(qobject_cast<QWidget *>(watched)))
        return false;
    // The focus has moved already when the old widget hears of it.
    if (event->type() == QEvent::FocusIn)
        post(true);
    else if (m_visible && !isTextInput(QApplication::focusWidget()))
        post(false);
    return false;
}

void Keyboard::post(bool show)
{
    // Set before posting, so an observer that asks isVisible() gets the new state.
    m_visible = show;
    const QVariantMap info{{frameEndKey, frame()},
                           {animationDurationKey, AnimationDuration},
                           {animationCurveKey, int(QEasingCurve::InOutQuad)}};
    NotificationCenter::defaultCenter().postNotification(show ? willShowNotification : willHideNotification,
                                                         nullptr, info);
}
