/*
 * Checks where a 320 pixel wide toolbar puts its buttons and whether a disabled item still emits
 * its signal. Both tests hand heap-allocated items to the toolbar and then ask it for the widget
 * behind an item, so positions and clicks are measured on the real buttons.
 */
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/Toolbar.h"

#include <QtTest>

class tst_Toolbar : public QObject
{
    Q_OBJECT

private slots:
    void flexibleSpacesSpreadTheButtons()
    {
        Toolbar toolbar;
        toolbar.resize(320, 44);
        auto *back = new BarButtonItem(BarButtonItem::SystemItem::Rewind);
        auto *next = new BarButtonItem(BarButtonItem::SystemItem::FastForward);
        auto *actions = new BarButtonItem(BarButtonItem::SystemItem::Action);
        auto flexible = [] { return new BarButtonItem(BarButtonItem::SystemItem::FlexibleSpace); };
        toolbar.setItems({back, flexible(), next, flexible(), actions});
        QCOMPARE(toolbar.items().size(), 5);
        QCOMPARE(back->parent(), &toolbar);
        const QRect left = toolbar.buttonForItem(back)->geometry();
        const QRect middle = toolbar.buttonForItem(next)->geometry();
        const QRect right = toolbar.buttonForItem(actions)->geometry();
        QCOMPARE(left.left(), 6);
        // QRect::right() is left + width - 1, so a margin of 6 in a width of 320 ends the button
        // at column 313.
        QCOMPARE(right.right(), 320 - 6 - 1);
        QVERIFY(qAbs(middle.center().x() - 160) <= 2);
    }

    void disabledItemsIgnoreTaps()
    {
        Toolbar toolbar;
        toolbar.resize(320, 44);
        auto *back = new BarButtonItem(BarButtonItem::SystemItem::Rewind);
        QSignalSpy triggered(back, &BarButtonItem::triggered);
        toolbar.setItems({back});
        toolbar.show();
        back->setEnabled(false);
        QTest::mouseClick(toolbar.buttonForItem(back), Qt::LeftButton);
        // One spy counts both clicks: 0 while disabled, then 1 in total, so the first tap was
        // dropped, not postponed.
        QCOMPARE(triggered.size(), 0);
        back->setEnabled(true);
        QTest::mouseClick(toolbar.buttonForItem(back), Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
    }
};

QTEST_MAIN(tst_Toolbar)
#include "tst_Toolbar.moc"
