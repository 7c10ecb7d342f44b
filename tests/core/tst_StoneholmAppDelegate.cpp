/*
 * Launches the application delegate against prepared resource folders and checks the outcome: tabs
 * and broadcasts on a full launch, a fault screen when the language folder is missing, marked
 * titles when that folder is empty. A launching test declares its TestEnvironment first and its
 * Launched object last, so that destruction in reverse order ends the launch while the environment
 * still stands. Resources and overrides have to be in place before Launched is constructed,
 * because its constructor runs the whole launch. The application, the notification centre, the
 * user defaults and the language manager are shared objects, so what one test leaves in them can
 * reach the next.
 */
#include "core/IntegrityFaultViewController.h"
#include "core/StoneholmAppDelegate.h"
#include "core/VisualBroadcastViewController.h"
#include "kit/PWLingusticsManager.h"
#include "kit/PWWebView.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/navigation/TabBarItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "reference/CategoriesViewController.h"
#include "reference/ItemManager.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QAbstractButton>
#include <QDir>
#include <QGraphicsEffect>
#include <QtTest>

namespace {
// A resources folder with only an information file naming the bundle identifier, and the language
// data bundle when asked for.
QString makeResources(TestEnvironment &env, const QString &identifier, const QString &bundle)
{
    // The steps build on each other: the folder has to exist before the file is written into it,
    // and the bundle information is reset last, once the new identifier can be read.
    const QString path = env.useEmptyResources();
    PropertyList::writeFile(QVariantMap{{"CFBundleIdentifier", identifier}}, path + "/Info.plist");
    // An empty name leaves the folder out, which is how the missing bundle test provokes the
    // fault. A name creates the folder without any files in it, so a launch finds the bundle but
    // no table inside.
    if (!bundle.isEmpty())
        QDir().mkpath(path + "/" + bundle);
    BundleInfo::reset();
    return path;
}

QStringList tabTitles(TabBarController *tabs)
{
    QStringList titles;
    for (TabBarItem *item : tabs->tabBar()->items())
        titles.append(item->title());
    return titles;
}

// One launch tied to a scope. The constructor sets the window and launches, the destructor undoes
// both, so a test that returns early from a failed check still cleans up. The log sink points into
// this object, which therefore has to stay where it is; the unique_ptr and the declared destructor
// keep it from being copied or moved.
struct Launched
{
    std::unique_ptr<StoneholmAppDelegate> delegate = std::make_unique<StoneholmAppDelegate>();
    QStringList log;
    Log::Sink previous;

    Launched()
    {
        // Installed before the launch, so that lines logged during start-up are caught as well.
        // The earlier sink is kept for the destructor to put back.
        previous = Log::setSink([this](const QString &line) { log.append(line); });
        // The delegate needs its window before launch() runs, since the launch places the tabs or
        // the fault screen in it.
        delegate->setWindow(new Window);
        Application::sharedApplication().setDelegate(delegate.get());
        Application::sharedApplication().launch();
    }
    ~Launched()
    {
        // The application holds a plain pointer, so it lets go of the delegate before the delegate
        // is destroyed. The sink goes back only after that, which lets lines logged during the
        // teardown still reach the log; the log member itself lives until this body has ended.
        Application::sharedApplication().setDelegate(nullptr);
        delegate.reset();
        Log::setSink(previous);
        // Dismissed alerts delete themselves on the next turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
} // namespace

class tst_StoneholmAppDelegate : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The manager is shared by the whole process, and a
    // language chosen by the German test would otherwise carry over into the next launch.
    void init() { PWLingusticsManager::sharedPWLingusticsManager().reset(); }

    void launchBuildsTheFourTabsAndShowsTheWindow()
    {
        TestEnvironment env;
        Launched app;
        StoneholmAppDelegate *delegate = app.delegate.get();
        TabBarController *tabs = delegate->tabBarController();
        QVERIFY(tabs);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(delegate->window()->isVisible());
        QVERIFY(delegate->window()->isKeyWindow());
        // The tab view is a direct child of the window and fills it, so no screen lies between the
        // two.
        QCOMPARE(tabs->view()->parentWidget(), delegate->window());
        QCOMPARE(tabs->view()->geometry(), delegate->window()->bounds());
        QCOMPARE(tabTitles(tabs), (QStringList{"Crafting", "Mobs", "Servers", "News"}));
        for (TabBarItem *item : tabs->tabBar()->items())
            QVERIFY(!item->image().isNull());
        QCOMPARE(delegate->categoriesViewController()->title(), QString("Crafting"));
        // Compares pointers: the delegate's accessor and the first tab's stack must give the same
        // object, not two screens with equal titles.
        QCOMPARE(qobject_cast<NavigationController *>(tabs->viewControllers().at(0))->topViewController(),
                 delegate->categoriesViewController());

        // The Crafting screen has loaded and tinted its bar; the other stacks keep the start-up tint.
        auto bar = [tabs](int i) {
            return qobject_cast<NavigationController *>(tabs->viewControllers().at(i))->navigationBar();
        };
        QCOMPARE(bar(0)->tintColor(), QColor(42, 30, 26));
        QCOMPARE(bar(3)->tintColor(), QColor(46, 33, 29));
        QVERIFY(!qobject_cast<NavigationController *>(tabs->viewControllers().at(3))
                     ->topViewController()
                     ->isViewLoaded());
        // Exactly one observer for each name. With a second registration a single broadcast would
        // be handled twice.
        QCOMPARE(NotificationCenter::defaultCenter().observerCount("UpdateBroadcast"), 1);
        QCOMPARE(NotificationCenter::defaultCenter().observerCount("check_text_broadcast"), 1);
        // The visual broadcast's overlay covers the window above the tabs, clear and letting touches by.
        QWidget *overlay = delegate->visualBroadcast()->view();
        QCOMPARE(overlay->parentWidget(), delegate->window());
        QCOMPARE(overlay->geometry(), delegate->window()->frame());
        // Qt paints sibling widgets in the order of the children list, the later ones on top, so a
        // higher index means that the overlay lies above the tabs.
        const QObjectList layers = delegate->window()->children();
        QVERIFY(layers.indexOf(overlay) > layers.indexOf(tabs->view()));
        // The overlay covers the whole window, so without this attribute it would take the clicks
        // meant for the tabs below it.
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The environment's own resources are used here, and the launch picks the English folder
        // from them.
        QVERIFY(app.log.contains("WOW = " + TestEnvironment::sourceResources() + "/Data_en.bundle"));

        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(
            delegate->window()->grab().save(TestEnvironment::buildDirectory() + "/screenshots/launch.png"));
    }

    void launchHandsWebViewLinksToTheItemLookup()
    {
        TestEnvironment env;
        // The handler is static and may still be set from an earlier launch. Clearing it first
        // means that the one found below was installed by this launch.
        PWWebView::setItemLinkHandler({});
        Launched app;
        QVERIFY(PWWebView::itemLinkHandler());
        // Calls the handler directly, without a web view. From the fragment "mob_31&c=1" the part
        // before the underscore makes the item a mob, the number 31 becomes the value, and the
        // rest after "&" is left out of it.
        PWWebView::itemLinkHandler()(QUrl("file:///resources/#mob_31&c=1"));
        QCOMPARE(ItemManager::sharedItemManager().itemDataValue(), QString("31"));
        QVERIFY(ItemManager::sharedItemManager().isMob());
    }

    void missingBundleShowsTheFaultScreenAndStops()
    {
        TestEnvironment env;
        // No folder name is passed, so Data_en.bundle, the one the alert names, does not exist.
        makeResources(env, "com.pellworks.lorebook", QString());
        Launched app;
        StoneholmAppDelegate *delegate = app.delegate.get();

        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        // Checked before first() is called, which needs a list with at least one element; a failed
        // QCOMPARE leaves the test here.
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first()->title(), QString("Bundle Integrity Fault"));
        QCOMPARE(
            alerts.first()->message(),
            QString(
                "Sorry, some data seems to be missing or corrupt.  Please re-install this app via the App "
                "Store to fix this issue.\n\nTechnical data:\n{Data_en.bundle}"));
        QCOMPARE(alerts.first()->buttonTitles(), QStringList{"Dismiss"});
        QVERIFY(app.log.contains("Language bundle doesn't exist!"));

        // The launch stops before the tabs are built and before either broadcast is set up, so the
        // accessors give null and nobody listens for the notifications.
        QVERIFY(!delegate->tabBarController());
        QVERIFY(!delegate->categoriesViewController());
        QCOMPARE(NotificationCenter::defaultCenter().observerCount("UpdateBroadcast"), 0);
        QCOMPARE(NotificationCenter::defaultCenter().observerCount("check_text_broadcast"), 0);
        QVERIFY(!delegate->visualBroadcast());
        IntegrityFaultViewController *fault = delegate->integrityFaultViewController();
        QVERIFY(fault);
        QCOMPARE(fault->view()->parentWidget(), delegate->window());
        QCOMPARE(fault->view()->geometry(), delegate->window()->frame());
        // The alert lies above the fault screen, and the window shows although the launch did not.
        QVERIFY(alerts.first()->overlay()->isVisible());
        // Visible but not key: this path shows the window without the step that makes it key on a
        // full launch.
        QVERIFY(!delegate->window()->isKeyWindow());
        QVERIFY(delegate->window()->isVisible());

        // Index 0 is the alert's only button. The alert has to go first, as it covers the OK
        // button that is clicked next.
        alerts.first()->pressButton(0);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        auto *ok = fault->view()->findChild<QAbstractButton *>("okButton");
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(app.log.contains("Integrity fault screen: OK pressed"));

        // Activation still counts the run.
        QVERIFY(QTest::qWaitForWindowActive(delegate->window()));
        QTRY_COMPARE(UserDefaults::standardUserDefaults().integerForKey("AppRuncount"), 1LL);
    }

    void germanEditionWithoutTableWarnsAndMarksTheTitles()
    {
        TestEnvironment env;
        // The identifier ending in .de selects Data_de.bundle. That folder exists, so there is no
        // fault, but it is empty, so the launch warns and goes on.
        makeResources(env, "com.pellworks.lorebook.de", "Data_de.bundle");
        Launched app;

        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first()->title(), QString("Language Missing"));
        QCOMPARE(alerts.first()->message(), QString("This application will now default to English."));
        QCOMPARE(alerts.first()->buttonTitles(), QStringList{"Dismiss"});
        // A title without a translation is shown as its English key behind the mark "(!!)", so
        // "Mobs" becomes "(!!)Mobs".
        QCOMPARE(tabTitles(app.delegate->tabBarController()),
                 (QStringList{"(!!)Crafting", "(!!)Mobs", "(!!)Servers", "(!!)News"}));
    }

    void eachActivationCountsTheRunAtOnce()
    {
        TestEnvironment env;
        // Built without Launched, and the activation method is called by hand, so the test decides
        // how often it runs.
        StoneholmAppDelegate delegate;
        int posted = 0;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, "ApplicationDidBecomeActive",
                                                        [&posted](const Notification &) { ++posted; });
        UserDefaults &defaults = UserDefaults::standardUserDefaults();
        // Null and not 0: before the first activation the key is absent from the store.
        QVERIFY(defaults.objectForKey("AppRuncount").isNull());
        delegate.applicationDidBecomeActive(&Application::sharedApplication());
        QCOMPARE(defaults.integerForKey("AppRuncount"), 1LL);
        delegate.applicationDidBecomeActive(&Application::sharedApplication());
        // Written to disk at once: a fresh read of the store sees it.
        defaults.reload();
        QCOMPARE(defaults.objectForKey("AppRuncount"), QVariant(2LL));
        // One notification for each of the two calls, so it is not reserved for the first
        // activation.
        QCOMPARE(posted, 2);
    }

    // Activation, promotion, text message, badge: the whole chain against the stand-in services.
    void activationRunsBothBroadcastsInTurn()
    {
        TestEnvironment env;
        DemoServices services;
        // Port 0 lets the system choose a free port. The address is known only after listen(),
        // which is why the overrides below are built from baseUrl().
        QVERIFY(services.listen(0));
        BundleInfo::setOverride("ProbePageURL", services.baseUrl().toString() + "/probe");
        BundleInfo::setOverride("StatusServiceURL",
                                services.baseUrl().toString() + "/broadcasts/lantern/message/");
        RequestStackTestSupport::quieten();
        // Declared before the observer and the launch, so the list outlives both while the
        // callbacks hold a reference to it.
        QStringList heard;
        QObject observer;
        for (const char *name :
             {"ApplicationDidBecomeActive", "check_text_broadcast", "UpdateBroadcast", "show_santa"})
            NotificationCenter::defaultCenter().addObserver(
                &observer, name, [&heard](const Notification &n) { heard << n.name; });
        {
            // The inner block ends the launch before the request stack is drained, so the delegate
            // is already gone when the test waits for the remaining requests and probes.
            Launched app;
            StoneholmAppDelegate *delegate = app.delegate.get();
            QVERIFY(QTest::qWaitForWindowActive(delegate->window()));
            TabBarItem *news = delegate->tabBarController()->viewControllers().at(3)->tabBarItem();
            // The badge is the last link of the chain, so once it reads "2" the order of the
            // notifications can be compared without further waiting.
            QTRY_COMPARE(news->badgeValue(), QString("2"));
            QCOMPARE(heard, (QStringList{"ApplicationDidBecomeActive", "show_santa", "check_text_broadcast",
                                         "show_santa", "UpdateBroadcast", "show_santa"}));
            // The promotion has delivered its image by now, and the one visible alert belongs to
            // the text message that followed it.
            QVERIFY(delegate->visualBroadcast()->advertImage());
            QCOMPARE(AlertView::visibleAlerts().size(), 1);
            QCOMPARE(AlertView::topAlert()->title(), QString("Forge Night"));

            // With the alert out of the way the close button fades in. Waiting for full opacity
            // keeps a half faded button out of the screenshot.
            AlertView::topAlert()->dismissWithClickedButtonIndex(0, false);
            QTRY_COMPARE(delegate->visualBroadcast()->closeButton()->graphicsEffect()->property("opacity"),
                         QVariant(1.0));
            QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
            QVERIFY(delegate->window()->grab().save(TestEnvironment::buildDirectory() +
                                                    "/screenshots/visual_broadcast_over_tabs.png"));
        }
        RequestStackTestSupport::drain();
        // Probes may end later than the drain, so they are waited for on their own before the
        // services are destroyed.
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
    }

    // Empty text and a missing value both clear the badge, and a number is turned into its text,
    // so 7 gives "7".
    void newsBadgeFollowsTheStoredValue_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("badge");
        QTest::newRow("empty text") << QVariant(QString("")) << QString();
        QTest::newRow("text") << QVariant(QString("3")) << QString("3");
        QTest::newRow("number") << QVariant(7LL) << QString("7");
        QTest::newRow("missing") << QVariant() << QString();
    }

    void newsBadgeFollowsTheStoredValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, badge);
        TestEnvironment env;
        Launched app;
        TabBarItem *news = app.delegate->tabBarController()->viewControllers().at(3)->tabBarItem();
        // A value that no row expects. If the handler left the badge alone, the rows that clear it
        // would fail on "old".
        news->setBadgeValue("old");
        // The "missing" row passes an invalid QVariant, which stands for a key without a value.
        UserDefaults::standardUserDefaults().setObject(stored, "FeedbackBadge");
        // The observer runs within this call, so the badge can be compared on the next line
        // without waiting.
        NotificationCenter::defaultCenter().postNotification("UpdateBroadcast");
        QCOMPARE(news->badgeValue(), badge);
        QCOMPARE(news->badgeValue().isEmpty(), badge.isEmpty());
    }
};

QTEST_MAIN(tst_StoneholmAppDelegate)
#include "tst_StoneholmAppDelegate.moc"
