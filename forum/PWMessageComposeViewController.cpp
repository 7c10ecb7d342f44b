#include "forum/PWMessageComposeViewController.h"

#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/TextView.h"

#include "ui_PWMessageComposeViewController.h"

#include <QPropertyAnimation>

namespace {
// The text area's height over the keyboard; with the keyboard gone it takes the keyboard's height too.
const int textHeightOverKeyboard = 154;
const int keyboardAnimationMs = 300;
} // namespace

PWMessageComposeViewController::PWMessageComposeViewController(QObject *parent) : PWFormViewController(parent)
{
}

PWMessageComposeViewController::~PWMessageComposeViewController() = default;

TextField *PWMessageComposeViewController::subjectField() const
{
    return m_ui ? m_ui->subjectField : nullptr;
}

TextView *PWMessageComposeViewController::messageView() const
{
    return m_ui ? m_ui->messageView : nullptr;
}

void PWMessageComposeViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::PWMessageComposeViewController>();
    m_ui->setupUi(view);
    setView(view);
}

void PWMessageComposeViewController::viewDidLoad()
{
    setAutoMoveToNextFieldDisabled(true);
    setDelegate(this);
    setKeyboardAppearance(TextField::KeyboardAppearance::Alert);
    PWFormViewController::viewDidLoad();
    m_ui->subjectField->setDelegate(this);
    m_focusPending = true;
}

// A field takes the focus only once it is in the window, so the first appearance places the cursor.
void PWMessageComposeViewController::viewDidAppear(bool animated)
{
    PWFormViewController::viewDidAppear(animated);
    if (!m_focusPending)
        return;
    m_focusPending = false;
    if (!m_ui->messageView->text().isEmpty())
        m_ui->messageView->setFocus(Qt::OtherFocusReason);
    else
        m_ui->subjectField->becomeFirstResponder();
}

bool PWMessageComposeViewController::textFieldShouldReturn(TextField *)
{
    m_ui->messageView->setFocus(Qt::OtherFocusReason);
    return true;
}

void PWMessageComposeViewController::pwFormViewControllerKeyboardToggledToVisible(PWFormViewController *,
                                                                                  bool visible,
                                                                                  const QRect &keyboardSize)
{
    TextView *text = m_ui->messageView;
    const int height = textHeightOverKeyboard + (visible ? 0 : keyboardSize.height());
    // From where the text area stands now, also when an earlier move is still under way.
    if (m_textAnimation)
        m_textAnimation->stop();
    auto *move = new QPropertyAnimation(text, "geometry", text);
    m_textAnimation = move;
    move->setDuration(keyboardAnimationMs);
    move->setEndValue(QRect(0, 45, 320, height));
    move->start(QAbstractAnimation::DeleteWhenStopped);
}
