/*
 * Checks a table cell that rearranges one fixed set of child widgets according to a numeric type
 * and a size. Most tests call setCellType several times on one cell, because a layout must also
 * undo what the previous one showed, coloured or moved. The helpers reduce the cell to the names
 * of its shown parts, which are compared with a table of frames. Other tests cover text styles,
 * selection colours, clicks reported to a delegate, and the few settings that outlast a layout.
 */
#include "kit/PWRemoteImageView.h"
#include "kit/cells/PWBadge.h"
#include "kit/cells/PWDynamicIcon.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {

// The keys are the names used in the layout table's last column, so a part has to be listed here
// before a row can mention it. The badge is left out and checked on its own in
// layoutsMakeNoWidgets.
QMap<QString, QWidget *> parts(SCCell &cell)
{
    return {{"title", cell.titleLabel()},
            {"desc", cell.descLabel()},
            {"amount", cell.amountLabel()},
            {"text", cell.descTextView()},
            {"remote", cell.remoteImage()},
            {"icon", cell.iconImageView()},
            {"one", cell.buttonOne()},
            {"two", cell.buttonTwo()},
            {"layered", cell.dynamicIcon()->view()}};
}

// Asks isHidden() rather than isVisible(), since most tests never show the cell, and isVisible()
// is false for every child of a window that is not on screen.
QStringList shownParts(SCCell &cell)
{
    QStringList shown;
    const auto all = parts(cell);
    for (auto it = all.begin(); it != all.end(); ++it)
        if (!it.value()->isHidden())
            shown << it.key();
    shown.sort();
    return shown;
}

// Keeps the taps in the order they arrive, with the cell that sent them, so a test can compare the
// whole sequence at once.
class Taps final : public QObject, public SCCellDelegate
{
public:
    QList<QPair<SCCell *, int>> taps;
    void scCellDidPressButtonNumber(SCCell *cell, int number) override { taps.append({cell, number}); }
};

} // namespace

class tst_SCCell : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    // A row gives the type, the cell's height at a width of 320, the title's frame and point size,
    // and the other shown parts. The title is missing from the last column because layouts() adds
    // it for types 0 to 10.
    void layouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<int>("titleSize");
        // Every other part shown, with its frame.
        QTest::addColumn<QVariantMap>("others");
        // The text starts at 28, two pixels above the title's lower edge at 30, and ends at 28 +
        // 100 = 128 of 130.
        QTest::newRow("0 text block") << 0 << qreal(130) << QRect(12, 0, 295, 30) << 12
                                      << QVariantMap{{"text", QRect(5, 28, 305, 100)}};
        QTest::newRow("1 server") << 1 << qreal(44) << QRect(20, 12, 250, 20) << 14 << QVariantMap{};
        QTest::newRow("2 fact") << 2 << qreal(44) << QRect(20, 0, 96, 44) << 14
                                << QVariantMap{{"amount", QRect(96, 0, 202, 44)}};
        QTest::newRow("3 wide") << 3 << qreal(44) << QRect(20, 12, 290, 20) << 14 << QVariantMap{};
        // The icon is centred in the height, (44 - 34) / 2 = 5. The title ends at 55 + 170 = 225,
        // one pixel before the description, which ends at 226 + 54 = 280.
        QTest::newRow("4 item") << 4 << qreal(44) << QRect(55, 0, 170, 44) << 14
                                << QVariantMap{{"desc", QRect(226, 0, 54, 44)},
                                               {"icon", QRect(15, 5, 34, 34)}};
        QTest::newRow("5 premium") << 5 << qreal(44) << QRect(55, 0, 230, 44) << 14
                                   << QVariantMap{{"icon", QRect(15, 5, 34, 34)}};
        // The two labels meet exactly: 20 + 140 = 160, and 160 + 140 = 300.
        QTest::newRow("6 pair") << 6 << qreal(44) << QRect(20, 0, 140, 44) << 16
                                << QVariantMap{{"desc", QRect(160, 0, 140, 44)}};
        // The amount label is placed but stays hidden.
        QTest::newRow("7 heading") << 7 << qreal(60) << QRect(10, 6, 285, 20) << 14
                                   << QVariantMap{{"desc", QRect(10, 26, 285, 34)}};
        // The buttons sit at (44 - 29) / 2 = 7.5, rounded away from zero.
        QTest::newRow("8 buttons") << 8 << qreal(44) << QRect(160, 0, 1, 44) << 14
                                   << QVariantMap{{"one", QRect(25, 8, 120, 29)},
                                                  {"two", QRect(175, 8, 120, 29)}};
        QTest::newRow("9 picture") << 9 << qreal(80) << QRect(115, 1, 180, 79) << 14
                                   << QVariantMap{{"remote", QRect(10, 1, 100, 79)}};
        // The picture and the button share one frame, so a tap on the picture can count as a press
        // of button one.
        QTest::newRow("10 rating") << 10 << qreal(44) << QRect(20, 12, 250, 20) << 14
                                   << QVariantMap{{"icon", QRect(145, 5, 155, 33)},
                                                  {"one", QRect(145, 5, 155, 33)}};
        // Types outside 0 to 10 show no part at all, yet the hidden title still gets the whole
        // cell as its frame.
        QTest::newRow("11 empty") << 11 << qreal(44) << QRect(0, 0, 320, 44) << 14 << QVariantMap{};
        QTest::newRow("-1 empty") << -1 << qreal(44) << QRect(0, 0, 320, 44) << 14 << QVariantMap{};
    }
    // Lays the cell out twice and checks the second result: first which parts are shown, then
    // where they are. A part left over from the first layout fails the comparison of names, even
    // if its frame is right.
    void layouts()
    {
        QFETCH(int, type);
        QFETCH(qreal, height);
        QFETCH(QRect, title);
        QFETCH(int, titleSize);
        QFETCH(QVariantMap, others);
        SCCell cell(TableViewCell::CellStyle::Default, "Cell");
        // Start from a busy layout, so that the new one has to hide and reset what it does not use.
        cell.setCellType(8, QSizeF(320, 44));
        cell.setCellType(type, QSizeF(320, height));
        QStringList shown = others.keys();
        // For -1 and 11 the expected list stays empty, so the title must be hidden as well.
        if (type >= 0 && type <= 10)
            shown << "title";
        shown.sort();
        QCOMPARE(shownParts(cell), shown);
        const auto all = parts(cell);
        for (auto it = others.begin(); it != others.end(); ++it)
            QCOMPARE(all.value(it.key())->geometry(), it.value().toRect());
        QCOMPARE(cell.titleLabel()->geometry(), title);
        QCOMPARE(Font::pointSize(cell.titleLabel()->font()), qreal(titleSize));
        QVERIFY(cell.titleLabel()->font().bold());
        // In type 8 the title serves as an opaque divider one pixel wide. The cell began as type
        // 8, so an alpha of 0 elsewhere shows that the colour was cleared.
        QCOMPARE(cell.titleLabel()->backgroundColor().alpha(), type == 8 ? 255 : 0);
        QVERIFY(cell.textLabel()->isHidden());
        // The type is reported as it was given, even -1 or 11, and is not clamped to the known
        // range.
        QCOMPARE(cell.cellType(), type);
        QCOMPARE(cell.cellSize(), QSizeF(320, height));
    }

    // Takes one cell through several types in a row, so the values checked after a step also show
    // which styles are replaced and which carry over.
    void valueStyles()
    {
        SCCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.setCellType(2, QSizeF(320, 44));
        Label *amount = cell.amountLabel();
        QCOMPARE(amount->geometry(), QRect(96, 0, 202, 44));
        QCOMPARE(amount->textColor(), Color::fromHex("385487"));
        QCOMPARE(amount->textAlignment(), Qt::AlignRight);
        QVERIFY(!amount->font().bold());
        // A long value shrinks, but not below 8 points, within three lines.
        amount->setText(
            "play.survival-isles.example.stoneholm-servers.example:41723 (mirror of the main world)");
        // Reads the font the label really draws with. A size strictly below 14 proves that the
        // long text was shrunk.
        const qreal size = Font::pointSize(amount->displayFont());
        QVERIFY2(size < 14 && size >= 8, qPrintable(QString::number(size)));
        QVERIFY(amount->displayLines().size() <= 3);

        cell.setCellType(4, QSizeF(320, 44));
        QCOMPARE(cell.descLabel()->geometry(), QRect(226, 0, 54, 44));
        QCOMPARE(cell.descLabel()->textColor(), Color::darkGray());
        QCOMPARE(cell.iconImageView()->geometry(), QRect(15, 5, 34, 34));

        // Type 4 has just made this same label dark gray, so type 6 has to set the colour again
        // and not rely on a default.
        cell.setCellType(6, QSizeF(320, 44));
        QCOMPARE(cell.descLabel()->textColor(), Color::fromHex("385487"));
        QCOMPARE(Font::pointSize(cell.descLabel()->font()), 16.0);
        QVERIFY(!cell.descLabel()->font().bold());

        cell.setCellType(7, QSizeF(320, 60));
        QCOMPARE(cell.descLabel()->numberOfLines(), 2);
        QCOMPARE(cell.amountLabel()->geometry(), QRect(215, 10, 65, 20));
        QVERIFY(cell.amountLabel()->isHidden());
        // The description's line count is reset by the next layout; the title's shrinking is not.
        cell.setCellType(9, QSizeF(320, 80));
        QCOMPARE(cell.titleLabel()->numberOfLines(), 4);
        QVERIFY(cell.titleLabel()->adjustsFontSizeToFitWidth());
        QCOMPARE(cell.remoteImage()->geometry(), QRect(10, 1, 100, 79));
        cell.setCellType(4, QSizeF(320, 44));
        QCOMPARE(cell.descLabel()->numberOfLines(), 1);
        QCOMPARE(cell.titleLabel()->numberOfLines(), 4);
    }

    // Both heights put the buttons on a half pixel: (44 - 29) / 2 = 7.5 becomes 8 and (50 - 29) /
    // 2 = 10.5 becomes 11. Truncating would give 7 and 10, and rounding halves to even would give
    // 10 for the second.
    void buttonRowCentresItsButtons_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<int>("y");
        QTest::newRow("44") << qreal(44) << 8;
        QTest::newRow("50") << qreal(50) << 11;
    }
    void buttonRowCentresItsButtons()
    {
        QFETCH(qreal, height);
        QFETCH(int, y);
        SCCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.setCellType(8, QSizeF(320, height));
        // The margins match: 25 on the left, and 320 - (175 + 120) = 25 on the right. The divider
        // at 160 stands in the gap between 145 and 175.
        QCOMPARE(cell.buttonOne()->geometry(), QRect(25, y, 120, 29));
        QCOMPARE(cell.buttonTwo()->geometry(), QRect(175, y, 120, 29));
        QCOMPARE(cell.titleLabel()->backgroundColor(), Color::fromHex("ABABAB"));
        QCOMPARE(cell.buttonOne()->titleColorForState(Button::Normal), Color::fromHex("3E3E3E"));
        QCOMPARE(cell.buttonOne()->titleColorForState(Button::Highlighted), QColor(Qt::white));
        QCOMPARE(cell.buttonTwo()->titleShadowColorForState(Button::Highlighted), Color::fromHex("3E3E3E"));
        QCOMPARE(cell.buttonTwo()->backgroundImageForState(Button::Normal).leftCapWidth(), 14);

        // Laid out again as type 1, the divider and the buttons go.
        cell.setCellType(1, QSizeF(320, 44));
        QCOMPARE(cell.titleLabel()->backgroundColor().alpha(), 0);
        QVERIFY(cell.buttonOne()->isHidden());
        QVERIFY(cell.buttonTwo()->isHidden());
    }

    void selectionColoursTheTexts()
    {
        SCCell cell(TableViewCell::CellStyle::Default, "Cell");
        // With false as the third argument the cell refuses selection, whether it comes through
        // setSelected or setHighlighted, and the title stays black.
        cell.setCellType(1, QSizeF(320, 44), false);
        cell.setSelected(true, false);
        QCOMPARE(cell.titleLabel()->textColor(), QColor(Qt::black));
        QVERIFY(!cell.isSelected());
        cell.setHighlighted(true, false);
        QVERIFY(!cell.isSelected());

        // Leaving the third argument out makes the same cell selectable again.
        cell.setCellType(1, QSizeF(320, 44));
        const QColor premium = Color::fromRGB(180, 120, 0);
        cell.titleLabel()->setTextColor(premium);
        // The label shows the colour now, while the cell needs its own copy of it, because
        // selection overwrites the label's with white.
        cell.setTitleLabelColor(premium);
        cell.setHighlighted(true, false);
        // Highlighting alone is enough to make the cell count as selected.
        QVERIFY(cell.isSelected());
        QCOMPARE(cell.titleLabel()->textColor(), QColor(Qt::white));
        QCOMPARE(cell.descTextView()->textColor(), QColor(Qt::white));
        cell.setSelected(false, false);
        QCOMPARE(cell.titleLabel()->textColor(), premium);
        // The text view goes back to black, not to the title's colour.
        QCOMPARE(cell.descTextView()->textColor(), QColor(Qt::black));
    }

    // Type 0 hides both the background and the content view, but the next layout brings back only
    // the content view. A cell that has once been a text block keeps its background hidden when it
    // is reused.
    void textBlockHidesTheBackgroundForGood()
    {
        SCCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.setBackgroundView(new QWidget);
        cell.setCellType(0, QSizeF(320, 130));
        QVERIFY(cell.backgroundView()->isHidden());
        QVERIFY(cell.contentView()->isHidden());
        QCOMPARE(cell.descTextView()->geometry(), QRect(5, 28, 305, 100));
        QCOMPARE(cell.descTextView()->contentInset(), QMargins());
        cell.setCellType(1, QSizeF(320, 44));
        QVERIFY(!cell.contentView()->isHidden());
        QVERIFY(cell.backgroundView()->isHidden());
    }

    void buttonsReportTheirNumbers()
    {
        // Declared before the cell and so destroyed after it, which keeps the delegate pointer
        // valid for the cell's whole life.
        Taps taps;
        SCCell cell(TableViewCell::CellStyle::Default, "Cell");
        cell.resize(320, 44);
        cell.setDelegate(&taps);
        cell.setCellId(5);
        cell.setCellType(8, QSizeF(320, 44));
        // The cell has to be on screen, since childAt() finds only visible children.
        cell.show();
        QTest::mouseClick(cell.buttonOne(), Qt::LeftButton);
        QTest::mouseClick(cell.buttonTwo(), Qt::LeftButton);
        // In the rating row, the stars are button one.
        cell.setCellType(10, QSizeF(320, 44));
        // The centre of QRect(145, 5, 155, 33) is (222, 21), which lies in both the picture and
        // the button. Getting the button back shows that it is the one a click there reaches.
        QWidget *atStars = cell.childAt(cell.iconImageView()->geometry().center());
        QCOMPARE(atStars, static_cast<QWidget *>(cell.buttonOne()));
        QTest::mouseClick(atStars, Qt::LeftButton);
        // The third tap reports 1 again, so a delegate must look at the cell's type to tell a
        // rating from an ordinary first button.
        const QList<QPair<SCCell *, int>> expected{{&cell, 1}, {&cell, 2}, {&cell, 1}};
        QCOMPARE(taps.taps, expected);
        // The id was set before both layouts, and neither of them touches it.
        QCOMPARE(cell.cellId(), 5);

        cell.setDelegate(nullptr);
        QStringList log;
        Log::setSink([&log](const QString &line) { log << line; });
        QTest::mouseClick(cell.buttonOne(), Qt::LeftButton);
        // The sink holds a reference to the local log, so it is removed before the comparison,
        // which leaves the function at once when it fails.
        Log::setSink({});
        QCOMPARE(log, QStringList{"Delegate isn't responding..."});
    }

    // Counts all descendants before and after, so a layout that creates or deletes a widget
    // changes the total. The second round catches types that would add something only when they
    // are laid out again. The range includes -1 and 11, and the height changes with the type, from
    // 43 to 55.
    void layoutsMakeNoWidgets()
    {
        SCCell cell(TableViewCell::CellStyle::Subtitle, "Cell");
        const qsizetype before = cell.findChildren<QObject *>().size();
        for (int round = 0; round < 2; ++round)
            for (int type = -1; type <= 11; ++type)
                cell.setCellType(type, QSizeF(320, 44 + type));
        QCOMPARE(cell.findChildren<QObject *>().size(), before);
        // The badge and the layered icon are there but never shown by a layout.
        QCOMPARE(cell.badge()->alpha(), 0.0);
        QVERIFY(cell.dynamicIcon()->view()->isHidden());
        QCOMPARE(cell.badge()->view()->parentWidget(), static_cast<QWidget *>(&cell));
        QCOMPARE(cell.remoteImage()->radius(), 8.0);
        QVERIFY(cell.remoteImage()->roundTop() && cell.remoteImage()->roundBottom());
    }
};

QTEST_MAIN(tst_SCCell)
#include "tst_SCCell.moc"
