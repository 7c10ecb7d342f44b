/*
 * Tests how an action sheet numbers its buttons and how a tap is reported. The numbering test only
 * builds a sheet and reads it; the tap tests show one in a window, click a widget inside its
 * overlay and wait until the recording delegate has received the button index.
 */
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QtTest>

namespace {
class RecordingDelegate final : public QObject, public ActionSheetDelegate
{
public:
    // Indexes are kept in order of arrival, so comparing with a one-element list also proves that
    // the delegate was told just once.
    QList<int> dismissed;
    void actionSheetDidDismissWithButtonIndex(ActionSheet *, int index) override { dismissed.append(index); }
};
} // namespace

class tst_ActionSheet : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAreNumberedDestructiveOthersCancel_data()
    {
        QTest::addColumn<QString>("destructive");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("destructiveIndex");
        QTest::addColumn<int>("cancelIndex");
        // Without a destructive title the other buttons start at 0, which leaves Cancel at 2; -1
        // stands for the missing destructive button.
        QTest::newRow("browser") << QString() << "Cancel"
                                 << QStringList{"Open in Safari", "Open Homepage", "Cancel"} << -1 << 2;
        // The destructive button takes 0 and moves the others to 1 and 2, so Cancel ends up at 3.
        QTest::newRow("all three kinds")
            << "Delete"
            << "Cancel" << QStringList{"Delete", "Open in Safari", "Open Homepage", "Cancel"} << 0 << 3;
    }

    void buttonsAreNumberedDestructiveOthersCancel()
    {
        QFETCH(QString, destructive);
        QFETCH(QString, cancel);
        QFETCH(QStringList, buttons);
        QFETCH(int, destructiveIndex);
        QFETCH(int, cancelIndex);
        ActionSheet sheet(QString(), nullptr, cancel, destructive, {"Open in Safari", "Open Homepage"});
        QCOMPARE(sheet.buttonTitles(), buttons);
        QCOMPARE(sheet.destructiveButtonIndex(), destructiveIndex);
        QCOMPARE(sheet.cancelButtonIndex(), cancelIndex);
    }

    void tapOnAButtonReachesTheDelegate()
    {
        TestEnvironment env;
        Window window;
        window.show();
        RecordingDelegate delegate;
        // The sheet goes away by itself after the tap; the QPointer turns null then and makes that
        // observable.
        QPointer<ActionSheet> sheet =
            new ActionSheet(QString(), &delegate, "Cancel", QString(), {"Open in Safari"});
        sheet->showInView(&window);
        QCOMPARE(ActionSheet::visibleSheets(), QList<ActionSheet *>{sheet.data()});
        auto *button = sheet->overlay()->findChild<QAbstractButton *>("sheetButton0");
        // Waits, running the event loop, until the button's bottom right corner lies inside the
        // window, so that the click hits a sheet that has arrived.
        QTRY_VERIFY(window.rect().contains(button->mapTo(&window, button->rect().bottomRight())));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(ActionSheet::visibleSheets().isEmpty());
        QTRY_VERIFY(sheet.isNull());
        QCOMPARE(delegate.dismissed, QList<int>{0});
    }

    void tapOnTheDimmedScreenCancels()
    {
        TestEnvironment env;
        Window window;
        window.show();
        RecordingDelegate delegate;
        auto *sheet = new ActionSheet("Share", &delegate, "Cancel", QString(), {"Copy", "E-mail"});
        sheet->showInView(&window);
        // The click goes to the overlay itself, near the top. It counts as Cancel, whose index is
        // 2 after Copy (0) and E-mail (1).
        QTest::mouseClick(sheet->overlay(), Qt::LeftButton, {}, QPoint(160, 40));
        QTRY_COMPARE(delegate.dismissed, QList<int>{2});
    }
};

QTEST_MAIN(tst_ActionSheet)
#include "tst_ActionSheet.moc"
