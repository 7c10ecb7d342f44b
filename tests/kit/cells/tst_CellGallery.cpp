/*
 * Draws the SCCell types 0 to 11 with sample content and saves them as one picture to look at.
 * Lists of Section and Row describe the content, a Gallery serves them to a TableView as data
 * source and delegate, and render() grabs that table at its full height. The test slot does this
 * twice, for a plain table on a textured background and for a grouped one, and joins the two
 * pictures side by side. Its automatic checks are few: both pictures exist, the file can be saved
 * and the left one holds enough dark pixels.
 */
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/tables/TableView.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <functional>

namespace {

// Five stars, the first ones filled: the picture a rating row shows.
QImage stars(int filled)
{
    // Five stars at 31 pixels each make 155. The centres lie at x = 16, 47, 78, 109 and 140 with
    // an outer radius of 14, so the last star ends at 154 and still fits.
    QImage image(155, 33, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 5; ++i) {
        QPainterPath star;
        const QPointF centre(16 + i * 31, 16.5);
        // Ten points, 36 degrees apart, alternate between the outer radius 14 and the inner radius
        // 6. The first lies at -90 degrees, which is straight up because y grows downwards.
        for (int k = 0; k < 10; ++k) {
            const qreal radius = k % 2 ? 6 : 14;
            const qreal angle = -M_PI / 2 + k * M_PI / 5;
            const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            // The first point has to open the path; with lineTo() the outline would start at the
            // origin.
            k ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        // stars(4) paints four golden stars and one grey. Zero or less leaves all grey, five or
        // more fills all.
        painter.fillPath(star, i < filled ? Color::fromHex("F2B233") : Color::fromHex("D6D6D6"));
        painter.strokePath(star, QPen(Color::fromHex("9A7420"), 1));
    }
    return image;
}

// One table row: the cell type, the row's height and the function that puts the content in.
struct Row
{
    int type;
    qreal height;
    std::function<void(SCCell *)> fill;
};

// A section with an empty header text is allowed; the grouped table starts with one.
struct Section
{
    QString header;
    QList<Row> rows;
};

// Every row a screen of the app would show with the cell, in one table.
class Gallery final : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    // The alpha is the opacity of the white behind the cells, so a lower value lets more of the
    // background through.
    Gallery(QList<Section> sections, qreal alpha) : m_sections(std::move(sections)), m_alpha(alpha) {}

    int numberOfSectionsInTableView(TableView *) override { return int(m_sections.size()); }
    int numberOfRowsInSection(TableView *, int section) override
    {
        return int(m_sections.at(section).rows.size());
    }
    QString titleForHeaderInSection(TableView *, int section) override
    {
        return m_sections.at(section).header;
    }
    qreal heightForRowAtIndexPath(TableView *, const IndexPath &path) override { return row(path).height; }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &path) override
    {
        // The static_cast holds because cells with the identifier "Cell" are created just below as
        // SCCell and nowhere else for this table. A null result stays null and leads to a new
        // cell.
        auto *cell = static_cast<SCCell *>(tableView->dequeueReusableCellWithIdentifier("Cell"));
        if (!cell)
            cell = new SCCell(TableViewCell::CellStyle::Subtitle, "Cell");
        const Row &shown = row(path);
        // The type comes before the row's fill function, so the content is set on the finished
        // layout and can override it, as the centred title of type 3 does.
        cell->setCellType(shown.type, QSizeF(320, shown.height));
        cell->setBackgroundColor(QColor::fromRgbF(1, 1, 1, m_alpha));
        // A reused cell may still carry the arrow of an item row. Clearing it here leaves the
        // arrow to the rows whose fill function asks for it.
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
        shown.fill(cell);
        return cell;
    }

private:
    const Row &row(const IndexPath &path) const { return m_sections.at(path.section()).rows.at(path.row()); }

    QList<Section> m_sections;
    qreal m_alpha;
};

} // namespace

class tst_CellGallery : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

    // Returns a null image when the window does not appear. QVERIFY cannot be used here, since it
    // returns without a value, so the caller checks the result. The gallery must outlive the call,
    // as the table works on it directly.
    static QImage render(Gallery &gallery, TableView::Style style, bool textured)
    {
        QWidget frame;
        // The texture is painted on the frame, so the table above it must not be opaque or it
        // would hide the pattern.
        if (textured)
            PatternBackground::apply(&frame, UIImage_Helper::imageNamed("slbbg.png"));
        auto *table = new TableView(style, &frame);
        if (textured)
            table->setOpaque(false);
        table->setDataSource(&gallery);
        table->setDelegate(&gallery);
        // The first load makes the content height known. The frame then grows to that height, so
        // that no row needs scrolling, and ceil() keeps a fraction of a pixel from being cut off.
        table->reloadData();
        const int height = int(std::ceil(table->contentHeight()));
        frame.resize(320, height);
        table->setGeometry(0, 0, 320, height);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            return {};
        // The second load fills the table again at its final size, before the grab.
        table->reloadData();
        return frame.grab().toImage();
    }

private slots:
    void everyCellTypeInOnePicture()
    {
        // One fill function below captures this text by reference; it stays valid because the
        // tables are drawn before the slot returns.
        const QString longText =
            "Stone bricks are made from four blocks of smooth stone. They are twice as hard as cobble and "
            "do not burn, which makes them the builder's first choice for towers, walls and cellars.";
        // The braces nest as section header, then a list of rows, each with type, height and fill
        // function.
        QList<Section> plain{
            {"Type 0: text block",
             {{0, 130,
               [&](SCCell *c) {
                   c->titleLabel()->setText("Description");
                   c->descTextView()->setText(longText);
               }}}},
            {"Types 1 and 3: servers",
             {{1, 44, [](SCCell *c) { c->titleLabel()->setText("Survival Isles"); }},
              {3, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Load more servers...");
                   c->titleLabel()->setTextAlignment(Qt::AlignHCenter);
               }}}},
            {"Type 4: items",
             {{4, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Brightsteel Pick");
                   c->descLabel()->setText("257");
                   c->iconImageView()->setImage(UIImage_Helper::imageNamed("brightsteel_pick.png"));
                   c->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
               }},
              {4, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Azurine");
                   c->descLabel()->setText("58:2");
                   c->iconImageView()->setImage(UIImage_Helper::imageNamed("azurine.png"));
                   c->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
               }}}},
            {"Type 5: premium server",
             {{5, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Greyfen Premium Realm");
                   c->titleLabel()->setTextColor(Color::fromHex("9A5B00"));
                   c->setTitleLabelColor(Color::fromHex("9A5B00"));
                   c->iconImageView()->setImage(UIImage_Helper::imageNamed("banner.png"));
               }}}},
            {"Type 6: caption, value",
             {{6, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Players");
                   c->descLabel()->setText("12 / 40");
               }}}},
            {"Type 7: heading, text",
             {{7, 60,
               [](SCCell *c) {
                   c->titleLabel()->setText("Seed generator");
                   c->descLabel()->setText(
                       "Makes a random world seed and copies it, ready to paste into a new world.");
               }}}},
            {"Type 8: two buttons",
             {{8, 44,
               [](SCCell *c) {
                   // Emptied so that a reused cell does not show an earlier row's title behind the
                   // two buttons.
                   c->titleLabel()->setText(QString());
                   c->buttonOne()->setTitle("Share");
                   c->buttonTwo()->setTitle("Favorite");
               }}}},
            {"Type 10: rating",
             {{10, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Rating");
                   c->iconImageView()->setImage(stars(4));
               }}}},
        };
        QList<Section> grouped{
            {QString(),
             {{9, 80,
               [](SCCell *c) {
                   c->titleLabel()->setText(
                       "Survival Isles - friendly building and trading since the first winter");
                   c->remoteImage()->setPlaceholderImage("ServerImage.png");
                   c->remoteImage()->setPath(QString());
               }},
              {8, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText(QString());
                   c->buttonOne()->setTitle("Share");
                   c->buttonTwo()->setTitle("Remove Favorite");
               }}}},
            {"Type 2: facts",
             {{2, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Host");
                   c->amountLabel()->setText("play.survival-isles.example");
               }},
              {2, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Address");
                   // Much longer than the other values, to show how the layout deals with a text
                   // that has little room.
                   c->amountLabel()->setText(
                       "mirror.survival-isles.stoneholm-servers.example:41723 (backup world)");
               }},
              {2, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Uptime");
                   c->amountLabel()->setText("99.2%");
               }},
              {10, 44,
               [](SCCell *c) {
                   c->titleLabel()->setText("Rating");
                   c->iconImageView()->setImage(stars(3));
               }}}},
            {"Type 11: nothing shown", {{11, 44, [](SCCell *) {}}}},
        };

        Gallery left(plain, 0.925);
        Gallery right(grouped, 0.85);
        // Left is the plain table on the texture, right the grouped one on the frame's own
        // background.
        const QImage a = render(left, TableView::Style::Plain, true);
        const QImage b = render(right, TableView::Style::Grouped, false);
        QVERIFY(!a.isNull() && !b.isNull());

        // Two grabs 320 pixels wide and the gap of 10 give a sheet of 650. The dark fill shows in
        // the gap and below the shorter picture.
        QImage sheet(a.width() + b.width() + 10, qMax(a.height(), b.height()), QImage::Format_RGB32);
        sheet.fill(Color::fromHex("202020"));
        QPainter painter(&sheet);
        painter.drawImage(0, 0, a);
        painter.drawImage(a.width() + 10, 0, b);
        // The painter has to let go of the sheet before it is saved.
        painter.end();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(sheet.save(folder + "/cells.png"));

        // The texts are drawn: the left sheet holds plenty of dark title ink.
        int dark = 0;
        // Counts pixels of the left picture whose grey value, from 0 to 255, is below 40. More
        // than 500 must be found, which a sheet of bare backgrounds with few dark spots would not
        // reach.
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                dark += qGray(a.pixel(x, y)) < 40 ? 1 : 0;
        QVERIFY(dark > 500);
    }
};

QTEST_MAIN(tst_CellGallery)
#include "tst_CellGallery.moc"
