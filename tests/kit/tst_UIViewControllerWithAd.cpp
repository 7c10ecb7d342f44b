/*
 * Checks how a screen with an ad banner lays out its table views: a table placed directly in the
 * screen's view is stretched over the whole of it, while other children and tables nested deeper
 * keep their frames. ContentScreen creates one widget of each sort, and the tests then toggle the
 * banner or resize the view and compare geometries. They call view() first, because the widget
 * pointers are null until viewDidLoad has run.
 */
#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableView.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

namespace {
class ContentScreen final : public UIViewControllerWithAd
{
public:
    TableView *table = nullptr;
    TableView *nested = nullptr;
    QWidget *header = nullptr;

protected:
    void viewDidLoad() override
    {
        view()->resize(320, 367);
        table = new TableView(view());
        table->setGeometry(0, 44, 320, 200);
        header = new QWidget(view());
        header->setGeometry(0, 0, 320, 44);
        auto *box = new QWidget(view());
        box->setGeometry(10, 250, 100, 100);
        nested = new TableView(box);
        nested->setGeometry(0, 0, 50, 50);
        // Runs last, so that the base class already finds the tables when it handles the load.
        UIViewControllerWithAd::viewDidLoad();
    }
};
} // namespace

class tst_UIViewControllerWithAd : public QObject
{
    Q_OBJECT

private slots:
    void directTablesFillTheScreen()
    {
        TestEnvironment env;
        ContentScreen screen;
        screen.view();
        screen.toggleBannerAnimated(true);
        QCOMPARE(screen.table->geometry(), QRect(0, 0, 320, 367));
        QCOMPARE(screen.header->geometry(), QRect(0, 0, 320, 44));
        QCOMPARE(screen.nested->geometry(), QRect(0, 0, 50, 50));

        // A new size of the shown screen reaches the table too.
        screen.view()->show();
        screen.view()->resize(320, 416);
        QCOMPARE(screen.table->geometry(), QRect(0, 0, 320, 416));
    }

    void disabledResizeLeavesEveryFrame()
    {
        TestEnvironment env;
        ContentScreen screen;
        screen.view();
        screen.view()->show();
        // Differs from a filled frame, so a layout made in spite of the disabled flag would show.
        screen.table->setGeometry(0, 44, 320, 100);
        screen.setDisableResize(true);
        screen.toggleBannerAnimated(false);
        screen.view()->resize(320, 300);
        QCOMPARE(screen.table->geometry(), QRect(0, 44, 320, 100));
        screen.setDisableResize(false);
        screen.toggleBannerAnimated(false);
        // The toggle lays the table out at 320 by 300, the size the view was given while resizing
        // was disabled.
        QCOMPARE(screen.table->geometry(), QRect(0, 0, 320, 300));
    }
};

QTEST_MAIN(tst_UIViewControllerWithAd)
#include "tst_UIViewControllerWithAd.moc"
