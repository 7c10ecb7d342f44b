#pragma once

#include "kit/PWFormViewController.h"
#include "kit/PWFormViewControllerDelegate.h"

#include <QPointer>

#include <memory>

class QAbstractAnimation;

class TextView;

namespace Ui {
class PWMessageComposeViewController;
}

// The new-message form of a thread: a subject and a text area kept clear of the keyboard. It sends
// nothing; its cancel button is the only way out.
class PWMessageComposeViewController final : public PWFormViewController, public PWFormViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWMessageComposeViewController)

public:
    explicit PWMessageComposeViewController(QObject *parent = nullptr);
    ~PWMessageComposeViewController() override;

    // Null until the view has loaded.
    TextField *subjectField() const;
    TextView *messageView() const;

    // The return key in the subject goes on to the text.
    bool textFieldShouldReturn(TextField *textField) override;
    void pwFormViewControllerKeyboardToggledToVisible(PWFormViewController *form, bool visible,
                                                      const QRect &keyboardSize) override;

    void viewDidAppear(bool animated) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::PWMessageComposeViewController> m_ui;
    QPointer<QAbstractAnimation> m_textAnimation;
    bool m_focusPending = false;
};
