/*
 * Checks, pixel by pixel, how a picture is fitted into a bitmap of the requested size and how its
 * left corners are cut away. The test pictures have plain or two-coloured areas, and probe()
 * reduces a pixel to one letter, so the expected outcome can be written as a short string. The
 * sample points keep clear of colour borders and curved edges, where scaling and smoothing mix the
 * values. The outline is also tested by itself, as a path without a picture.
 */
#include "kit/UIImageRoundedCorner.h"
#include "tests/support/TestEnvironment.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

namespace {

// A picture whose top half is red and bottom half blue, so that a probe tells which part landed where.
QImage twoTone(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    // For a height of 50, rows 0 to 24 are red and rows 25 to 49 stay blue.
    painter.fillRect(0, 0, width, height / 2, Qt::red);
    return image;
}

// Alpha is judged first, since the colour of a nearly clear pixel says little. Below 40 counts as
// transparent, 40 to 249 as an edge, and only above that does the colour decide. A mixture of red
// and blue gives '?', which no expected string contains.
char probe(const QImage &image, QPoint at)
{
    const QColor colour = image.pixelColor(at);
    if (colour.alpha() < 40)
        return 't';
    if (colour.alpha() < 250)
        return 'e'; // an anti-aliased edge
    if (colour.red() > 200 && colour.blue() < 60)
        return 'r';
    if (colour.blue() > 200 && colour.red() < 60)
        return 'b';
    return '?';
}

} // namespace

class tst_UIImageRoundedCorner : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void onlyTheChosenLeftCornersAreRound_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("both") << true << true << qreal(8);
        QTest::newRow("top only") << true << false << qreal(8);
        QTest::newRow("bottom only") << false << true << qreal(8);
        QTest::newRow("neither") << false << false << qreal(8);
        // Both corners are asked for here, but a radius of 0 must leave them square.
        QTest::newRow("radius 0") << true << true << qreal(0);
    }
    void onlyTheChosenLeftCornersAreRound()
    {
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        QFETCH(qreal, radius);
        QImage picture(100, 80, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        const QImage out =
            UIImageRoundedCorner::roundImageForSize(picture, QSizeF(100, 80), top, bottom, radius, 1.0);
        QCOMPARE(out.size(), QSize(100, 80));
        const bool roundedTop = top && radius > 0;
        const bool roundedBottom = bottom && radius > 0;
        QCOMPARE(probe(out, {0, 0}), roundedTop ? 't' : 'b');
        // With radius 8 the arc is centred on (8, 8). The middle of this pixel, (1.5, 1.5), lies
        // about 9.2 away, so the whole pixel falls outside the curve.
        QCOMPARE(probe(out, {1, 1}), roundedTop ? 't' : 'b');
        QCOMPARE(probe(out, {0, 79}), roundedBottom ? 't' : 'b');
        // The right-hand side stays square in every case.
        QCOMPARE(probe(out, {99, 0}), 'b');
        QCOMPARE(probe(out, {99, 79}), 'b');
        // The first column past the radius, where the top edge is straight again.
        QCOMPARE(probe(out, {8, 0}), 'b');
        QCOMPARE(probe(out, {50, 40}), 'b');
    }

    // The rows are chosen to tell one placement from another. In "wide cut", 200 by 100 shrinks to
    // 100 by 50, and aligned to the bottom of 40 rows it starts at -10, so the colours meet at row
    // 15. Row 18 is therefore blue; had the picture been centred, they would meet at row 20 and it
    // would be red.
    void pictureIsPlacedByItsShape_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("expected"); // one probe per row, down the middle column
        // Wider than tall and short of the height: stretched over the whole bitmap, at scale 2 twice
        // the points.
        QTest::newRow("wide stretched") << QSize(100, 50) << QSizeF(100, 100) << qreal(2) << QSize(200, 200)
                                        << QList<int>{10, 190} << "rb";
        QTest::newRow("same size") << QSize(60, 60) << QSizeF(60, 60) << qreal(1) << QSize(60, 60)
                                   << QList<int>{5, 25, 35, 55} << "rrbb";
        // Square in a taller bitmap: at the bottom, clear above.
        QTest::newRow("square low") << QSize(50, 50) << QSizeF(100, 150) << qreal(1) << QSize(100, 150)
                                    << QList<int>{20, 70, 120, 145} << "trbb";
        // Square in a flatter bitmap: centred, both ends cut.
        QTest::newRow("square centred") << QSize(100, 100) << QSizeF(100, 40) << qreal(1) << QSize(100, 40)
                                        << QList<int>{5, 15, 25, 35} << "rrbb";
        // Wider than tall and over the height: bottom-aligned, the top cut.
        QTest::newRow("wide cut") << QSize(200, 100) << QSizeF(100, 40) << qreal(1) << QSize(100, 40)
                                  << QList<int>{5, 12, 18, 30, 38} << "rrbbb";
        // Taller than wide: centred.
        QTest::newRow("tall centred") << QSize(50, 100) << QSizeF(100, 100) << qreal(1) << QSize(100, 100)
                                      << QList<int>{10, 40, 60, 90} << "rrbb";
        // Taller than wide but short of the height: at the bottom, clear above.
        QTest::newRow("tall low") << QSize(40, 50) << QSizeF(40, 100) << qreal(1) << QSize(40, 100)
                                  << QList<int>{20, 55, 70, 80, 95} << "trrbb";
    }
    void pictureIsPlacedByItsShape()
    {
        QFETCH(QSize, picture);
        QFETCH(QSizeF, size);
        QFETCH(qreal, scale);
        QFETCH(QSize, bitmap);
        QFETCH(QList<int>, rows);
        QFETCH(QString, expected);
        // No corners are rounded here, so a clear pixel can only come from the placement. In "tall
        // low" the picture fills rows 50 to 99 of 100, which makes row 20 clear.
        const QImage out = UIImageRoundedCorner::roundImageForSize(twoTone(picture.width(), picture.height()),
                                                                   size, false, false, 0, scale);
        QCOMPARE(out.size(), bitmap);
        // The result carries the scale as its pixel ratio: 200 pixels at scale 2 are 100 points
        // again.
        QCOMPARE(out.deviceIndependentSize(), size);
        QString seen;
        for (int row : rows)
            seen += QLatin1Char(probe(out, QPoint(bitmap.width() / 2, row)));
        QCOMPARE(seen, expected);
    }

    void nothingToDrawGivesNoPicture_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("no width") << twoTone(10, 10) << QSizeF(0, 50);
        // A height of 0.4 is above zero but does not make a whole pixel, so it counts as no
        // height.
        QTest::newRow("no height") << twoTone(10, 10) << QSizeF(50, 0.4);
        QTest::newRow("empty picture") << QImage() << QSizeF(50, 50);
        QTest::newRow("picture without height") << QImage(10, 0, QImage::Format_ARGB32) << QSizeF(50, 50);
    }
    void nothingToDrawGivesNoPicture()
    {
        QFETCH(QImage, picture);
        QFETCH(QSizeF, size);
        QVERIFY(UIImageRoundedCorner::roundImageForSize(picture, size, true, true, 8, 1.0).isNull());
    }

    // The corner has a reach of 20 across and 10 down, centred on (20, 10). For (10, 1) the
    // ellipse sum is 0.25 + 0.81 = 1.06, just outside, and for (19, 2) it is 0.0025 + 0.64, well
    // inside.
    void outlineIsAQuarterEllipse()
    {
        QPainterPath path;
        UIImageRoundedCorner::addRoundedLeftCornersPath(path, QRectF(0, 0, 100, 50), 20, 10, true, false);
        QVERIFY(!path.contains(QPointF(1, 1)));
        // Inside the ellipse's reach across, but outside its short reach down.
        QVERIFY(!path.contains(QPointF(10, 1)));
        QVERIFY(path.contains(QPointF(19, 2)));
        QVERIFY(path.contains(QPointF(99.5, 0.5)));
        // The bottom flag is off, so the lower left corner belongs to the path.
        QVERIFY(path.contains(QPointF(0.5, 49.5)));

        QPainterPath plain;
        // One radius of 0 is enough for a plain rectangle, whatever the other radius and the flags
        // say.
        UIImageRoundedCorner::addRoundedLeftCornersPath(plain, QRectF(0, 0, 100, 50), 0, 10, true, true);
        QVERIFY(plain.contains(QPointF(0.5, 0.5)));
    }
};

QTEST_MAIN(tst_UIImageRoundedCorner)
#include "tst_UIImageRoundedCorner.moc"
