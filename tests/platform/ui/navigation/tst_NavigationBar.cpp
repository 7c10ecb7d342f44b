/*
 * Checks how a navigation bar divides its width between title, back button and other buttons. A
 * table of titles gives the expected outcome for each case; the test builds the bar from
 * navigation items, shows it and compares the texts it drew and the columns its title inked. Cases
 * that name a screenshot also save a picture under the build directory. The translator of the Back
 * word is shared by the whole program, so it is reset after each test.
 */
#include "platform/foundation/PlatformText.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "tests/support/DrawnText.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

enum class BackShows { WholeTitle, ShortenedTitle, BackWord, ArrowAlone };

const QChar ellipsis(0x2026);

// The columns where the bar itself, not its buttons, drew white ink: the title.
std::pair<int, int> titleInk(NavigationBar &bar)
{
    QImage image(bar.size(), QImage::Format_RGB32);
    // Without the DrawChildren flag the buttons are left out, so bright pixels can come from the
    // bar's own painting alone.
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Both stay -1 when no bright pixel is found, which the caller's check against the button's
    // right edge then rejects.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() > 240) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

// Test data columns of this type need it to be known to the meta-type system. The macro
// specialises a template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(BackShows)

class tst_NavigationBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, even a failed one, so a translator
    // set by one test does not reach the next.
    void cleanup() { PlatformText::setTranslator({}); }

    // The title keeps its whole text as long as anything else can give way: first its centred
    // place, then the back title, which never shows fewer than three of its characters.
    void titleAndBackTitleShareTheBar_data()
    {
        QTest::addColumn<QString>("backTitle");
        QTest::addColumn<QString>("leftTitle");
        QTest::addColumn<QString>("rightTitle");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("titleCentred");
        QTest::addColumn<bool>("titleWhole");
        QTest::addColumn<BackShows>("backShows");
        QTest::addColumn<QString>("screenshot");

        // A null string, which the test reads as "no such button" for a left or right title; an
        // empty but non-null one would make a button.
        const QString none;
        QTest::newRow("short titles stay centred")
            << "Recipes" << none << none << "Stone" << true << true << BackShows::WholeTitle << QString();
        QTest::newRow("German item list") << "Zurück" << none << none << "Erze & Minerale" << false << true
                                          << BackShows::WholeTitle << "navigation_bar_german_list.png";
        QTest::newRow("earlier server page")
            << "Servers" << none << none << "Copperfall Keep" << false << true << BackShows::WholeTitle
            << "navigation_bar_earlier_server_page.png";
        QTest::newRow("long back title beside a short title")
            << "Redstone Contraption" << none << none << "Emberroots" << false << true
            << BackShows::WholeTitle << "navigation_bar_long_back.png";
        QTest::newRow("long title beside a long back title")
            << "Mechanisms & Wiring" << none << none << "Redstone Contraption" << false << true
            << BackShows::ShortenedTitle << "navigation_bar_long_title_long_back.png";
        QTest::newRow("too little room for three characters")
            << "MMO Servers" << none << none << "Warden Spawner Chamber" << false << true
            << BackShows::BackWord << QString();
        QTest::newRow("too little room for Back")
            << "Cinderhollow" << none << none << "Cinderhollow Lantern Tower" << false << true
            << BackShows::ArrowAlone << QString();
        QTest::newRow("the title is cut last")
            << "Blocks" << none << none << "Polished Blackstone Brick Stairs Upside Down" << false << false
            << BackShows::ArrowAlone << QString();
        QTest::newRow("beside a left button")
            << none << "Cancel" << none << "Membership Options" << false << true << BackShows::WholeTitle
            << "navigation_bar_membership_options.png";
        QTest::newRow("beside a right button")
            << "Servers" << none << "Search"
            << "Copperfall" << true << true << BackShows::WholeTitle << QString();
    }

    void titleAndBackTitleShareTheBar()
    {
        QFETCH(QString, backTitle);
        QFETCH(QString, leftTitle);
        QFETCH(QString, rightTitle);
        QFETCH(QString, title);
        QFETCH(bool, titleCentred);
        QFETCH(bool, titleWhole);
        QFETCH(BackShows, backShows);
        QFETCH(QString, screenshot);
        TestEnvironment env;
        // Both items are declared before the bar, so they outlive it.
        NavigationItem below(backTitle);
        NavigationItem top(title);
        if (!leftTitle.isNull())
            top.setLeftBarButtonItem(new BarButtonItem(leftTitle, BarButtonItem::Style::Bordered));
        auto *rightItem =
            rightTitle.isNull() ? nullptr : new BarButtonItem(rightTitle, BarButtonItem::Style::Bordered);
        top.setRightBarButtonItem(rightItem);
        NavigationBar bar;
        // The app's own tint, so the screenshots look like its screens.
        bar.setTintColor(QColor(42, 30, 26));
        // A case with a left button has no screen below, so no back button arises and its
        // backShows goes unread.
        bar.setItems(leftTitle.isNull() ? QList<NavigationItem *>{&below, &top}
                                        : QList<NavigationItem *>{&top});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        const QStringList drawn = DrawnText::of(&bar);
        QCOMPARE(drawn.contains(title), titleWhole);
        // A cut title is not found as a whole text; the bar's own title is expected first among
        // the drawn texts.
        if (!titleWhole)
            QVERIFY2(drawn.first().endsWith(ellipsis), qPrintable(drawn.first()));

        QWidget *beside = bar.backButton() ? bar.backButton() : bar.leftButton();
        QVERIFY(beside);
        const auto [inkStart, inkEnd] = titleInk(bar);
        QVERIFY2(inkStart > beside->geometry().right(), qPrintable(QString::number(inkStart)));
        for (BarButton *button : bar.findChildren<BarButton *>())
            if (rightItem && button->item() == rightItem)
                QVERIFY2(inkEnd < button->x(), qPrintable(QString::number(inkEnd)));
        // The middle of the ink, not of the text's box, is compared, so 2 pixels of play are
        // allowed: in a bar 320 wide, ink from 120 to 199 has its middle at 159, which passes
        // against 160.
        if (titleCentred)
            QVERIFY2(qAbs((inkStart + inkEnd) / 2 - bar.width() / 2) <= 2,
                     qPrintable(QStringLiteral("%1..%2").arg(inkStart).arg(inkEnd)));

        if (BarButton *back = bar.backButton()) {
            const QStringList backDrawn = DrawnText::of(back);
            // value(0) yields an empty string when nothing was drawn, as with the arrow alone,
            // where first() would not be allowed.
            const QString shown = backDrawn.value(0);
            switch (backShows) {
            case BackShows::WholeTitle:
                QCOMPARE(shown, backTitle);
                break;
            case BackShows::ShortenedTitle:
                // The ellipsis counts as one character, so a size above 3 means at least three
                // characters of the title are left. Chopping it off must leave a beginning of the
                // title: "Mech…" becomes "Mech".
                QVERIFY2(shown.endsWith(ellipsis) && shown.size() > 3 &&
                             backTitle.startsWith(shown.chopped(1)),
                         qPrintable(shown));
                break;
            case BackShows::BackWord:
                QCOMPARE(shown, QString("Back"));
                break;
            case BackShows::ArrowAlone:
                QVERIFY2(backDrawn.isEmpty(), qPrintable(backDrawn.join('|')));
                break;
            }
        }
        if (!screenshot.isEmpty()) {
            // Saving does not create folders, so the folder is made first; mkpath also succeeds
            // when it already exists.
            QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
            QVERIFY(bar.grab().save(TestEnvironment::buildDirectory() + "/screenshots/" + screenshot));
        }
    }

    // A screen below without a title gives a back button that says "Back" in the app's language.
    void backWordIsTheAppsOwn()
    {
        PlatformText::setTranslator([](const QString &english) {
            return english == QLatin1String("Back") ? QStringLiteral("Zurück") : english;
        });
        NavigationItem below;
        NavigationItem top(QStringLiteral("Kolben"));
        NavigationBar bar;
        bar.setItems({&below, &top});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(DrawnText::of(bar.backButton()).value(0), QString("Zurück"));
    }
};

QTEST_MAIN(tst_NavigationBar)
#include "tst_NavigationBar.moc"
