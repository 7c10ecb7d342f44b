/*
 * Drives the mob category screen with mob type files written for the purpose, and once with the
 * resources the environment starts with, then looks at its rows, its alerts and the list that a
 * selected row opens. Each test creates a TestEnvironment first, then the files it needs, and the
 * Stage last, because rows and alerts are checked as soon as the Stage stands.
 */
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/JSONReader.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/tables/TableView.h"
#include "reference/ItemsViewController.h"
#include "reference/MobCategoryViewController.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QtTest>

namespace {

// Nests the record under its own "MobType" key, one level below the list entry. The id is text,
// which is why the selection test expects "4" and not the number 4.
QVariantMap mobType(const QString &id, const QString &name, const QString &picture)
{
    return {{"MobType", QVariantMap{{"id", id}, {"name", name}, {"image_file", picture}}}};
}

struct Stage : ReferenceTestSupport::ListStage<MobCategoryViewController>
{
    Stage() : ListStage(new MobCategoryViewController) {}
};

// Switches the environment to empty resources and makes the bundle folder in them. Call it before
// building the Stage. The folder starts without mob_types.dat; a test that wants the file writes
// it into the returned path.
QString bundleOf(TestEnvironment &environment)
{
    const QString bundle = environment.useEmptyResources() + "/Data_en.bundle";
    QDir().mkpath(bundle);
    return bundle;
}

} // namespace

class tst_MobCategoryViewController : public QObject
{
    Q_OBJECT

private slots:
    void missingFileShowsTheAlert()
    {
        TestEnvironment environment;
        // The folder exists but holds no mob_types.dat, so the screen meets a missing file, not a
        // missing folder.
        bundleOf(environment);
        Stage stage;
        QCOMPARE(stage.screen->navigationItem()->title(), QStringLiteral("Mobs"));
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.screen->itemsTableView(), 0), 0);
        AlertView *alert = AlertView::topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("File missing"));
        QCOMPARE(alert->message(),
                 QStringLiteral("The mob type file is missing.  Mobs cannot be displayed at this time."));
        QCOMPARE(alert->buttonTitles(), QStringList{"Dismiss"});
        QVERIFY(!alert->delegate());
        QVERIFY(alert->pressButton(0));
        // The alert may take a moment to go, so its absence is polled for. Later tests check that
        // no alert is visible.
        QTRY_VERIFY(AlertView::visibleAlerts().isEmpty());
    }

    // Here the file is present but yields no mob types: one row breaks off after the colon,
    // another is well-formed JSON that has "types" where the good file below has "mobtypes". The
    // alert is kept for a file that is absent.
    void unreadableFileGivesAnEmptyListWithoutAlert_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not JSON") << QByteArrayLiteral("{\"data\": ");
        QTest::newRow("no list") << QByteArrayLiteral("{\"data\": {\"types\": []}}");
        QTest::newRow("empty file") << QByteArrayLiteral("");
    }

    void unreadableFileGivesAnEmptyListWithoutAlert()
    {
        QFETCH(QByteArray, contents);
        TestEnvironment environment;
        TestEnvironment::writeFile(bundleOf(environment) + "/mob_types.dat", contents);
        Stage stage;
        QCOMPARE(stage.screen->numberOfRowsInSection(stage.screen->itemsTableView(), 0), 0);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    void rowsAndSelection()
    {
        TestEnvironment environment;
        const QString bundle = bundleOf(environment);
        TestEnvironment::writeFile(
            bundle + "/mob_types.dat",
            JSONReader::serialize(QVariantMap{
                {"data", QVariantMap{{"mobtypes", QVariantList{mobType("4", "Cave Dwellers", "caves.png"),
                                                               mobType("6", "Unpictured", "")}}}}}));
        TestEnvironment::writeFile(bundle + "/caves.png", TestPictures::png(Qt::darkGreen));
        Stage stage;
        QCOMPARE(stage.screen->items().size(), 2);
        // The unique_ptr takes over the cell, so it is freed even when a failed check returns
        // early.
        std::unique_ptr<SCCell> first(stage.row(0));
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("Cave Dwellers"));
        QCOMPARE(first->iconImageView()->image(), UIImage_Helper::imageNamed("caves.png"));
        QVERIFY(!first->iconImageView()->image().isNull());
        QCOMPARE(first->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
        QCOMPARE(first->backgroundColor(), QColor(Qt::white));
        std::unique_ptr<SCCell> second(stage.row(1));
        QVERIFY(second->iconImageView()->image().isNull());

        TableView *table = stage.screen->itemsTableView();
        const IndexPath path = IndexPath::indexPathForRow(0, 0);
        // The row is first selected in the table and the handler is then called by hand. The last
        // check of the test needs both steps: it shows that opening the list leaves the row
        // selected.
        table->selectRowAtIndexPath(path, false, TableView::ScrollPosition::None);
        stage.screen->didSelectRowAtIndexPath(table, path);
        auto *list = qobject_cast<ItemsViewController *>(stage.navigation->topViewController());
        QVERIFY(list);
        QCOMPARE(list->title(), QStringLiteral("Mobs"));
        QVERIFY(list->isMobs());
        QVERIFY(list->ignoreLegacyMobs());
        QCOMPARE(list->categoryId(), QStringLiteral("4"));
        QCOMPARE(table->indexPathForSelectedRow(), path);
    }

    void shippedCreatureTypes()
    {
        TestEnvironment environment;
        Stage stage;
        // A lower bound, so adding creature types to the resources does not break the test.
        QVERIFY(stage.screen->items().size() >= 4);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        // Lets pending layout and paint events run before the window is grabbed.
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/creature_types.png"));
    }
};

QTEST_MAIN(tst_MobCategoryViewController)
#include "tst_MobCategoryViewController.moc"
