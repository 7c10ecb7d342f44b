#pragma once

#include "platform/ui/controls/TextFieldDelegate.h"
#include "platform/ui/kernel/DelegatePointer.h"

#include <QColor>
#include <QLineEdit>

// A one-line text field the platform's way: placeholder, secure entry, the kind of return key and of
// keyboard, clearing when editing begins, and a tag. Editing begins when the field takes the focus
// (a tap or becomeFirstResponder) and ends when it loses it; the return key goes to the delegate.
// Secure entry, once on, stays on, so a typed password is never shown.
class TextField : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextField)
    Q_PROPERTY(bool secureTextEntry READ isSecureTextEntry WRITE setSecureTextEntry)
    Q_PROPERTY(ReturnKeyType returnKeyType READ returnKeyType WRITE setReturnKeyType)
    Q_PROPERTY(KeyboardType keyboardType READ keyboardType WRITE setKeyboardType)
    Q_PROPERTY(KeyboardAppearance keyboardAppearance READ keyboardAppearance WRITE setKeyboardAppearance)
    Q_PROPERTY(bool clearsOnBeginEditing READ clearsOnBeginEditing WRITE setClearsOnBeginEditing)
    Q_PROPERTY(BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(int tag READ tag WRITE setTag)

public:
    enum class ReturnKeyType { Default, Go, Next, Search, Send, Done };
    Q_ENUM(ReturnKeyType)
    enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, EmailAddress };
    Q_ENUM(KeyboardType)
    enum class KeyboardAppearance { Default, Alert };
    Q_ENUM(KeyboardAppearance)
    enum class BorderStyle { None, RoundedRect };
    Q_ENUM(BorderStyle)

    explicit TextField(QWidget *parent = nullptr);
    ~TextField() override;

    TextFieldDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TextFieldDelegate *delegate) { m_delegate = delegate; }

    bool isSecureTextEntry() const { return echoMode() == QLineEdit::Password; }
    // Turning it off on a secure field does nothing.
    void setSecureTextEntry(bool secure);

    ReturnKeyType returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(ReturnKeyType type) { m_returnKeyType = type; }
    // The desktop has no soft keyboard: the kind only becomes the input hints.
    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    KeyboardAppearance keyboardAppearance() const { return m_keyboardAppearance; }
    void setKeyboardAppearance(KeyboardAppearance appearance) { m_keyboardAppearance = appearance; }
    bool clearsOnBeginEditing() const { return m_clearsOnBeginEditing; }
    void setClearsOnBeginEditing(bool clears) { m_clearsOnBeginEditing = clears; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Takes or gives up the focus; both answer whether the field now is (or is no longer) editing.
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const { return hasFocus(); }
    bool isEditing() const { return m_editing; }

signals:
    void editingDidBegin();
    void editingDidEnd();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyStyle();

    DelegatePointer<TextFieldDelegate> m_delegate;
    ReturnKeyType m_returnKeyType = ReturnKeyType::Default;
    KeyboardType m_keyboardType = KeyboardType::Default;
    KeyboardAppearance m_keyboardAppearance = KeyboardAppearance::Default;
    BorderStyle m_borderStyle = BorderStyle::RoundedRect;
    QColor m_textColor = Qt::black;
    int m_tag = 0;
    bool m_clearsOnBeginEditing = false;
    bool m_editing = false;
};
