#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {
class CountingDelegate final : public QObject, public ApplicationDelegate
{
public:
    int launches = 0;
    int activations = 0;
    bool didFinishLaunchingWithOptions(Application *, const QVariantMap &) override
    {
        ++launches;
        return true;
    }
    void applicationDidBecomeActive(Application *) override { ++activations; }
};
} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void canOpenWebAndMailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://example.org/a" << true;
        QTest::newRow("https") << "https://example.org/" << true;
        QTest::newRow("mail") << "mailto:someone@example.org" << true;
        QTest::newRow("upper-case scheme") << "HTTP://example.org" << true;
        QTest::newRow("unknown scheme") << "itms-apps://store/app" << false;
        QTest::newRow("no scheme") << "example.org" << false;
        QTest::newRow("empty") << "" << false;
    }

    void canOpenWebAndMailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        Application &application = Application::sharedApplication();
        QCOMPARE(application.canOpenURL(QUrl(address)), opens);
        application.setRecordsOpenedURLs(true);
        application.clearOpenedURLs();
        QCOMPARE(application.openURL(QUrl(address)), opens);
        QCOMPARE(application.openedURLs().size(), opens ? 1 : 0);
        application.setRecordsOpenedURLs(false);
    }

    void aHandlerMakesItsSchemeOpenable()
    {
        Application &application = Application::sharedApplication();
        QList<QUrl> handled;
        application.setURLHandler("lorebook", [&handled](const QUrl &url) { handled.append(url); });
        QVERIFY(application.canOpenURL(QUrl("lorebook://item/4")));
        QVERIFY(application.openURL(QUrl("lorebook://item/4")));
        QCOMPARE(handled, QList<QUrl>{QUrl("lorebook://item/4")});
        application.setURLHandler("lorebook", nullptr);
        QVERIFY(!application.canOpenURL(QUrl("lorebook://item/4")));
    }

    void launchShowsTheWindowAndActivationReachesTheDelegate()
    {
        TestEnvironment env;
        Window window;
        CountingDelegate delegate;
        Application &application = Application::sharedApplication();
        application.setDelegate(&delegate);
        QVERIFY(application.launch());
        QCOMPARE(delegate.launches, 1);
        QVERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(delegate.activations, 1);
        QVERIFY(application.isActive());
        application.setDelegate(nullptr);
    }
};

QTEST_MAIN(tst_Application)
#include "tst_Application.moc"
