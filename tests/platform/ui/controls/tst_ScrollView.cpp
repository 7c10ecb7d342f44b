#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Switch.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ScrollView : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void userScrollingStaysInTheContent()
    {
        ScrollView scroll;
        scroll.resize(320, 200);
        scroll.setContentSize(QSize(0, 500));
        scroll.setContentInset(QMargins(0, 10, 0, 20));
        auto *label = new Label("Deep");
        label->setGeometry(0, 400, 100, 20);
        scroll.addSubview(label);
        QCOMPARE(label->geometry(), QRect(0, 400, 100, 20));
        QCOMPARE(scroll.minimumOffsetY(), -10);
        QCOMPARE(scroll.maximumOffsetY(), 320);

        QSignalSpy scrolled(&scroll, &ScrollView::didScroll);
        QWheelEvent down(QPointF(10, 10), scroll.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -3000),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&scroll, &down);
        QCOMPARE(scroll.contentOffset(), QPoint(0, 320));
        QCOMPARE(label->mapTo(&scroll, QPoint(0, 0)), QPoint(0, 80));
        QCOMPARE(scrolled.size(), 1);

        // Code may go anywhere.
        scroll.setContentOffset(QPoint(0, 1000));
        QCOMPARE(scroll.contentOffset(), QPoint(0, 1000));
        scroll.setContentOffset(QPoint(0, 40), true);
        QTRY_COMPARE(scroll.contentOffset(), QPoint(0, 40));

        scroll.setScrollEnabled(false);
        QApplication::sendEvent(&scroll, &down);
        QCOMPARE(scroll.contentOffset(), QPoint(0, 40));
    }

    void dragScrollsAndTapReports()
    {
        ScrollView scroll;
        scroll.resize(320, 200);
        scroll.setContentSize(QSize(0, 600));
        auto *label = new Label("Caption");
        label->setGeometry(10, 10, 100, 20);
        auto *button = new Button(Button::Type::RoundedRect);
        button->setGeometry(10, 50, 100, 30);
        auto *toggle = new Switch;
        toggle->move(10, 100);
        scroll.addSubview(label);
        scroll.addSubview(button);
        scroll.addSubview(toggle);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        QSignalSpy taps(&scroll, &ScrollView::tapped);

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.at(0).at(0).value<QWidget *>(), label);
        // Controls keep their touches.
        QTest::mouseClick(button, Qt::LeftButton);
        QSignalSpy flips(toggle, &Switch::valueChanged);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(taps.size(), 1);
        QCOMPARE(flips.size(), 1);
        QVERIFY(toggle->isOn());
        toggle->setOn(false);
        QCOMPARE(flips.size(), 1);

        QTest::mousePress(&scroll, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseMove(&scroll, QPoint(200, 100));
        QTest::mouseMove(&scroll, QPoint(200, 50));
        QTest::mouseRelease(&scroll, Qt::LeftButton, {}, QPoint(200, 50));
        QCOMPARE(scroll.contentOffset(), QPoint(0, 100));
        QCOMPARE(taps.size(), 1);
    }
};

QTEST_MAIN(tst_ScrollView)
#include "tst_ScrollView.moc"
