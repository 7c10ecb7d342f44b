#include "kit/PWFormViewController.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWLingusticsManager.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/kernel/Keyboard.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/Toolbar.h"
#include "platform/ui/sheets/AlertView.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QtTest>

namespace {
// A form whose page is built in code: a caption, then one field per placeholder, 40 points apart.
class TestForm final : public PWFormViewController
{
    Q_OBJECT

public:
    // The list decides how many fields there are and in which order; an empty string still makes a
    // field, only one without rules.
    explicit TestForm(QStringList placeholders, bool withToolbar = false)
        : m_placeholders(std::move(placeholders)), m_withToolbar(withToolbar)
    {
    }

    TextField *field(int index) const { return m_fieldsMade.at(index); }
    QList<bool> toggles;
    QStringList keyboardCalls;
    QStringList outcomes;

    void requestFinished(HttpRequest *request) override { outcomes << "finished " + request->url().path(); }
    void requestFailed(HttpRequest *request) override { outcomes << "failed " + request->url().path(); }

    // The custom rule names this method as text, so it has to be known to the meta-object system,
    // hence Q_INVOKABLE. "ab" has two units and passes, "abc" has three and fails; empty text
    // counts as even.
    Q_INVOKABLE bool isEven(TextField *field) const { return field->text().size() % 2 == 0; }

protected:
    // Builds the page at fixed coordinates, since the layout tests compare against exact numbers.
    // Moving or resizing anything here changes the figures they expect.
    void loadView() override
    {
        auto *page = new QWidget;
        page->resize(320, 416);
        if (m_withToolbar) {
            auto *bar = new Toolbar(page);
            // The bar covers the top 44 points and ends above the caption at 50, so it overlaps
            // nothing on the page.
            bar->setGeometry(0, 0, 320, 44);
        }
        auto *caption = new Label("Caption", page);
        caption->setGeometry(20, 50, 280, 20);
        // Field i has its top at 80 + 40 * i and is 31 high: field 0 ends at 111, field 5 starts
        // at 280.
        int y = 80;
        for (const QString &placeholder : m_placeholders) {
            auto *field = new TextField(page);
            field->setPlaceholderText(placeholder);
            field->setGeometry(20, y, 280, 31);
            // Kept in order of creation, so that field(index) still finds a field after the form
            // has moved it from the page into the scroll view. The pointers do not own the fields;
            // their parent widget does.
            m_fieldsMade << field;
            y += 40;
        }
        setView(page);
    }

private:
    QStringList m_placeholders;
    bool m_withToolbar;
    QList<TextField *> m_fieldsMade;
};

// Records each call in two lists that grow together, so entry i of sizes belongs to entry i of
// visible.
struct KeyboardWatcher final : QObject, PWFormViewControllerDelegate
{
    QList<bool> visible;
    QList<QRect> sizes;
    void pwFormViewControllerKeyboardToggledToVisible(PWFormViewController *, bool shown,
                                                      const QRect &size) override
    {
        visible << shown;
        sizes << size;
    }
};

// The form as the app shows it: the root of a navigation stack in an active window.
struct Stage
{
    Window window;
    // Does not own the form; the pointer turns null instead of dangling if the form is destroyed
    // before the Stage.
    QPointer<TestForm> form;
    explicit Stage(TestForm *screen) : form(screen)
    {
        auto *navigation = new NavigationController(screen, &window);
        navigation->view()->setGeometry(window.applicationFrame());
        window.addSubview(navigation->view());
        // Comes last, when the navigation view already has its size and its place in the window.
        // Activation may still take a moment, so tests that depend on focus also wait for the
        // window to become active.
        window.makeKeyAndVisible();
    }
};
} // namespace

class tst_PWFormViewController : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole class and not per test, so whatever a test changes in shared objects
    // stays changed until something undoes it.
    TestEnvironment m_env;

private slots:
    // QtTest runs this after every test and every data row, so an alert left open by
    // validateFormAutoAlert() cannot be taken for the topAlert() of the next one.
    void cleanup() { qDeleteAll(AlertView::visibleAlerts()); }

    // The placeholder grammar and the validator together: what one field with that placeholder and
    // that text reports.
    void validation_data()
    {
        // The text is set after the form has loaded. The expected value is the complete result of
        // validateForm(), with a line break after each message; an empty one means that the field
        // passes.
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no rules") << "Your name"
                                  << ""
                                  << "";
        // With a name the message is worded around it; without one, as in the next row, a
        // different general sentence is used.
        QTest::newRow("notempty named") << "validate:notempty,name=Username"
                                        << ""
                                        << "Please enter a value for Username\n";
        QTest::newRow("notempty generic") << "validate:notempty"
                                          << ""
                                          << "Field must not be empty\n";
        QTest::newRow("notempty filled") << "validate:notempty"
                                         << "x"
                                         << "";
        QTest::newRow("keywords in any case") << "validate:NotEmpty"
                                              << ""
                                              << "Field must not be empty\n";
        QTest::newRow("min named") << "validate:min=6,name=Password"
                                   << "abc"
                                   << "Password must be at least 6 characters long\n";
        QTest::newRow("min generic") << "validate:min=6"
                                     << "abc"
                                     << "Field is under 6 characters\n";
        // The limit itself is allowed: three characters satisfy min=3.
        QTest::newRow("min met") << "validate:min=3"
                                 << "abc"
                                 << "";
        // This one visible character lies outside the basic plane and takes two UTF-16 units, so
        // it satisfies min=2.
        QTest::newRow("min counts UTF-16 units") << "validate:min=2"
                                                 << "\U0001F600"
                                                 << "";
        QTest::newRow("max named") << "validate:max=4,name=Port"
                                   << "123456"
                                   << "Port must not exceed 4 characters\n";
        QTest::newRow("max generic") << "validate:max=4"
                                     << "123456"
                                     << "Field must not exceed 4 characters\n";
        // Only the digits at the start count: "4chars" gives 4, and the five characters of the
        // text exceed it.
        QTest::newRow("criteria read as a leading number") << "validate:max=4chars"
                                                           << "12345"
                                                           << "Field must not exceed 4 characters\n";
        QTest::newRow("own message") << "validate:notempty[Tell us who you are]"
                                     << ""
                                     << "Tell us who you are\n";
        // Text in brackets replaces the message of that one rule, and %@ in it is filled with the
        // name. The next row shows that without a name the %@ stays as it is.
        QTest::newRow("own message takes the name") << "validate:notempty[%@ is missing],name=Server"
                                                    << ""
                                                    << "Server is missing\n";
        QTest::newRow("own message without a name") << "validate:notempty[%@ is missing]"
                                                    << ""
                                                    << "%@ is missing\n";
        // message= holds for the whole field, whichever rule fails. Here min=3 is met by eight
        // letters and max=5 is the one that fails.
        QTest::newRow("field message") << "validate:min=3,max=5,message=Three to five letters"
                                       << "abcdefgh"
                                       << "Three to five letters\n";
        QTest::newRow("own message beats the field message")
            << "validate:min=3[Too short],message=Three to five"
            << "ab"
            << "Too short\n";
        QTest::newRow("email named") << "validate:email,name=Email"
                                     << "someone@example"
                                     << "Email must be a valid email address\n";
        QTest::newRow("email generic") << "validate:email"
                                       << "a@b.c"
                                       << "You must enter a valid email address\n";
        QTest::newRow("email long ending") << "validate:email"
                                           << "a@b.abcde"
                                           << "You must enter a valid email address\n";
        QTest::newRow("email no dot") << "validate:email"
                                      << "a@bcom"
                                      << "You must enter a valid email address\n";
        QTest::newRow("email empty local part") << "validate:email"
                                                << "@b.com"
                                                << "You must enter a valid email address\n";
        // Dots and a plus sign before the @ and a hyphen in the domain are all accepted.
        QTest::newRow("email fine") << "validate:email"
                                    << "miner.joe+test@stone-holm.org"
                                    << "";
        QTest::newRow("email four letters") << "validate:email"
                                            << "a@b.info"
                                            << "";
        // password brings a notempty rule with it, as the records in recordsAndSecureEntry() show,
        // so an empty field fails without notempty being written.
        QTest::newRow("password empty") << "validate:password"
                                        << ""
                                        << "Field must not be empty\n";
        QTest::newRow("password filled") << "validate:password"
                                         << "x"
                                         << "";
        // notempty is still checked after another rule has failed, so empty text gives two
        // messages, in the order of the rules.
        QTest::newRow("notempty after a failing min")
            << "validate:min=3,notempty"
            << ""
            << "Field is under 3 characters\nField must not be empty\n";
        // "abc" breaks both limits, but after min has failed max is no longer tried and only one
        // message appears.
        QTest::newRow("later rules wait after a failure") << "validate:min=5,max=2"
                                                          << "abc"
                                                          << "Field is under 5 characters\n";
        QTest::newRow("custom fails") << "validate:custom=isEven:,name=Code"
                                      << "abc"
                                      << "Code is invalid\n";
        // The colon after the method name may be left out; isEven() is found either way.
        QTest::newRow("custom generic") << "validate:custom=isEven"
                                        << "abc"
                                        << "A field is not valid\n";
        QTest::newRow("custom passes") << "validate:custom=isEven:"
                                       << "ab"
                                       << "";
        // A method that the form does not have counts as no rule, so the field passes;
        // validation() checks that a log line reports it.
        QTest::newRow("unknown custom is skipped") << "validate:custom=nothingHere:"
                                                   << ""
                                                   << "";
        // The blank becomes part of the keyword, " notempty" matches nothing, and only min reports
        // the empty text.
        QTest::newRow("blank after a comma spoils the keyword") << "validate:min=2, notempty"
                                                                << ""
                                                                << "Field is under 2 characters\n";
        // Taken as min=2 this would fail on empty text; the empty result shows that the whole rule
        // is dropped.
        QTest::newRow("two equals signs dropped") << "validate:min=2=3"
                                                  << ""
                                                  << "";
        QTest::newRow("unknown keyword") << "validate:required"
                                         << ""
                                         << "";
        QTest::newRow("last name wins") << "validate:notempty,name=First,name=Second"
                                        << ""
                                        << "Please enter a value for Second\n";
    }

    void validation()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QStringList log;
        // Installed before the form is built, so that lines logged while it loads are caught as
        // well as those from validateForm().
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log << line; });
        Stage stage(new TestForm({placeholder}));
        TextField *field = stage.form->field(0);
        // The placeholder is cleared in every row, including "Your name", which holds no rules.
        QCOMPARE(field->placeholderText(), QString());
        // Tags count up from 1001 in the order of the fields, so a third field has 1003.
        QCOMPARE(field->tag(), 1001);
        field->setText(text);
        QCOMPARE(stage.form->validateForm(), expected);
        Log::setSink(previous);
        // Compares two truth values: the line must be there in the row that names nothingHere and
        // must be absent in all the others.
        QCOMPARE(log.contains("Error - view doesn't respond to selector: nothingHere:"),
                 placeholder.contains("nothingHere"));
    }

    void recordsAndSecureEntry()
    {
        Stage stage(new TestForm({"validate:password,min=6[Longer please]", "validate:email", "Plain"}));
        const QList<QVariantMap> fields = stage.form->fields();
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0).value("Tag").toInt(), 1001);
        QCOMPARE(fields.at(0).value("Type").toString(), QStringLiteral("TextField"));
        // The password keyword is stored as a notempty rule, followed by the min rule. A rule's
        // map holds only the keys it needs, so the first has neither Criteria nor Message.
        QCOMPARE(
            fields.at(0).value("Validation").toList(),
            (QVariantList{QVariantMap{{"Rule", "notempty"}},
                          QVariantMap{{"Rule", "min"}, {"Criteria", "6"}, {"Message", "Longer please"}}}));
        // toList() also gives an empty list for a missing key, so this shows only that no rule was
        // recorded.
        QCOMPARE(fields.at(2).value("Validation").toList(), QVariantList());
        QVERIFY(stage.form->field(0)->isSecureTextEntry());
        QCOMPARE(stage.form->field(0)->keyboardType(), TextField::KeyboardType::ASCIICapable);
        QCOMPARE(stage.form->field(1)->keyboardType(), TextField::KeyboardType::EmailAddress);
        QVERIFY(!stage.form->field(1)->isSecureTextEntry());
        // Nothing the form does later turns it off again.
        stage.form->field(0)->setSecureTextEntry(false);
        QVERIFY(stage.form->field(0)->isSecureTextEntry());
    }

    void failingFieldsInPageOrder()
    {
        Stage stage(
            new TestForm({"validate:notempty,name=Name", "validate:notempty,name=Host", "validate:email"}));
        stage.form->field(2)->setText("nobody");
        // Returns false and puts all messages into a single alert; with nothing to report it
        // returns true and shows none, as the second half checks.
        QVERIFY(!stage.form->validateFormAutoAlert());
        AlertView *alert = AlertView::topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("Warning"));
        QCOMPARE(alert->message(), QStringLiteral("Please enter a value for Name\nPlease enter a value for "
                                                  "Host\nYou must enter a valid email address\n"));
        QCOMPARE(alert->buttonTitles(), QStringList{"Dismiss"});
        // The first alert has to be gone here, or the check for no visible alerts at the end would
        // find it.
        alert->dismissWithClickedButtonIndex(0, false);

        stage.form->field(0)->setText("a");
        stage.form->field(1)->setText("b");
        stage.form->field(2)->setText("c@d.ef");
        QVERIFY(stage.form->validateFormAutoAlert());
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    void translatedTexts()
    {
        PWLingusticsManager &manager = PWLingusticsManager::sharedPWLingusticsManager();
        // The keys are the English texts with %@ still in them, so a text is looked up before the
        // name is put in. The min message has no entry and therefore stays English.
        manager.setDefinitions(QVariantMap{{"Please enter a value for %@", "Bitte %@ angeben"},
                                           {"Warning", "Warnung"},
                                           {"Dismiss", "Schließen"}});
        manager.setActiveLanguageCode("de");
        Stage stage(new TestForm({"validate:notempty,name=Name", "validate:min=2"}));
        QVERIFY(!stage.form->validateFormAutoAlert());
        QCOMPARE(AlertView::topAlert()->title(), QStringLiteral("Warnung"));
        QCOMPARE(AlertView::topAlert()->message(),
                 QStringLiteral("Bitte Name angeben\nField is under 2 characters\n"));
        QCOMPARE(AlertView::topAlert()->buttonTitles(), QStringList{"Schließen"});
        // The manager is one shared object; without the reset, later tests would get German
        // messages.
        manager.reset();
    }

    void returnKeysChain()
    {
        Stage stage(new TestForm({"", "", ""}));
        // hasFocus() can be true only in the active window, so the focus checks below would fail
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        TestForm *form = stage.form;
        // Every field but the last leads on to the next one; the last one ends editing, which is
        // why its key reads Done.
        QCOMPARE(form->field(0)->returnKeyType(), TextField::ReturnKeyType::Next);
        QCOMPARE(form->field(1)->returnKeyType(), TextField::ReturnKeyType::Next);
        QCOMPARE(form->field(2)->returnKeyType(), TextField::ReturnKeyType::Done);
        QCOMPARE(form->field(2)->tag(), 1003);

        QTest::mouseClick(form->field(0), Qt::LeftButton);
        QVERIFY(form->field(0)->hasFocus());
        QTest::keyClick(form->field(0), Qt::Key_Return);
        QVERIFY(form->field(1)->hasFocus());
        QTest::keyClick(form->field(1), Qt::Key_Return);
        QVERIFY(form->field(2)->hasFocus());
        // Return in the last field gives up the focus, and with it the keyboard goes and the
        // stored keyboard height returns to 0.
        QTest::keyClick(form->field(2), Qt::Key_Return);
        QVERIFY(!form->field(2)->hasFocus());
        QVERIFY(!Keyboard::shared().isVisible());
        QCOMPARE(form->keyboardSize().height(), 0);
    }

    void returnKeysLeftAloneWhenDisabled()
    {
        auto *form = new TestForm({"", ""});
        // Set before the Stage loads the view. The return keys then keep their default type, and
        // Return leaves the focus where it is.
        form->setAutoMoveToNextFieldDisabled(true);
        Stage stage(form);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        QCOMPARE(form->field(0)->returnKeyType(), TextField::ReturnKeyType::Default);
        QCOMPARE(form->field(1)->returnKeyType(), TextField::ReturnKeyType::Default);
        form->field(0)->becomeFirstResponder();
        QTest::keyClick(form->field(0), Qt::Key_Return);
        QVERIFY(form->field(0)->hasFocus());
    }

    void pageWithoutFields()
    {
        Stage stage(new TestForm({}));
        QVERIFY(stage.form->fields().isEmpty());
        QCOMPARE(stage.form->validateForm(), QString());
        // The caption ends at 50 + 20 = 70, and the content is one point higher than that.
        QCOMPARE(stage.form->scrollView()->contentSize(), QSize(0, 71));
    }

    void layoutWithAToolbar()
    {
        auto *form = new TestForm({"a"}, true);
        Stage stage(form);
        QCOMPARE(form->topOffset(), 44);
        // Content moves up by the bar, the scroll view starts below it and is that much shorter.
        QCOMPARE(form->field(0)->geometry(), QRect(20, 36, 280, 31));
        QCOMPARE(form->field(0)->parentWidget(), form->scrollView()->contentView());
        QCOMPARE(form->scrollView()->geometry(), QRect(0, 44, 320, 416 - 44));
        // The height still counts from the top of the page: the field ends at 80 + 31 = 111, and
        // the 44 points of the bar are not taken off.
        QCOMPARE(form->scrollView()->contentSize(), QSize(0, 111 + 1));
    }

    void insetsAndBounce()
    {
        auto *form = new TestForm({"a"});
        // QMargins takes left, top, right, bottom, so this is 10 above and 30 below. The top inset
        // moves the field from 80 to 90.
        form->setEdgeInsets(QMargins(0, 10, 0, 30));
        form->setBounceDisabled(true);
        Stage stage(form);
        QCOMPARE(form->topOffset(), 0);
        QCOMPARE(form->field(0)->geometry(), QRect(20, 90, 280, 31));
        QCOMPARE(form->scrollView()->geometry(), QRect(0, 0, 320, 416));
        // Both insets add to the height, giving 151; with bounce disabled the extra point of the
        // other layout tests is missing.
        QCOMPARE(form->scrollView()->contentSize(), QSize(0, 111 + 10 + 30));
    }

    // Tapping into a field shrinks the scroll view by the 210-point keyboard and centres the field in
    // what is left; leaving the fields gives the height back.
    void keyboardAreaAndCentring()
    {
        // Eight fields reach from 80 down to 360 + 31 = 391, which leaves enough content to scroll
        // once the keyboard takes its share.
        QStringList placeholders;
        for (int i = 0; i < 8; ++i)
            placeholders << "";
        auto *form = new TestForm(placeholders);
        KeyboardWatcher watcher;
        form->setDelegate(&watcher);
        Stage stage(form);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        ScrollView *scroll = form->scrollView();
        QCOMPARE(scroll->geometry(), QRect(0, 0, 320, 416));

        // Field 6 stands at 280: centred in 206 points, (280 - (206 - 31) / 2) = 192.5.
        QTest::mouseClick(form->field(5), Qt::LeftButton);
        QCOMPARE(form->keyboardSize(), QRect(0, 0, 320, 210));
        QCOMPARE(form->scrollInvocationPoint(), QPoint(0, 280));
        // The keyboard size and the invocation point are checked at once, while the scroll view
        // may take a moment to reach its place, so these checks retry. 416 - 210 leaves 206.
        QTRY_COMPARE(scroll->geometry(), QRect(0, 0, 320, 206));
        // 192.5 is rounded up to 193.
        QTRY_COMPARE(scroll->contentOffset(), QPoint(0, 193));
        QCOMPARE(watcher.visible, QList<bool>{true});

        // A field near the top is not pulled below the content's start.
        QTest::mouseClick(form->field(0), Qt::LeftButton);
        // Centring would give 80 - 87.5 = -7.5, which is held at 0.
        QTRY_COMPARE(scroll->contentOffset(), QPoint(0, 0));

        // A tap beside the fields ends editing.
        QTest::mouseClick(scroll->contentView(), Qt::LeftButton, {}, QPoint(5, 400));
        QVERIFY(!form->field(0)->hasFocus());
        QCOMPARE(form->keyboardSize().height(), 0);
        QTRY_COMPARE(scroll->geometry(), QRect(0, 0, 320, 416));
        // Moving from one field to another reports the keyboard as shown a second time; only the
        // tap beside the fields reports it as hidden.
        QCOMPARE(watcher.visible, (QList<bool>{true, true, false}));
        // The report of hiding still carries the size the keyboard had, although keyboardSize()
        // already has a height of 0.
        QCOMPARE(watcher.sizes.last(), QRect(0, 0, 320, 210));

        // While hidden, a tap does nothing and validation leaves no field editing.
        QTest::mouseClick(scroll->contentView(), Qt::LeftButton, {}, QPoint(5, 400));
        form->field(3)->becomeFirstResponder();
        form->validateForm();
        QVERIFY(!form->field(3)->hasFocus());
    }

    // While the form's request is out, waiting or in flight, a second send starts nothing; once its
    // outcome has been heard, finished or failed, the form sends again.
    void secondSendWaitsForTheOutcome()
    {
        DemoServices probe;
        QVERIFY(probe.listen(0));
        BundleInfo::setOverride("ProbePageURL", probe.baseUrl().resolved(QUrl("/probe")).toString());
        RequestStackTestSupport::quieten();
        RawHttpServer held;
        QVERIFY(held.listen());
        const QUrl dead(RequestStackTestSupport::deadAddress() + "/dead");
        auto *form = new TestForm({""});
        Stage stage(form);
        form->view();

        QVERIFY(form->submitRequest(new PWHTTPRequest(held.url("/first")), "Sending"));
        QVERIFY(!form->submitRequest(new PWHTTPRequest(held.url("/waiting")), "Sending"));
        QTRY_COMPARE(held.heldCount(), 1);
        QVERIFY(!form->submitRequest(new PWHTTPRequest(held.url("/in-flight")), "Sending"));
        QVERIFY(form->isSubmitting());
        held.releaseOne();
        QTRY_COMPARE(form->outcomes, QStringList{"finished /first"});
        QVERIFY(!form->isSubmitting());

        QVERIFY(form->submitRequest(new PWHTTPRequest(dead), "Sending"));
        QTRY_COMPARE(form->outcomes, (QStringList{"finished /first", "failed /dead"}));
        QVERIFY(form->submitRequest(new PWHTTPRequest(held.url("/again")), "Sending"));
        QTRY_COMPARE(held.heldCount(), 1);
        QCOMPARE(held.requestLines().size(), 2);
        QVERIFY(held.requestLines().at(0).startsWith("POST /first "));
        QVERIFY(held.requestLines().at(1).startsWith("POST /again "));

        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        BundleInfo::reset();
    }

    void keyboardIgnoredOnceTheFormHasGone()
    {
        auto *form = new TestForm({""});
        Stage stage(form);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        // Called directly, without leaving the screen, so that the field stays usable and only the
        // form's handling of the keyboard is switched off.
        form->viewWillDisappear(false);
        form->field(0)->becomeFirstResponder();
        QCOMPARE(form->keyboardSize().height(), 0);
        form->viewWillAppear(false);
        // The field still has the focus from before, so it must give it up first; becoming first
        // responder again would otherwise change nothing.
        form->field(0)->resignFirstResponder();
        form->field(0)->becomeFirstResponder();
        QCOMPARE(form->keyboardSize(), QRect(0, 0, 320, 210));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included because
// classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(tst_PWFormViewController)
#include "tst_PWFormViewController.moc"
