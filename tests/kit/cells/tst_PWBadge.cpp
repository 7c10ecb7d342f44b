/*
 * Checks how a badge sizes, shows and hides itself as its value changes, and how a layered icon
 * stacks its pictures. The tests build their own widgets, so none depends on what another left
 * behind. Alpha and width are read directly where a change must be immediate, and polled with
 * QTRY_COMPARE where a fade needs the event loop to run.
 */
#include "kit/cells/PWBadge.h"
#include "kit/cells/PWDynamicIcon.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class tst_PWBadge : public QObject
{
    Q_OBJECT

private:
    // Built with the test object, after QTEST_MAIN has made the application, and kept until the
    // last test is done.
    TestEnvironment m_env;

private slots:
    void startsInvisibleWithItsRedPicture()
    {
        PWBadge badge;
        QCOMPARE(badge.alpha(), 0.0);
        QCOMPARE(badge.view()->size(), QSize(29, 31));
        QVERIFY(!badge.badgeButton()->backgroundImageForState(Button::Normal).isNull());
        QCOMPARE(badge.badgeButton()->backgroundImageForState(Button::Normal).leftCapWidth(), 14);
        // With this attribute Qt delivers clicks to what lies under the button, so a badge does
        // not swallow them.
        QVERIFY(badge.badgeButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!badge.activityIndicator()->isAnimating());
    }

    // One character gives 29 and each further one adds 8, so three give 29 + 2 * 8 = 45. "123" and
    // "NEW" agree, so the glyphs themselves do not matter.
    void widthFollowsTheValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::newRow("one") << "7" << 29;
        QTest::newRow("two") << "12" << 37;
        QTest::newRow("three") << "123" << 45;
        QTest::newRow("new") << "NEW" << 45;
    }
    void widthFollowsTheValue()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        PWBadge badge;
        // The frame's origin stays; its size gives way to the value's.
        badge.setFrame(QRect(35, 4, 10, 10));
        badge.setValue(value);
        QCOMPARE(badge.view()->geometry(), QRect(35, 4, width, 31));
        QCOMPARE(badge.badgeButton()->width(), width);
        QCOMPARE(badge.valueLabel()->width(), width);
        QCOMPARE(badge.alpha(), 1.0);
        QVERIFY(badge.valueLabel()->isVisibleTo(badge.view()));
        QCOMPARE(badge.originalPoint(), QPointF(35, 4));
    }

    void emptyAndZeroFadeOutKeepingTheSize_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
    }
    void emptyAndZeroFadeOutKeepingTheSize()
    {
        QFETCH(QString, value);
        PWBadge badge;
        badge.setValue("12");
        QCOMPARE(badge.alpha(), 1.0);
        badge.setValue(value);
        // A fade, not a jump.
        QVERIFY(badge.alpha() > 0);
        QTRY_COMPARE(badge.alpha(), 0.0);
        QCOMPARE(badge.view()->width(), 37);
    }

    void pShowsTheSpinnerInsteadOfText()
    {
        PWBadge badge;
        badge.setValue("P");
        QTRY_COMPARE(badge.alpha(), 1.0);
        QCOMPARE(badge.view()->width(), 29);
        QVERIFY(badge.activityIndicator()->isAnimating());
        QVERIFY(!badge.valueLabel()->isVisibleTo(badge.view()));

        // Reusing the same badge proves that a plain value undoes the spinner state.
        badge.setValue("3");
        QVERIFY(!badge.activityIndicator()->isAnimating());
        QVERIFY(badge.valueLabel()->isVisibleTo(badge.view()));
    }

    void animatedChangeResizesOnlyAfterTheFadeOut()
    {
        PWBadge badge;
        badge.setValue("1");
        badge.setValue("123", true);
        QCOMPARE(badge.view()->width(), 29);
        // The width is polled first, because alpha may still read 1.0 before the fade has begun,
        // while 45 can come only from the new value.
        QTRY_COMPARE(badge.view()->width(), 45);
        QTRY_COMPARE(badge.alpha(), 1.0);
    }

    void layeredIconStacksFourLayers()
    {
        PWDynamicIcon icon;
        const QList<QWidget *> expected{icon.colourView(), icon.textureImageView(), icon.iconImageView(),
                                        icon.frameImageView()};
        // Qt keeps child widgets in stacking order, lowest first, so this list also tells which
        // layer covers which.
        QList<QWidget *> order;
        for (QObject *child : icon.view()->children())
            if (auto *widget = qobject_cast<QWidget *>(child))
                order.append(widget);
        QCOMPARE(order, expected);
        // The colour is inset by one pixel on every side: 1 + 35 + 1 = 37 and 1 + 34 + 1 = 36.
        QCOMPARE(icon.colourView()->geometry(), QRect(1, 1, 35, 34));
        for (ImageView *layer : {icon.textureImageView(), icon.iconImageView(), icon.frameImageView()}) {
            QCOMPARE(layer->geometry(), QRect(0, 0, 37, 36));
            QVERIFY(!layer->image().isNull());
        }
    }
};

QTEST_MAIN(tst_PWBadge)
#include "tst_PWBadge.moc"
