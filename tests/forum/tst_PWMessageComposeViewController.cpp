/*
 * Opens the compose form the way the messages screen does and checks its keyboard handling: focus
 * starts in the subject, Return moves it to the text, and the text area shrinks while the keyboard
 * is up. Focus only works in an active window, so each test waits for activation before relying on
 * it. The messages screen can send requests of its own, which is why addresses are overridden
 * before a test and requests drained after it.
 */
#include "forum/PWMessageComposeViewController.h"
#include "forum/PWMessagesViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Keyboard.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

// The form as the messages screen opens it: modal, in its own navigation stack, in an active window.
struct Stage
{
    Window window;
    // Guarded, because closing the modal may destroy the form while the Stage remains.
    QPointer<PWMessagesViewController> messages;
    QPointer<PWMessageComposeViewController> form;
    Stage()
    {
        messages = new PWMessagesViewController;
        auto *navigation = new NavigationController(messages, &window);
        navigation->view()->setGeometry(window.applicationFrame());
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
        messages->newMessage();
        auto *modal = qobject_cast<NavigationController *>(messages->modalViewController());
        // newMessage() has to present the form before it returns. If it did not, or showed
        // something else, the form is null.
        form = modal ? qobject_cast<PWMessageComposeViewController *>(modal->topViewController()) : nullptr;
    }
};

} // namespace

class tst_PWMessageComposeViewController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Points the forum at the local machine, so no request leaves it. This must precede the
        // Stage, whose messages screen may load at once.
        BundleInfo::setOverride("ForumBaseURL", "http://127.0.0.1:1/forum");
        // The stack probes as it sends; a name lookup could hang until the probe times out.
        BundleInfo::setOverride("ProbePageURL", RequestStackTestSupport::deadAddress());
        RequestStackTestSupport::quieten();
    }
    void cleanup()
    {
        // Requests end first, then the probes they started, and only then do the overrides go, so
        // nothing still running reads the regular addresses.
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        BundleInfo::reset();
        m_env.reset();
    }

    void opensInTheSubjectAndReturnMovesToTheText()
    {
        Stage stage;
        QVERIFY(stage.form);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        PWMessageComposeViewController *form = stage.form;
        QCOMPARE(form->navigationItem()->title(), QString("New Message"));
        QCOMPARE(form->keyboardAppearance(), TextField::KeyboardAppearance::Alert);
        QCOMPARE(form->subjectField()->keyboardAppearance(), TextField::KeyboardAppearance::Alert);
        QVERIFY(form->autoMoveToNextFieldDisabled());
        // The return key stays as the interface file set it.
        QCOMPARE(form->subjectField()->returnKeyType(), TextField::ReturnKeyType::Default);
        // The tag and the parent show that the field really comes from the form's scroll view.
        QCOMPARE(form->subjectField()->tag(), 1001);
        QCOMPARE(form->subjectField()->parentWidget(), form->scrollView()->contentView());
        // Focus arrives through the event loop, so it is polled; the key presses below need it in
        // place.
        QTRY_VERIFY(form->subjectField()->hasFocus());

        QTest::keyClicks(form->subjectField(), "Forge on stone");
        QTest::keyClick(form->subjectField(), Qt::Key_Return);
        QVERIFY(form->messageView()->hasFocus());
        // Return was used up by the move and left no trace in the subject.
        QCOMPARE(form->subjectField()->text(), QString("Forge on stone"));
        // Nothing is sent: the only button is the cancel button.
        QVERIFY(!form->navigationItem()->rightBarButtonItem());
        form->navigationItem()->leftBarButtonItem()->trigger();
        QTRY_VERIFY(!stage.messages->modalViewController());
    }

    void theTextAreaStaysAboveTheKeyboard()
    {
        Stage stage;
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        PWMessageComposeViewController *form = stage.form;
        QTRY_VERIFY(Keyboard::shared().isVisible());
        // The top stays at 45 and only the height gives way: 154 with the keyboard up and 364
        // without it, a difference of 210.
        QTRY_COMPARE(form->messageView()->geometry(), QRect(0, 45, 320, 154));

        // The keyboard goes at once, while the text area may take its new frame later and is
        // polled.
        form->subjectField()->resignFirstResponder();
        QVERIFY(!Keyboard::shared().isVisible());
        QTRY_COMPARE(form->messageView()->geometry(), QRect(0, 45, 320, 364));

        // The click goes to the viewport, the child widget of a scroll area that receives mouse
        // events. Focus in the text must raise the keyboard just as the subject did.
        QTest::mouseClick(form->messageView()->viewport(), Qt::LeftButton);
        QTRY_VERIFY(Keyboard::shared().isVisible());
        QTRY_COMPARE(form->messageView()->geometry(), QRect(0, 45, 320, 154));
    }
};

QTEST_MAIN(tst_PWMessageComposeViewController)
#include "tst_PWMessageComposeViewController.moc"
