#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// The soft keyboard as the screens know it. The desktop has none, so this stands in for it: when a
// text input takes the focus it posts the will-show notification, and when the focus leaves every
// text input it posts will-hide, each with the phone keyboard's frame in the user information.
// Focus that only follows the window's own activation changes nothing.
class Keyboard final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Keyboard)

public:
    static inline const QString willShowNotification = QStringLiteral("KeyboardWillShowNotification");
    static inline const QString willHideNotification = QStringLiteral("KeyboardWillHideNotification");
    // User-information keys: the frame (a QRect in window points), the animation's length in seconds
    // and its easing curve (a QEasingCurve::Type).
    static inline const QString frameEndKey = QStringLiteral("KeyboardFrameEnd");
    static inline const QString animationDurationKey = QStringLiteral("KeyboardAnimationDuration");
    static inline const QString animationCurveKey = QStringLiteral("KeyboardAnimationCurve");

    static constexpr int Height = 210;
    static QRect frame();
    static constexpr double AnimationDuration = 0.25;

    // Made (and watching the focus) on first use; text inputs call it when they are made.
    static Keyboard &shared();

    bool isVisible() const { return m_visible; }
    // Whether a widget takes typed text: an editable field or text view.
    static bool isTextInput(const QWidget *widget);

private:
    Keyboard();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void post(bool show);

    bool m_visible = false;
};
