#pragma once

#include "kit/PWBaseViewController.h"
#include "kit/PWFormViewControllerDelegate.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/kernel/DelegatePointer.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariantMap>

class PWHTTPRequest;
class QAbstractAnimation;
class ScrollView;

// The base of the data-entry screens. When the view loads, the controls of its interface file move
// into one scroll view, the text fields are numbered from 1001 and each field's validation rules are
// read from the "validate:" text of its placeholder, so the rules live in the interface file. The
// form validates on demand, chains the return keys, keeps the edited field centred in what the
// keyboard (taken as 210 points high) leaves visible, and ends editing on a tap beside the fields.
class PWFormViewController : public PWBaseViewController, public TextFieldDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWFormViewController)

public:
    static constexpr int FirstFieldTag = 1001;

    explicit PWFormViewController(QObject *parent = nullptr);
    ~PWFormViewController() override;

    PWFormViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PWFormViewControllerDelegate *delegate) { m_delegate = delegate; }

    ScrollView *scrollView() const { return m_scrollView; }
    // One record per text field in page order: "Tag" (number), "Type" (class name) and "Validation"
    // (rules, each "Rule", and "Criteria" and "Message" when written).
    QList<QVariantMap> fields() const { return m_fields; }

    // Read during set-up, so a subclass sets them before the form's viewDidLoad. Only top and bottom
    // count.
    QMargins edgeInsets() const { return m_edgeInsets; }
    void setEdgeInsets(const QMargins &insets) { m_edgeInsets = insets; }
    bool bounceDisabled() const { return m_bounceDisabled; }
    void setBounceDisabled(bool disabled) { m_bounceDisabled = disabled; }
    TextField::KeyboardAppearance keyboardAppearance() const { return m_keyboardAppearance; }
    void setKeyboardAppearance(TextField::KeyboardAppearance appearance)
    {
        m_keyboardAppearance = appearance;
    }
    // Also read at every return key.
    bool autoMoveToNextFieldDisabled() const { return m_autoMoveToNextFieldDisabled; }
    void setAutoMoveToNextFieldDisabled(bool disabled) { m_autoMoveToNextFieldDisabled = disabled; }

    // The messages of every failing field, each ending in a line feed; empty when all are valid.
    QString validateForm();
    // True when valid; otherwise shows them in the "Warning" alert.
    bool validateFormAutoAlert();
    // Sends the form's request through the request road with the overlay title, unless the form's
    // previous request is still out: a second tap on the send button while the first is under way
    // starts nothing (the request is dropped). Once an outcome has been heard the form may be sent
    // again. Answers whether the request went.
    bool submitRequest(PWHTTPRequest *request, const QString &hudTitle);
    bool isSubmitting() const;
    // The message of one failing rule; null texts stand for absent ones.
    static QString validateRuleDictionary(const QVariantMap &rule, const QString &fieldName,
                                          const QString &genericMessage, const QString &formattedMessage,
                                          const QString &specificMessage);
    // The rules of a placeholder's "validate:" text; the flags tell what they ask of the field.
    struct ParsedRules
    {
        QVariantList rules;
        bool secure = false;
        bool email = false;
    };
    static ParsedRules parseValidationRules(const QString &placeholder);

    // Ends editing while the keyboard is shown.
    void cancelInputs(QObject *sender);
    bool gestureRecognizerShouldReceiveTouch(QWidget *touchedView) const;
    void fieldDidStartEditing(QObject *sender);
    void positionSubviewsForKeyboard();
    void keyboardWillShow(const Notification &notification);
    void keyboardWillHide(const Notification &notification);

    bool textFieldShouldReturn(TextField *textField) override;

    // (0, 0, 320, 210) while the keyboard is shown, empty while hidden.
    QRect keyboardSize() const { return m_keyboardSize; }
    int topOffset() const { return m_topOffset; }
    QPoint scrollInvocationPoint() const { return m_scrollInvocationPoint; }

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scrollViewEverything();
    void observeKeyboard();
    // Where the scroll view stands for the keyboard's state; the keyboard's animation runs towards it.
    QRect scrollViewFrame() const;
    void moveScrollView(const Notification &notification, int delayMs);

    DelegatePointer<PWFormViewControllerDelegate> m_delegate;
    ScrollView *m_scrollView = nullptr;
    QList<QVariantMap> m_fields;
    QMargins m_edgeInsets;
    bool m_bounceDisabled = false;
    TextField::KeyboardAppearance m_keyboardAppearance = TextField::KeyboardAppearance::Default;
    bool m_autoMoveToNextFieldDisabled = false;
    QPoint m_scrollInvocationPoint;
    QSize m_scrollInvocationControlSize;
    QRect m_keyboardSize;
    int m_topOffset = 0;
    QPointer<QWidget> m_bar;
    QPointer<QAbstractAnimation> m_frameAnimation;
    QPointer<PWHTTPRequest> m_submission;
};
