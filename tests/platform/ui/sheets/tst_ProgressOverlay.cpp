/*
 * Checks how a ProgressOverlay covers its parent, stacks below alerts, swaps its spinner for a
 * custom view and hides after a delay. Each test builds its own parent and makes the overlay its
 * child on the heap, so the parent deletes it unless it has removed itself before.
 */
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ProgressOverlay.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class tst_ProgressOverlay : public QObject
{
    Q_OBJECT

private slots:
    void coversItsViewAndFollowsItsSize()
    {
        QWidget view;
        view.resize(320, 367);
        view.show();
        auto *overlay = new ProgressOverlay(&view);
        overlay->setLabelText("Loading");
        overlay->showAnimated(false);
        QVERIFY(overlay->isShowing());
        QCOMPARE(overlay->geometry(), view.rect());
        QVERIFY(overlay->findChild<ActivityIndicator *>()->isAnimating());
        view.resize(320, 416);
        // Compared without returning to the event loop, so the overlay has to follow within
        // resize() itself.
        QCOMPARE(overlay->geometry(), view.rect());
        QVERIFY(view.rect().contains(overlay->boxRect()));
    }

    void windowOverlayStaysBelowAlerts()
    {
        TestEnvironment env;
        Window window;
        auto *alert = new AlertView("Saved", QString(), nullptr, "OK");
        alert->show();
        auto *overlay = new ProgressOverlay(&window);
        overlay->showAnimated(false);
        const QObjectList stacking = window.children();
        // Later children are drawn above earlier ones. The overlay is made after the alert and
        // would end up last, on top, if it did not place itself lower.
        QVERIFY(stacking.indexOf(overlay) < stacking.indexOf(alert->overlay()));
        alert->dismissWithClickedButtonIndex(0, false);
    }

    void customViewReplacesTheSpinner()
    {
        QWidget view;
        view.resize(320, 480);
        auto *overlay = new ProgressOverlay(&view);
        auto *picture = new QWidget;
        picture->resize(37, 37);
        overlay->setCustomView(picture);
        overlay->setMode(ProgressOverlay::Mode::CustomView);
        overlay->showAnimated(false);
        // The picture was made without a parent; as a child of the overlay it is now deleted along
        // with it.
        QCOMPARE(picture->parentWidget(), overlay);
        QVERIFY(!overlay->findChild<ActivityIndicator *>()->isAnimating());
        QVERIFY(overlay->boxRect().contains(picture->geometry()));
    }

    void hidesAfterTheDelayAndRemovesItself()
    {
        QWidget view;
        view.resize(320, 480);
        QPointer<ProgressOverlay> overlay = new ProgressOverlay(&view);
        QSignalSpy hidden(overlay.data(), &ProgressOverlay::wasHidden);
        overlay->setRemoveFromSuperViewOnHide(true);
        overlay->showAnimated(true);
        overlay->hideAnimated(true, 0.05);
        // The delay is still running, so asking to hide must not hide at once.
        QVERIFY(overlay->isShowing());
        QTRY_COMPARE(hidden.size(), 1);
        // The QPointer turns null when the overlay is deleted, which may come after the signal.
        QTRY_VERIFY(overlay.isNull());
    }

    void showingAgainCancelsAPendingHide()
    {
        QWidget view;
        view.resize(320, 480);
        auto *overlay = new ProgressOverlay(&view);
        QSignalSpy hidden(overlay, &ProgressOverlay::wasHidden);
        overlay->showAnimated(false);
        overlay->hideAnimated(true, 0.05);
        overlay->showAnimated(false);
        bool later = false;
        // Waiting 200 ms outlasts the 0.05 s delay, so a hide that was not cancelled would have
        // emitted wasHidden by then.
        QTimer::singleShot(200, &view, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(overlay->isShowing());
        QCOMPARE(hidden.size(), 0);
    }
};

QTEST_MAIN(tst_ProgressOverlay)
#include "tst_ProgressOverlay.moc"
