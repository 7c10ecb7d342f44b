#include "kit/PWBaseViewController.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Overrides nothing, so the tests observe the base class's own behaviour.
class Screen final : public PWBaseViewController
{
public:
    using PWBaseViewController::PWBaseViewController;
};

// A bool never passes for the wrap flag: (screen, true) is always the platform's animated form.
template <typename Flag>
constexpr bool takesAsWrapFlag = requires(Screen screen, ViewController *presented, Flag flag)
{
    // These calls are compiled but not run. The constraint holds only if both of them compile, so
    // the enum must fit the form with two texts as well as the form with one.
    screen.presentModalViewController(presented, flag, QString(), QString());
    screen.presentModalViewController(presented, flag, QString());
};
static_assert(takesAsWrapFlag<Screen::ModalWrap>);
static_assert(!takesAsWrapFlag<bool>);

// Searches the whole widget tree below the host. A replaced or hidden overlay can remain a child
// for a while before it is deleted, so the filter on isShowing() is what makes the count
// meaningful.
QList<ProgressOverlay *> showingOverlays(QWidget *host)
{
    QList<ProgressOverlay *> showing;
    for (ProgressOverlay *overlay : host->findChildren<ProgressOverlay *>())
        if (overlay->isShowing())
            showing.append(overlay);
    return showing;
}

// A window with one screen inside a navigation stack, shown.
struct Stage
{
    // The member order matters: the window and the root screen must exist before the navigation
    // controller is constructed from them. The struct itself deletes neither root nor navigation.
    Window window;
    Screen *root = new Screen;
    NavigationController *navigation = new NavigationController(root, &window);

    Stage()
    {
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
    }
};
} // namespace

class tst_PWBaseViewController : public QObject
{
    Q_OBJECT

private slots:
    void senderIdIsMadeWhenTheViewLoads()
    {
        TestEnvironment env;
        QStringList log;
        // The sink holds a reference to the local list, so the previous sink has to be put back
        // before the list goes out of scope.
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log.append(line); });
        Screen first;
        Screen second;
        QVERIFY(first.uniqueID().isNull());
        // The call is made for its side effect: asking for the view loads it, and loading creates
        // the id. Before that the id is null.
        first.view();
        second.view();
        Log::setSink(previous);
        const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
        QVERIFY(uuid.match(first.uniqueID()).hasMatch());
        // 8 + 4 + 4 + 4 + 12 = 32 hex digits plus 4 hyphens make 36 characters.
        QCOMPARE(first.uniqueID().size(), 36);
        QVERIFY(first.uniqueID() != second.uniqueID());
        QVERIFY(log.contains("Sender became ID " + first.uniqueID()));
    }

    void aNewOverlayReplacesTheOldOne()
    {
        TestEnvironment env;
        Stage stage;
        // No overlay exists yet at this point, and hiding must cope with that.
        stage.root->hideHud();
        stage.root->showHud("One");
        stage.root->showHud("Two");
        const QList<ProgressOverlay *> shown = showingOverlays(stage.root->view());
        // Only showing overlays are counted, so the first one may still await deletion, but it
        // must no longer be visible next to "Two".
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), stage.root->hud());
        QCOMPARE(shown.first()->labelText(), QString("Two"));
        QCOMPARE(shown.first()->geometry(), stage.root->view()->rect());
    }

    void tickMovesToTheWindowAndHidesItself()
    {
        TestEnvironment env;
        Stage stage;
        stage.root->showHud("Loading");
        // Held in a QPointer because showTick replaces this overlay, and its later deletion is
        // part of what is checked.
        QPointer<ProgressOverlay> viewOverlay = stage.root->hud();
        stage.root->showTick("Saved");
        ProgressOverlay *tick = stage.root->hud();
        // The tick hangs on the window rather than on the screen's view, unlike the overlay from
        // showHud.
        QCOMPARE(tick->parentWidget(), &stage.window);
        QCOMPARE(tick->mode(), ProgressOverlay::Mode::CustomView);
        QCOMPARE(tick->labelText(), QString("Saved"));
        auto *picture = qobject_cast<ImageView *>(tick->customView());
        QVERIFY(picture);
        QCOMPARE(picture->image(), UIImage_Helper::imageNamed("Check.png"));
        QVERIFY(tick->isShowing());
        QTRY_VERIFY(viewOverlay.isNull());
        // No hide call is made here; the tick has to go away by its own timer. It is still queried
        // through a raw pointer afterwards, so hiding must not delete the screen's current
        // overlay.
        QTRY_VERIFY(!tick->isShowing());
    }

    void timelessPictureStaysUntilHidden()
    {
        TestEnvironment env;
        Stage stage;
        stage.root->showWithCustomView(new ImageView, "Done", 0);
        ProgressOverlay *overlay = stage.root->hud();
        // A time of 0 means no automatic hide, so no delayed call may be waiting for this screen.
        QCOMPARE(DelayedCall::pendingCount(stage.root), 0);
        QVERIFY(overlay->isShowing());
        stage.root->hideHud();
        QVERIFY(!overlay->isShowing());
    }

    void removeHudReachesEveryLoadedScreen()
    {
        TestEnvironment env;
        Stage stage;
        auto *second = new Screen;
        stage.navigation->pushViewController(second, false);
        // Its view is never asked for, so it must not count as an observer: the two registrations
        // below belong to root and second.
        Screen unloaded;
        stage.root->showHud("A");
        // One overlay sits on a view and the other on the window, so the notification is tried
        // against both kinds of host.
        second->showHudOnWindow("B");
        QCOMPARE(NotificationCenter::defaultCenter().observerCount("kRemoveHud"), 2);
        NotificationCenter::defaultCenter().postNotification("kRemoveHud");
        QVERIFY(!stage.root->hud()->isShowing());
        QVERIFY(!second->hud()->isShowing());
    }

    void registeringANameTwiceDeliversOnce()
    {
        TestEnvironment env;
        Screen screen;
        int first = 0;
        int second = 0;
        screen.registerNofication("RefreshData", [&first] { ++first; });
        // The second registration under the same name replaces the first handler, which is why
        // first stays at 0.
        screen.registerNofication("RefreshData", [&second] { ++second; });
        screen.postNotification("RefreshData");
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        screen.unregisterNotification("RefreshData");
        screen.postNotification("RefreshData");
        // Still 1 after another post, so unregistering really removed the handler.
        QCOMPARE(second, 1);
    }

    void lookFollowsTheFlags_data()
    {
        QTest::addColumn<bool>("disableBackground");
        QTest::addColumn<bool>("disableNavTint");
        QTest::newRow("defaults") << false << false;
        QTest::newRow("tiled, own tint kept") << true << true;
    }

    void lookFollowsTheFlags()
    {
        QFETCH(bool, disableBackground);
        QFETCH(bool, disableNavTint);
        TestEnvironment env;
        auto *screen = new Screen;
        // Both flags are set before view() is called, since the look is applied when the view
        // loads.
        screen->setDisableBackground(disableBackground);
        screen->setDisableNavTint(disableNavTint);
        NavigationController navigation(screen);
        // Blue serves as a marker. If it survives, the screen left the bar alone; in the default
        // row the screen must replace it with its own brown.
        navigation.navigationBar()->setTintColor(Qt::blue);
        screen->view();
        const QImage tile = PatternBackground::pattern(screen->view());
        // The tile is there exactly when disableBackground is true; with the default false no
        // pattern is set and the image is null.
        QCOMPARE(tile.isNull(), !disableBackground);
        if (disableBackground)
            QCOMPARE(tile, UIImage_Helper::imageNamed("slbbg.png"));
        QCOMPARE(navigation.navigationBar()->tintColor(),
                 disableNavTint ? QColor(Qt::blue) : QColor(42, 30, 26));
    }

    void wrappedModalScreenGetsTitleAndCancelButton()
    {
        TestEnvironment env;
        Stage stage;
        // Dismissing must end in the deletion of the form, so it is watched through a QPointer
        // instead of a raw pointer.
        QPointer<Screen> form = new Screen;
        stage.root->presentModalViewController(form, Screen::ModalWrap::WithNavigationController, "Search",
                                               "Cancel");
        // The presented controller is the new navigation stack, with the form as its top screen,
        // not the form itself.
        auto *stack = qobject_cast<NavigationController *>(stage.root->modalViewController());
        QVERIFY(stack);
        QCOMPARE(stack->topViewController(), form.data());
        NavigationBar *bar = stack->navigationBar();
        QCOMPARE(bar->displayedTitle(), QString("Search"));
        QVERIFY(bar->leftButton());
        QCOMPARE(bar->leftButton()->text(), QString("Cancel"));
        QCOMPARE(bar->tintColor(), QColor(42, 30, 26));

        QTest::mouseClick(bar->leftButton(), Qt::LeftButton);
        // The click closes the modal screen at once, whereas the form is deleted a little later,
        // hence the waiting check that follows.
        QVERIFY(!stage.root->modalViewController());
        QTRY_VERIFY(form.isNull());
    }

    // The shorter forms, and the platform's (screen, animated) form, which a bool always means.
    void everyPresentationFormKeepsItsMeaning_data()
    {
        QTest::addColumn<QString>("cancelTitle");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("wrapped, no texts") << QString() << true;
        QTest::newRow("unwrapped, no texts") << QString() << false;
        QTest::newRow("wrapped, cancel only") << QString("Cancel") << true;
        QTest::newRow("platform, animated") << QString() << false;
    }

    void everyPresentationFormKeepsItsMeaning()
    {
        QFETCH(QString, cancelTitle);
        QFETCH(bool, wrapped);
        TestEnvironment env;
        Stage stage;
        QPointer<Screen> presented = new Screen;
        const auto wrap = wrapped ? Screen::ModalWrap::WithNavigationController
                                  : Screen::ModalWrap::WithoutNavigationController;
        // This row has the same column values as "unwrapped, no texts", so only its name can
        // select the call with a bool.
        if (QByteArray(QTest::currentDataTag()).startsWith("platform"))
            stage.root->presentModalViewController(presented, true);
        else if (cancelTitle.isEmpty())
            stage.root->presentModalViewController(presented, wrap);
        else
            stage.root->presentModalViewController(presented, wrap, cancelTitle);
        ViewController *modal = stage.root->modalViewController();
        QVERIFY(modal);
        auto *stack = qobject_cast<NavigationController *>(modal);
        QCOMPARE(stack != nullptr, wrapped);
        // Without a wrapper stack is null, and then the screen must report no navigation
        // controller either; one compare covers both cases.
        QCOMPARE(presented->navigationController(), stack);
        if (stack)
            QCOMPARE(stack->topViewController(), presented.data());
        else
            QCOMPARE(modal, presented.data());
        // Holds in the "Cancel" row too, which proves that a single text is taken as the button's
        // label and not as the title.
        QVERIFY(presented->navigationItem()->title().isEmpty());
        BarButton *cancel = stack ? stack->navigationBar()->leftButton() : nullptr;
        // A missing left button is read as an empty text, which is what the rows without a cancel
        // title expect.
        QCOMPARE(cancel ? cancel->text() : QString(), cancelTitle);
        // Called on the presented screen itself, so dismissing must work whether that screen is
        // the modal controller or sits inside the wrapping stack.
        presented->dismissView();
        QTRY_VERIFY(presented.isNull());
    }

    void bareModalScreenIgnoresTheTitles()
    {
        TestEnvironment env;
        Stage stage;
        QPointer<Screen> form = new Screen;
        stage.root->presentModalViewController(form, Screen::ModalWrap::WithoutNavigationController, "Search",
                                               "Cancel");
        QCOMPARE(stage.root->modalViewController(), form.data());
        // Both texts are passed on purpose: without a navigation bar to show them they must be
        // dropped, leaving the form's navigation item untouched.
        QVERIFY(!form->navigationController());
        QVERIFY(form->navigationItem()->title().isEmpty());
        QVERIFY(!form->navigationItem()->leftBarButtonItem());
        form->dismissView();
        QTRY_VERIFY(form.isNull());
    }

    void delayedDismissAndPopFire()
    {
        TestEnvironment env;
        Stage stage;
        QPointer<Screen> second = new Screen;
        stage.navigation->pushViewController(second, false);
        second->popViewAfterDelay(0.05f);
        // Still two screens right after the call: the pop has to wait for its 0.05 s instead of
        // happening at once.
        QCOMPARE(stage.navigation->viewControllers().size(), 2);
        QTRY_COMPARE(stage.navigation->viewControllers().size(), 1);
        QTRY_VERIFY(second.isNull());

        QPointer<Screen> form = new Screen;
        stage.root->presentModalViewController(form, Screen::ModalWrap::WithNavigationController);
        form->dismissViewAfterDelay(0.05f);
        // The same split as for the pop: the modal screen is still up when the call returns and
        // goes only after the delay.
        QVERIFY(stage.root->modalViewController());
        QTRY_VERIFY(!stage.root->modalViewController());
        QTRY_VERIFY(form.isNull());
    }

    void teardownCancelsADelayedPop()
    {
        TestEnvironment env;
        Stage stage;
        QPointer<Screen> second = new Screen;
        stage.navigation->pushViewController(second, false);
        second->popViewAfterDelay(0.05f);
        second->dismissViewAfterDelay(0.05f);
        // The pop and the dismissal are separate delayed calls on the same screen, and neither
        // replaces the other.
        QCOMPARE(DelayedCall::pendingCount(second), 2);
        stage.navigation->popViewController(false);
        QTRY_VERIFY(second.isNull());
        // Pushed as the possible victim: a pop left over from the second screen would take this
        // one off the stack.
        auto *third = new Screen;
        stage.navigation->pushViewController(third, false);

        bool later = false;
        // The probe hangs on the window, which outlives the screens, and fires after 0.2 s. That
        // is four times the 0.05 s delay, so a call that had survived the teardown would have run
        // by then.
        DelayedCall::perform(&stage.window, "probe", 0.2, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(stage.navigation->topViewController(), third);
        // Root and third are both still there, so the stale pop did not fire.
        QCOMPARE(stage.navigation->viewControllers().size(), 2);
    }

    void teardownHidesAWindowOverlayStillShowing()
    {
        TestEnvironment env;
        Stage stage;
        auto *second = new Screen;
        stage.navigation->pushViewController(second, false);
        // The tick's parent is the window, so destroying the screen's view does not take it along.
        // The screen has to remove it during its own teardown, or it would outlast its owner.
        second->showTick("Sent");
        QPointer<ProgressOverlay> tick = second->hud();
        stage.navigation->popViewController(false);
        QTRY_VERIFY(tick.isNull());
        // Searching from the window also finds overlays hosted below it, so nothing may be left
        // showing at either level.
        QVERIFY(showingOverlays(&stage.window).isEmpty());
    }
};

// The generated moc file has to be included after the class, because Q_OBJECT is used inside a
// .cpp file.
QTEST_MAIN(tst_PWBaseViewController)
#include "tst_PWBaseViewController.moc"
