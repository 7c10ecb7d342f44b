/*
 * Checks what URLOpener::openURL() returns and when it raises an alert. Before each test init()
 * makes the desktop refuse addresses, so a test that wants one opened has to switch that off
 * itself. Afterwards cleanup() undoes what the tests change in the shared Application and in
 * PlatformText, also when a test has failed halfway. The failure test sets a translator that puts
 * texts in angle brackets, then looks for them both in the alert's properties and in the text
 * drawn in the window.
 */
#include "platform/foundation/PlatformText.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/URLOpener.h"
#include "tests/support/DrawnText.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class tst_URLOpener : public QObject
{
    Q_OBJECT

    // A translator that marks what it was given, so a text that skipped it shows.
    static QString marked(const QString &english) { return "<" + english + ">"; }

private slots:
    void init() { Application::sharedApplication().setDesktopFailsToOpen(true); }
    void cleanup()
    {
        qDeleteAll(AlertView::visibleAlerts());
        PlatformText::setTranslator({});
        Application &application = Application::sharedApplication();
        application.setDesktopFailsToOpen(false);
        application.setRecordsOpenedURLs(false);
        application.setURLHandler("lorebook", nullptr);
    }

    void aFailedOpenIsToldInTheWindow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString page = "Cannot Open Web Page";
        const QString pageMessage = "This computer has no program set up to open web pages.";
        const QString mail = "Cannot Open E-Mail";
        const QString mailMessage = "This computer has no program set up to send e-mail.";
        QTest::newRow("web page") << "http://stoneholm.example/news" << page << pageMessage;
        QTest::newRow("secure web page") << "https://store.example/app/lorebook" << page << pageMessage;
        QTest::newRow("e-mail") << "mailto:news@stoneholm.example?subject=Hello" << mail << mailMessage;
        // QUrl turns the scheme to lower case while parsing, so this address has to be treated
        // just like the mailto one above.
        QTest::newRow("e-mail, upper-case scheme") << "MAILTO:news@stoneholm.example" << mail << mailMessage;
    }
    void aFailedOpenIsToldInTheWindow()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TestEnvironment env;
        Window window;
        window.makeKeyAndVisible();
        // Must be in place before openURL(), which makes the alert and its texts.
        PlatformText::setTranslator(&marked);

        QVERIFY(!URLOpener::openURL(QUrl(address)));
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::topAlert();
        QCOMPARE(alert->title(), marked(title));
        QCOMPARE(alert->message(), marked(message));
        QCOMPARE(alert->buttonTitles(), QStringList{marked("Dismiss")});
        // The only button is also the cancel button, so its index is 0.
        QCOMPARE(alert->cancelButtonIndex(), 0);
        QCOMPARE(alert->overlay()->parentWidget(), &window);
        // The overlay carries a graphics effect while it fades in; the drawn text is read once
        // that is gone.
        QTRY_VERIFY(!alert->overlay()->graphicsEffect());
        const QString drawn = DrawnText::of(&window).join(' ');
        QVERIFY2(drawn.contains(marked(title)) && drawn.contains(marked("Dismiss")), qPrintable(drawn));
        QVERIFY(alert->pressButton(0));
        // Checked without a wait: pressing the button takes the alert off the list at once.
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    // Nothing to tell: the address went out, or nobody could have opened it.
    void noAlertWithoutAFailureOfTheDesktop_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("desktopFails");
        QTest::addColumn<bool>("opened");
        QTest::newRow("the desktop opens it") << "http://stoneholm.example/news" << false << true;
        // The desktop refuses here, yet the address counts as opened, because the handler set for
        // its scheme takes it.
        QTest::newRow("the program's own scheme") << "lorebook://item/4" << true << true;
        // It fails like a web page would, but the scheme is neither web nor mail, so the caller
        // gets false and the user sees nothing.
        QTest::newRow("a scheme nothing opens") << "itms-apps://store/app" << true << false;
        QTest::newRow("no address") << "" << true << false;
    }
    void noAlertWithoutAFailureOfTheDesktop()
    {
        QFETCH(QString, address);
        QFETCH(bool, desktopFails);
        QFETCH(bool, opened);
        TestEnvironment env;
        Window window;
        window.makeKeyAndVisible();
        Application &application = Application::sharedApplication();
        // Overrides what init() has set, for the row in which the desktop does open the address.
        application.setDesktopFailsToOpen(desktopFails);
        application.setRecordsOpenedURLs(true);
        application.clearOpenedURLs();
        // The handler does nothing; that one is set for the scheme is enough for openURL() to
        // succeed.
        application.setURLHandler("lorebook", [](const QUrl &) {});

        QCOMPARE(URLOpener::openURL(QUrl(address)), opened);
        // An address taken by a handler is recorded as well, not only one given to the desktop.
        QCOMPARE(application.openedURLs().size(), opened ? 1 : 0);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    void screenshot()
    {
        TestEnvironment env;
        Window window;
        window.makeKeyAndVisible();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the alert exists, so that a difference later proves the alert was drawn.
        const QImage before = window.grab().toImage();
        // Fails because of the switch set in init(); without it no alert would come up.
        URLOpener::openURL(QUrl("mailto:news@stoneholm.example"));
        AlertView *alert = AlertView::topAlert();
        QVERIFY(alert);
        // Faded in: drawn at full strength.
        QTRY_VERIFY(!alert->overlay()->graphicsEffect());
        QVERIFY(window.grab().toImage() != before);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(folder + "/url-opener-alert.png"));
    }
};

QTEST_MAIN(tst_URLOpener)
#include "tst_URLOpener.moc"
