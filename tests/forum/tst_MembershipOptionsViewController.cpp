/*
 * Checks the membership screen: three fixed rows with their texts and frames, the optional cancel
 * button, and that selecting a row or pressing "Buy" changes nothing. A Stage presents the screen
 * modally from a plain controller in a navigation stack, and the tests then question the
 * controller as its table would or act on the table itself. The Stage's constructor finishes the
 * presentation call, so the controller can be asked at once; tests that need drawn cells or a
 * picture wait for the window first.
 */
#include "forum/MembershipOptionsViewController.h"
#include "kit/PWRemoteImageView.h"
#include "kit/cells/ChartCell.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

// The tiers as the app presents them: modal, in their own stack, over a screen in the window.
struct Stage
{
    Window window;
    QPointer<PWBaseViewController> presenter;
    // Guarded, since cancelling dismisses the controller and may destroy it while the Stage lives
    // on.
    QPointer<MembershipOptionsViewController> tiers;
    // A null title asks for no cancel button, and any other string becomes its label.
    explicit Stage(const QString &cancelTitle)
    {
        presenter = new PWBaseViewController;
        auto *navigation = new NavigationController(presenter, &window);
        navigation->view()->setGeometry(window.applicationFrame());
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
        tiers = new MembershipOptionsViewController;
        // The presenter wraps the tiers in a navigation controller of their own, which gives them
        // the bar for the title and the cancel button.
        presenter->presentModalViewController(tiers,
                                              PWBaseViewController::ModalWrap::WithNavigationController,
                                              "Membership Options", cancelTitle);
    }
    // Asks the controller for the cell directly, past the table, so the caller owns the result and
    // the unique_ptr deletes it. It is null if the cell is not a ChartCell.
    std::unique_ptr<ChartCell> row(int index) const
    {
        return std::unique_ptr<ChartCell>(qobject_cast<ChartCell *>(
            tiers->cellForRowAtIndexPath(tiers->itemsTableView(), IndexPath::indexPathForRow(index, 0))));
    }
};

} // namespace

class tst_MembershipOptionsViewController : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    // The frames follow the row height: the description starts at 30 and ends 10 above the bottom,
    // so a height of 140 gives 100, 170 gives 130 and 90 gives 50. The picture takes the full
    // height. Anyone changing a height has to change both rectangles with it.
    void threeFixedTiers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QRect>("description");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QString>("firstBenefit");
        QTest::newRow("club") << 0 << 140.0 << "Club Member" << 6 << QRect(128, 30, 150, 100)
                              << QRect(10, 0, 109, 140) << "- Club Member Badge";
        QTest::newRow("vip") << 1 << 170.0 << "VIP Member" << 9 << QRect(128, 30, 150, 130)
                             << QRect(10, 0, 109, 170) << "- Exclusive VIP Badge";
        QTest::newRow("guest") << 2 << 90.0 << "Guest Member" << 3 << QRect(128, 30, 150, 50)
                               << QRect(10, 0, 109, 90) << "- Community access";
    }
    void threeFixedTiers()
    {
        QFETCH(int, row);
        QFETCH(qreal, height);
        QFETCH(QString, title);
        QFETCH(int, lines);
        QFETCH(QRect, description);
        QFETCH(QRect, picture);
        QFETCH(QString, firstBenefit);
        Stage stage("Cancel");
        TableView *table = stage.tiers->itemsTableView();
        QCOMPARE(stage.tiers->numberOfSectionsInTableView(table), 1);
        QCOMPARE(stage.tiers->numberOfRowsInSection(table, 0), 3);
        QCOMPARE(stage.tiers->heightForRowAtIndexPath(table, IndexPath::indexPathForRow(row, 0)), height);
        std::unique_ptr<ChartCell> cell = stage.row(row);
        QCOMPARE(cell->cellType(), 5);
        QCOMPARE(cell->reuseIdentifier(), QString("Cell"));
        QCOMPARE(cell->titleLabel()->text(), title);
        QCOMPARE(Font::pointSize(cell->titleLabel()->font()), 16.0);
        QVERIFY(cell->titleLabel()->font().bold());
        // The benefits are one text with a line break between them, so the part before the first
        // break is the first benefit.
        QCOMPARE(cell->descLabel()->text().split('\n').first(), firstBenefit);
        QCOMPARE(cell->descLabel()->numberOfLines(), lines);
        QCOMPARE(cell->descLabel()->geometry(), description);
        QCOMPARE(cell->remoteImage()->geometry(), picture);
        // A correct frame alone would also pass with a picture that failed to load.
        QVERIFY(!cell->remoteImage()->imageView()->image().isNull());
        QCOMPARE(cell->buttonOne()->titleForState(Button::Normal), QString("Buy"));
    }

    void presentedWithOrWithoutCancel_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::newRow("from the topics") << "Cancel";
        // Null and not "", because the test tells the two cases apart with isNull().
        QTest::newRow("after a registration") << QString();
    }
    void presentedWithOrWithoutCancel()
    {
        QFETCH(QString, cancel);
        Stage stage(cancel);
        QVERIFY(stage.tiers->navigationController());
        QCOMPARE(stage.tiers->navigationItem()->title(), QString("Membership Options"));
        BarButtonItem *left = stage.tiers->navigationItem()->leftBarButtonItem();
        // The button must exist exactly when a title was given, so both a missing and a surplus
        // one fail.
        QCOMPARE(bool(left), !cancel.isNull());
        if (left) {
            QCOMPARE(left->title(), cancel);
            left->trigger();
            QTRY_VERIFY(!stage.presenter->modalViewController());
        }
    }

    // Nothing a player taps here does anything.
    void tapsChangeNothing()
    {
        QStringList log;
        // The sink refers to the local list, so the earlier sink is put back at the end.
        const Log::Sink previous = Log::setSink([&log](const QString &line) { log << line; });
        Stage stage("Cancel");
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        TableView *table = stage.tiers->itemsTableView();
        // The row is selected in the table and then reported to the controller by hand. An invalid
        // index path afterwards shows that the selection did not stay.
        table->selectRowAtIndexPath(IndexPath::indexPathForRow(1, 0), false, TableView::ScrollPosition::None);
        stage.tiers->didSelectRowAtIndexPath(table, IndexPath::indexPathForRow(1, 0));
        QVERIFY(!table->indexPathForSelectedRow().isValid());
        // Taken from the table this time, which keeps the cell, so it is not deleted here. The
        // lookup needs a row that is on screen, hence the wait for exposure.
        auto *cell =
            qobject_cast<ChartCell *>(table->cellForRowAtIndexPath(IndexPath::indexPathForRow(0, 0)));
        QVERIFY(cell);
        cell->buttonOne()->click();
        // The press does reach the cell, but ends in this log line because nothing handles it; the
        // screen stays up with its three rows.
        QVERIFY(log.contains(
            "Button press failed for tag 1, did not implement 'ChartCell:didPressButtonNumber:'"));
        QVERIFY(stage.presenter->modalViewController());
        QCOMPARE(stage.tiers->numberOfRowsInSection(table, 0), 3);
        Log::setSink(previous);
    }

    void screenshot()
    {
        Stage stage("Cancel");
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        QTRY_VERIFY(stage.tiers->view()->isVisible());
        // Waits until the view has come to rest 64 below the window's top, so the picture does not
        // catch it on the way in.
        QTRY_COMPARE(stage.tiers->view()->mapTo(&stage.window, QPoint(0, 0)).y(), 64);
        // Lets pending layout and paint events run before the grab.
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum_membership_options.png"));
    }
};

QTEST_MAIN(tst_MembershipOptionsViewController)
#include "tst_MembershipOptionsViewController.moc"
