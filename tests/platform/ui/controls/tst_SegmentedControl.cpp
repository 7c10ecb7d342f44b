#include "platform/ui/controls/SegmentedControl.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

class tst_SegmentedControl : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void tapsSelectAndReport()
    {
        SegmentedControl control({"Crafting", "Potions", "Favorites"});
        control.setSegmentedControlStyle(SegmentedControl::Style::Bar);
        for (int i = 0; i < 3; ++i)
            control.setWidth(85, i);
        control.sizeToFit();
        QCOMPARE(control.size(), QSize(255, 30));
        control.setSelectedSegmentIndex(0);
        QSignalSpy changes(&control, &SegmentedControl::valueChanged);
        // Setting the selection in code reports nothing.
        QCOMPARE(changes.size(), 0);

        QCOMPARE(control.rectForSegmentAtIndex(2), QRectF(170, 0, 85, 30));
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(200, 15));
        QCOMPARE(control.selectedSegmentIndex(), 2);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 2);

        // The selected segment again, or outside any segment: nothing.
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(200, 15));
        QCOMPARE(changes.size(), 1);
        control.setEnabled(false, 1);
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(100, 15));
        QCOMPARE(control.selectedSegmentIndex(), 2);
        QCOMPARE(changes.size(), 1);
    }

    void flexibleSegmentsShareTheWidth()
    {
        SegmentedControl control({"A", "B", "C"});
        control.resize(300, 44);
        control.setWidth(100, 0);
        QCOMPARE(control.rectForSegmentAtIndex(1), QRectF(100, 0, 100, 44));
        QCOMPARE(control.segmentAtPoint(QPointF(299, 10)), 2);
        QCOMPARE(control.segmentAtPoint(QPointF(10, 50)), SegmentedControl::NoSegment);
        control.setSelectedSegmentIndex(7);
        QCOMPARE(control.selectedSegmentIndex(), SegmentedControl::NoSegment);
    }
};

QTEST_MAIN(tst_SegmentedControl)
#include "tst_SegmentedControl.moc"
