/*
 * Tests the life of an alert from show to dismissal: button numbering, the order of delegate
 * calls, stacking of several alerts, layout of a very long message and plain display of its texts.
 * An alert is created on the heap, enters a static list when shown, and leaves it on a tap or a
 * dismiss call; the object itself is deleted a little later. Because that list is shared by all
 * tests in the process, each test gets rid of the alerts it shows.
 */
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WheelTurn.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace {
// All three callbacks write into one list, so a single comparison checks which calls came, with
// which index and in which order.
class RecordingDelegate final : public QObject, public AlertViewDelegate
{
public:
    QStringList calls;
    void alertViewClickedButtonAtIndex(AlertView *, int index) override
    {
        calls.append(QString("clicked %1").arg(index));
    }
    void alertViewWillDismissWithButtonIndex(AlertView *, int index) override
    {
        calls.append(QString("will %1").arg(index));
    }
    void alertViewDidDismissWithButtonIndex(AlertView *, int index) override
    {
        calls.append(QString("did %1").arg(index));
    }
};

// Looks the button up by object name among all descendants of the overlay and returns null if
// there is none. The number is the alert's button index, not the place on screen: a cancel button
// drawn last in a stack is still number 0.
QAbstractButton *buttonOf(AlertView *alert, int index)
{
    return alert->overlay()->findChild<QAbstractButton *>(QString("alertButton%1").arg(index));
}
} // namespace

class tst_AlertView : public QObject
{
    Q_OBJECT

private slots:
    void cancelButtonComesFirst_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("cancelIndex");
        QTest::newRow("cancel only") << "Dismiss" << QStringList() << QStringList{"Dismiss"} << 0;
        QTest::newRow("cancel and two")
            << "Cancel" << QStringList{"Rate", "Later"} << QStringList{"Cancel", "Rate", "Later"} << 0;
        // With no cancel title the other buttons start at 0 and the cancel index is -1.
        QTest::newRow("no cancel") << QString() << QStringList{"OK"} << QStringList{"OK"} << -1;
        QTest::newRow("no buttons") << QString() << QStringList() << QStringList() << -1;
    }

    void cancelButtonComesFirst()
    {
        QFETCH(QString, cancel);
        QFETCH(QStringList, others);
        QFETCH(QStringList, buttons);
        QFETCH(int, cancelIndex);
        TestEnvironment env;
        Window window;
        auto *alert = new AlertView("Title", "Message", nullptr, cancel, others);
        alert->show();
        QCOMPARE(AlertView::visibleAlerts(), QList<AlertView *>{alert});
        QCOMPARE(alert->buttonTitles(), buttons);
        QCOMPARE(alert->cancelButtonIndex(), cancelIndex);
        for (int i = 0; i < buttons.size(); ++i) {
            QAbstractButton *button = buttonOf(alert, i);
            QVERIFY(button);
            QCOMPARE(button->text(), buttons.at(i));
        }
        // Index 0 is passed for the row without buttons too. The dismissal is not animated, and
        // the list has to be empty as soon as the call returns.
        alert->dismissWithClickedButtonIndex(0, false);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    void tapReportsTheIndexAndTheAlertGoes()
    {
        TestEnvironment env;
        Window window;
        window.show();
        RecordingDelegate delegate;
        QPointer<AlertView> alert = new AlertView("Rate", "Like it?", &delegate, "No", {"Yes"});
        QSignalSpy clicked(alert.data(), &AlertView::clickedButtonAtIndex);
        alert->show();
        // The alert was never given a window; show() found this one and made it the overlay's
        // parent.
        QCOMPARE(alert->overlay()->parentWidget(), &window);
        QVERIFY(buttonOf(alert, 1));
        QTest::mouseClick(buttonOf(alert, 1), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), 1);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        // The alert has already left the list, but its deletion may need the event loop, which
        // QTRY_VERIFY keeps running.
        QTRY_VERIFY(alert.isNull());
        QCOMPARE(delegate.calls, (QStringList{"clicked 1", "will 1", "did 1"}));
    }

    void programmaticDismissReportsNoTap()
    {
        TestEnvironment env;
        Window window;
        RecordingDelegate delegate;
        QPointer<AlertView> alert = new AlertView("Busy", QString(), &delegate, QString());
        alert->show();
        // This alert has no button at all, yet the index comes back unchanged in the will and did
        // calls. Only a real press adds the clicked call before them.
        alert->dismissWithClickedButtonIndex(0, false);
        QTRY_VERIFY(alert.isNull());
        QCOMPARE(delegate.calls, (QStringList{"will 0", "did 0"}));
    }

    void aDestroyedDelegateHearsNothing()
    {
        TestEnvironment env;
        Window window;
        auto *delegate = new RecordingDelegate;
        auto *alert = new AlertView("Gone", QString(), delegate, "OK");
        alert->show();
        // The delegate dies while the alert is still up, so the press below has to work without
        // calling into the deleted object.
        delete delegate;
        QVERIFY(AlertView::topAlert()->pressButton(0));
        // A second press on a dismissed alert is refused. The pointer is used again before control
        // returns to the event loop, so the alert has to outlive its own dismissal until then.
        QVERIFY(!alert->pressButton(0));
    }

    void newerAlertCoversTheOlderUntilItGoes()
    {
        TestEnvironment env;
        Window window;
        window.show();
        auto *first = new AlertView("First", QString(), nullptr, "OK");
        auto *second = new AlertView("Second", QString(), nullptr, "OK");
        first->show();
        second->show();
        // The list runs from oldest to newest and still holds the covered alert, so being listed
        // does not mean that the overlay can be seen.
        QCOMPARE(AlertView::visibleAlerts(), (QList<AlertView *>{first, second}));
        QCOMPARE(AlertView::topAlert(), second);
        QVERIFY(!first->overlay()->isVisible());
        second->pressButton(0);
        QCOMPARE(AlertView::topAlert(), first);
        QVERIFY(first->overlay()->isVisible());
        first->pressButton(0);
    }

    // The sync tool's error alert after many failed downloads, or a long broadcast.
    void aLongAlertKeepsItsButtonsInTheWindow_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("others");
        // Index of the button to tap at the end, or -1 where the alert has none.
        QTest::addColumn<int>("tapped");
        QTest::newRow("cancel only") << "Dismiss" << QStringList() << 0;
        QTest::newRow("side by side") << "Dismiss" << QStringList{"Okay"} << 1;
        QTest::newRow("stacked, cancel last") << "Cancel" << QStringList{"Rate", "Later"} << 0;
        QTest::newRow("no button") << QString() << QStringList() << -1;
    }

    void aLongAlertKeepsItsButtonsInTheWindow()
    {
        QFETCH(QString, cancel);
        QFETCH(QStringList, others);
        QFETCH(int, tapped);
        TestEnvironment env;
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString message;
        // A line has 36 characters plus the digits of its number. Ten lines of 37 and 69 lines of
        // 38 make 2992, so the loop stops after number 78 and the last line added below is the
        // eightieth.
        for (int i = 0; message.size() < 2990; ++i)
            message += QString("Failed: http://127.0.0.1/items/%1.dat\n").arg(i);
        message += "Last line";
        RecordingDelegate delegate;
        QPointer<AlertView> alert = new AlertView("Some sync errors occured (see sync_error.txt).", message,
                                                  &delegate, cancel, others);
        alert->show();
        // Faded in: drawn at full strength.
        QTRY_VERIFY(!alert->overlay()->graphicsEffect());

        const int buttons = alert->numberOfButtons();
        // Equal counts rule out extra buttons in the overlay, such as one left over from another
        // layout.
        QCOMPARE(alert->overlay()->findChildren<QAbstractButton *>().size(), buttons);
        for (int i = 0; i < buttons; ++i) {
            QAbstractButton *button = buttonOf(alert, i);
            QVERIFY(button);
            const QRect frame(button->mapTo(&window, QPoint(0, 0)), button->size());
            QVERIFY2(window.rect().contains(frame), qPrintable(button->text()));
            // childAt returns the topmost widget at that point, so this fails if the text or
            // another button covers this one.
            QCOMPARE(window.childAt(frame.center()), button);
        }

        // The whole message is there, and the wheel brings its last line into view.
        QLabel *text = nullptr;
        // Only a label holding the exact text matches, so a shortened message would leave the
        // pointer null.
        for (QLabel *label : alert->overlay()->findChildren<QLabel *>())
            if (label->text() == message)
                text = label;
        QVERIFY(text);
        auto *scroll = alert->overlay()->findChild<ScrollView *>();
        QVERIFY(scroll);
        const QRect shown(scroll->mapTo(&window, QPoint(0, 0)), scroll->size());
        QVERIFY(window.rect().contains(shown));
        const int lineHeight = text->fontMetrics().lineSpacing();
        // The bottom strip of the label, one line high, in window coordinates. It is worked out
        // anew on each call because scrolling moves the label.
        const auto lastLine = [&] {
            return QRect(text->mapTo(&window, QPoint(0, text->height() - lineHeight)),
                         QSize(text->width(), lineHeight));
        };
        // The last line must start out of view; otherwise the loop below would end at once and
        // prove nothing about scrolling.
        QVERIFY(!shown.contains(lastLine()));
        // Each turn is one wheel notch downwards. The limit of 200 ends the test with a failure
        // instead of an endless loop if the text does not move.
        for (int turns = 0; turns < 200 && !shown.contains(lastLine()); ++turns)
            WheelTurn::at(window, shown.center(), QPoint(0, -120));
        QVERIFY(shown.contains(lastLine()));
        // One picture is enough, so only this row saves it.
        if (QTest::currentDataTag() == QString("side by side")) {
            const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
            QDir().mkpath(folder);
            QVERIFY(window.grab().save(folder + "/long_alert.png"));
        }

        if (tapped < 0) {
            alert->dismissWithClickedButtonIndex(0, false);
        } else {
            QAbstractButton *button = buttonOf(alert, tapped);
            QVERIFY(button);
            // Clicks whatever widget lies at the button's centre instead of the button directly,
            // so the tap takes the path a real one would.
            QTest::mouseClick(window.childAt(button->mapTo(&window, button->rect().center())),
                              Qt::LeftButton);
            // value(0) gives an empty string when no call came, so the comparison fails cleanly
            // where at(0) would be out of range.
            QCOMPARE(delegate.calls.value(0), QString("clicked %1").arg(tapped));
        }
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QTRY_VERIFY(alert.isNull());
    }

    void textsAreNeverMarkup()
    {
        TestEnvironment env;
        Window window;
        auto *alert = new AlertView("<b>News</b>", "<img src='x'>", nullptr, "OK");
        alert->show();
        const QList<QLabel *> labels = alert->overlay()->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        // QLabel's default, AutoText, would render strings like these as rich text; PlainText
        // shows the tags as typed.
        for (QLabel *label : labels)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(labels.at(1)->text(), QString("<img src='x'>"));
        alert->dismissWithClickedButtonIndex(0, false);
    }
};

QTEST_MAIN(tst_AlertView)
#include "tst_AlertView.moc"
