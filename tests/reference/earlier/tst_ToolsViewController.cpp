/*
 * Checks the list of tools and the seed generator, each as the root of a navigation stack in a
 * shown window. The list test builds a cell, compares its look, then selects the row and looks at
 * which screen was pushed. The seed test clicks the real button again and again and reads each
 * seed back from the text field.
 */
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/MobsViewController.h"
#include "reference/earlier/SeedViewController.h"
#include "reference/earlier/ToolsViewController.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
// A screen as the root of a shown navigation stack.
struct Stage
{
    Window window;
    NavigationController *navigation;

    // The window is declared before the pointer and so exists when its address is passed on as the
    // parent. The root comes in as a bare pointer and is not deleted here or in the tests.
    explicit Stage(ViewController *root) : navigation(new NavigationController(root, &window))
    {
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.show();
    }
};
} // namespace

class tst_ToolsViewController : public QObject
{
    Q_OBJECT

private slots:
    void toolsRows_data()
    {
        // The last column holds the class name of the screen a row must open, so one comparison
        // serves both types without a cast.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pushes");
        QTest::newRow("seed generator") << 0 << "Seed Generator"
                                        << "SeedViewController";
        QTest::newRow("creature browser") << 1 << "Mobs"
                                          << "MobsViewController";
    }

    void toolsRows()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, pushes);
        // Declared before the stage and therefore destroyed after it.
        TestEnvironment environment;
        auto *tools = new ToolsViewController;
        Stage stage(tools);
        QCOMPARE(tools->title(), QStringLiteral("Useful Tools"));
        TableView *table = tools->tableView();
        QCOMPARE(table->numberOfSections(), 1);
        QCOMPARE(table->numberOfRowsInSection(0), 2);

        // The cell is asked for directly, outside the table, so the test owns it and frees it
        // through the pointer.
        std::unique_ptr<TableViewCell> cell(
            tools->cellForRowAtIndexPath(table, IndexPath::indexPathForRow(row, 0)));
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("Cell"));
        QCOMPARE(cell->cellStyle(), TableViewCell::CellStyle::Subtitle);
        QCOMPARE(cell->textLabel()->text(), text);
        QVERIFY(cell->textLabel()->font().bold());
        QCOMPARE(Font::pointSize(cell->textLabel()->font()), 16.0);
        QCOMPARE(cell->textLabel()->textAlignment(), Qt::AlignHCenter);
        QCOMPARE(cell->detailTextLabel()->text(), QString());
        QCOMPARE(cell->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);

        // The delegate method is called by hand below, which selects nothing by itself. Without
        // this line the final check for a cleared selection would hold from the start.
        table->selectRowAtIndexPath(IndexPath::indexPathForRow(row, 0), false,
                                    TableView::ScrollPosition::None);
        tools->didSelectRowAtIndexPath(table, IndexPath::indexPathForRow(row, 0));
        QCOMPARE(QString::fromLatin1(stage.navigation->topViewController()->metaObject()->className()),
                 pushes);
        // The selection may be cleared a little after the push, hence the wait.
        QTRY_VERIFY(!table->indexPathForSelectedRow().isValid());
    }

    void seedsAreNewSixteenHexDigitsEachTap()
    {
        TestEnvironment environment;
        auto *seeds = new SeedViewController;
        Stage stage(seeds);
        QCOMPARE(seeds->title(), QStringLiteral("Seed Generator"));
        QVERIFY(!PatternBackground::pattern(seeds->view()).isNull());
        QCOMPARE(seeds->seedButton()->backgroundImageForState(Button::Normal).leftCapWidth(), 10);
        QCOMPARE(seeds->seedButton()->backgroundImageForState(Button::Normal).topCapHeight(), 10);
        QVERIFY(!seeds->seedButton()->backgroundImageForState(Button::Normal).isNull());

        // Leading zeros must be kept: the value 1A has to appear with fourteen zeros before it.
        static const QRegularExpression seedShape(QStringLiteral("^[0-9A-F]{16}$"));
        QSet<QString> seen;
        QString shown = seeds->seedField()->text();
        // Each pass checks the seed on show and then taps, so the first one checked is the seed
        // the screen opened with. Among 500 evenly spread 64-bit values a repeat has a chance of
        // about 7 in 10^15, so one found here points to the generator and not to bad luck.
        for (int tap = 0; tap < 500; ++tap) {
            QVERIFY2(seedShape.match(shown).hasMatch(), qPrintable(shown));
            QVERIFY2(!seen.contains(shown), qPrintable(shown));
            seen.insert(shown);
            QTest::mouseClick(seeds->seedButton(), Qt::LeftButton);
            shown = seeds->seedField()->text();
        }
        QCOMPARE(seen.size(), 500);

        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/seed_generator.png"));
    }
};

QTEST_MAIN(tst_ToolsViewController)
#include "tst_ToolsViewController.moc"
