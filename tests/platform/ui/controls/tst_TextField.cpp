#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Keyboard.h"
#include "platform/ui/kernel/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
struct Recorder final : QObject, TextFieldDelegate
{
    QStringList calls;
    void textFieldDidBeginEditing(TextField *field) override { calls << "begin " + field->objectName(); }
    void textFieldDidEndEditing(TextField *field) override { calls << "end " + field->objectName(); }
    bool textFieldShouldReturn(TextField *field) override
    {
        calls << "return " + field->objectName();
        return true;
    }
};

// Two fields and a read-only text view in an active window.
struct Page
{
    Window window;
    TextField *first = new TextField;
    TextField *second = new TextField;
    TextView *notes = new TextView;

    Page()
    {
        first->setObjectName("first");
        second->setObjectName("second");
        window.addSubview(first);
        window.addSubview(second);
        window.addSubview(notes);
        first->setGeometry(10, 40, 300, 31);
        second->setGeometry(10, 80, 300, 31);
        notes->setGeometry(10, 120, 300, 100);
        window.makeKeyAndVisible();
    }
};

} // namespace

class tst_TextField : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void secureEntryStaysOn()
    {
        TextField field;
        field.setSecureTextEntry(false);
        QVERIFY(!field.isSecureTextEntry());
        field.setSecureTextEntry(true);
        field.setSecureTextEntry(false);
        QVERIFY(field.isSecureTextEntry());
        QCOMPARE(field.echoMode(), QLineEdit::Password);
    }

    void editingFollowsTheFocus()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        Recorder recorder;
        page.first->setDelegate(&recorder);
        page.second->setDelegate(&recorder);
        page.first->setText("old");
        page.first->setClearsOnBeginEditing(true);
        QSignalSpy began(page.first, &TextField::editingDidBegin);

        QVERIFY(page.first->becomeFirstResponder());
        QVERIFY(page.first->isEditing());
        QCOMPARE(page.first->text(), QString());
        QCOMPARE(began.size(), 1);
        QTest::keyClick(page.first, Qt::Key_Return);
        QTest::mouseClick(page.second, Qt::LeftButton);
        QVERIFY(page.second->isFirstResponder());
        page.second->resignFirstResponder();
        QVERIFY(!page.second->isEditing());
        QCOMPARE(recorder.calls,
                 QStringList({"begin first", "return first", "end first", "begin second", "end second"}));
    }

    // The desktop's stand-in keyboard: shown for every text input that takes the focus, hidden only
    // when the focus leaves all of them (a read-only text view is none).
    void keyboardNotifications()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        QObject observer;
        QStringList events;
        auto record = [&events](const Notification &n) {
            events << n.name;
            QCOMPARE(n.userInfo.value(Keyboard::frameEndKey).toRect(), QRect(0, 270, 320, 210));
        };
        NotificationCenter::defaultCenter().addObserver(&observer, Keyboard::willShowNotification, record);
        NotificationCenter::defaultCenter().addObserver(&observer, Keyboard::willHideNotification, record);

        page.first->becomeFirstResponder();
        page.second->becomeFirstResponder();
        QVERIFY(Keyboard::shared().isVisible());
        page.notes->setEditable(true);
        page.notes->setFocus();
        page.notes->clearFocus();
        QVERIFY(!Keyboard::shared().isVisible());
        // Focus that moves on outside any text input changes nothing.
        page.notes->setEditable(false);
        page.notes->setFocus();
        page.window.setFocus();
        QCOMPARE(events, QStringList({Keyboard::willShowNotification, Keyboard::willShowNotification,
                                      Keyboard::willShowNotification, Keyboard::willHideNotification}));
    }
};

QTEST_MAIN(tst_TextField)
#include "tst_TextField.moc"
