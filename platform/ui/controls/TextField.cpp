/*
 * Turns Qt focus events into one begin and one end notice per edit, and passes the return key to
 * the delegate. m_editing, not the focus itself, tells whether an edit is open, so it outlasts a
 * switch to another window. The signal goes out before the delegate call, and the flag is changed
 * before both. Colour and border are applied together as one style sheet.
 */
#include "platform/ui/controls/TextField.h"

#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Keyboard.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {
// Focus that comes and goes with the window's own activation is no edit of the field.
bool isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    Keyboard::shared();
    setFont(Font::systemFontOfSize(14));
    setFocusPolicy(Qt::StrongFocus);
    applyStyle();
}

TextField::~TextField() = default;

void TextField::setSecureTextEntry(bool secure)
{
    if (secure)
        setEchoMode(QLineEdit::Password);
}

void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (type) {
    case KeyboardType::Default:
        break;
    case KeyboardType::ASCIICapable:
        hints = Qt::ImhLatinOnly;
        break;
    case KeyboardType::NumbersAndPunctuation:
        hints = Qt::ImhPreferNumbers;
        break;
    case KeyboardType::URL:
        hints = Qt::ImhUrlCharactersOnly;
        break;
    case KeyboardType::NumberPad:
        hints = Qt::ImhDigitsOnly;
        break;
    case KeyboardType::EmailAddress:
        hints = Qt::ImhEmailCharactersOnly;
        break;
    }
    // The whole set of hints is replaced, so nothing of an earlier kind remains.
    setInputMethodHints(hints);
}

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    applyStyle();
}

void TextField::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    applyStyle();
}

void TextField::applyStyle()
{
    // The ARGB form keeps the alpha of the colour: opaque black becomes #ff000000.
    const QString colour = m_textColor.name(QColor::HexArgb);
    if (m_borderStyle == BorderStyle::RoundedRect)
        setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: white; border: 1px solid #8c8c8c;"
                                     " border-radius: 6px; padding: 0 6px; }")
                          .arg(colour));
    else
        setStyleSheet(
            QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; }").arg(colour));
}

bool TextField::becomeFirstResponder()
{
    // Visibility is judged relative to the window, so a field in a window not yet shown is
    // accepted, but one inside a hidden parent is refused.
    if (!isEnabled() || !isVisibleTo(window()))
        return false;
    // This reason is not one isWindowSwitch() filters out, so focusInEvent() can open the edit.
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool TextField::resignFirstResponder()
{
    // With the focus held, clearFocus() runs focusOutEvent() before it returns; that ends the
    // edit, and the block below finds m_editing false and does not report the end twice.
    if (hasFocus() || m_editing)
        clearFocus();
    if (m_editing) {
        // A field of an inactive window keeps no focus event to send, so editing ends here.
        m_editing = false;
        emit editingDidEnd();
        if (TextFieldDelegate *d = delegate())
            d->textFieldDidEndEditing(this);
    }
    return true;
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from another window or a popup menu continues the open edit, so the text is not
    // cleared and no second begin is sent.
    if (m_editing || isWindowSwitch(event->reason()))
        return;
    m_editing = true;
    // Cleared before the notices, so listeners already see the empty field.
    if (m_clearsOnBeginEditing)
        clear();
    emit editingDidBegin();
    if (TextFieldDelegate *d = delegate())
        d->textFieldDidBeginEditing(this);
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_editing || isWindowSwitch(event->reason()))
        return;
    m_editing = false;
    emit editingDidEnd();
    if (TextFieldDelegate *d = delegate())
        d->textFieldDidEndEditing(this);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The answer is ignored. The key never reaches QLineEdit, so returnPressed() is not
        // emitted, and accepting the event keeps it from the parent widgets.
        if (TextFieldDelegate *d = delegate())
            d->textFieldShouldReturn(this);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
