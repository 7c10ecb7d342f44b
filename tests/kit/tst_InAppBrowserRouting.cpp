#include "kit/InAppBrowserRouting.h"
#include "kit/WebPageViewController.h"
#include "platform/ui/kernel/Window.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"

#include <QtTest>

class tst_InAppBrowserRouting : public QObject
{
    Q_OBJECT

private slots:
    void routesByTheAddressText_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("browser");
        QTest::newRow("http") << "http://wiki.stoneholm.example/Glow_Lamp" << true;
        QTest::newRow("http, upper-case scheme") << "HTTP://wiki.stoneholm.example/" << true;
        QTest::newRow("https") << "https://wiki.stoneholm.example/Glow_Lamp" << false;
        QTest::newRow("https carrying an http address")
            << "https://example.org/go?u=http://wiki.example/" << true;
        QTest::newRow("fragment") << "#" << false;
        QTest::newRow("relative name") << "Glow_Lamp" << false;
        QTest::newRow("local file") << "file:///usr/share/Style.css" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
    }

    void routesByTheAddressText()
    {
        QFETCH(QString, address);
        QFETCH(bool, browser);
        QCOMPARE(InAppBrowserRouting::opensInAppBrowser(QUrl(address)), browser);
    }

    void anHttpAddressPresentsTheBrowserAndIsRefused()
    {
        TestEnvironment environment;
        Window window;
        ViewController screen;
        screen.view()->setGeometry(window.bounds());
        window.addSubview(screen.view());
        window.show();

        // Goes first, while nothing is presented, so the browser found later can only come from
        // the http call.
        QVERIFY(InAppBrowserRouting::shouldStartLoad(&screen, QUrl("https://127.0.0.1:1/page")));
        QCOMPARE(screen.modalViewController(), nullptr);

        const QString address = QStringLiteral("http://127.0.0.1:%1/wiki").arg(WebTestSupport::closedPort());
        QVERIFY(!InAppBrowserRouting::shouldStartLoad(&screen, QUrl(address)));
        auto *browser = qobject_cast<WebPageViewController *>(screen.modalViewController());
        // QVERIFY leaves the test on a null pointer, which protects the two reads below.
        QVERIFY(browser);
        QCOMPARE(browser->navigateURL(), address);
        QCOMPARE(browser->tintColor(), QColor(46, 33, 29));
    }
};

SLB_WEB_TEST_MAIN(tst_InAppBrowserRouting)
#include "tst_InAppBrowserRouting.moc"
