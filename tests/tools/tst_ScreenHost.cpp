#include "platform/foundation/BundleInfo.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "reference/earlier/PatchManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WebTestSupport.h"
#include "tools/demo-services/DemoServices.h"
#include "tools/screen-host/ScreenHost.h"
#include "tools/screen-host/ScreenRegistry.h"

#include <QtTest>

// Opens every screen in the registry the way ./dev show does: against the demo services, as the
// root of the host's stack. A new registration is tested by its line in the registry alone.
class tst_ScreenHost : public QObject
{
    Q_OBJECT

private slots:
    void opensEveryRegisteredScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty root") << QString();
        for (const QString &name : ScreenRegistry::names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void opensEveryRegisteredScreen()
    {
        QFETCH(QString, name);
        TestEnvironment environment;
        DemoServices services;
        QVERIFY(services.listen());
        QVERIFY(services.writeSettings(environment.config() + "/settings.ini"));
        BundleInfo::reset();

        std::unique_ptr<ScreenHost> host = ScreenHost::create(name);
        QVERIFY(host);
        QVERIFY(host->didFinishLaunchingWithOptions(nullptr, {}));
        QVERIFY(QTest::qWaitForWindowExposed(host->window()));
        QVERIFY(host->rootViewController());
        // A root of its own fills the window bare; every other screen is the root of a stack.
        const ScreenRegistry::Entry *entry = ScreenRegistry::entry(name);
        if (!entry || entry->inNavigationStack)
            QCOMPARE(host->navigationController()->topViewController(), host->rootViewController());
        else
            QVERIFY(!host->navigationController() &&
                    host->rootViewController()->view()->parentWidget() == host->window());
        if (!name.isEmpty())
            QCOMPARE(QString::fromLatin1(host->rootViewController()->metaObject()->className()), name);
        QVERIFY(host->rootViewController()->isAppeared());
        // The setup screen runs first, above the screen, and goes once it has faded.
        QVERIFY(host->setupViewController());
        QVERIFY(PatchManager::hasAppliedPatch(QStringLiteral("patch_001.zip")));
        QTRY_VERIFY_WITH_TIMEOUT(!host->setupViewController(), 5000);

        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(host->window()->grab().save(
            QStringLiteral("%1/host_%2.png").arg(folder, name.isEmpty() ? QStringLiteral("empty") : name)));
    }

    void unknownNamesOpenNothing()
    {
        TestEnvironment environment;
        QVERIFY(!ScreenHost::create(QStringLiteral("NoSuchViewController")));
        QVERIFY(!ScreenRegistry::create(QStringLiteral("NoSuchViewController")));
        QCOMPARE(ScreenRegistry::names().size(), ScreenRegistry::entries().size());
        QCOMPARE(ScreenRegistry::names().removeDuplicates(), 0);
    }
};

SLB_WEB_TEST_MAIN(tst_ScreenHost)
#include "tst_ScreenHost.moc"
