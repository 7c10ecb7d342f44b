#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/SearchBar.h"
#include "platform/ui/kernel/Window.h"
#include "tests/support/DrawnText.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

class tst_SearchBar : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

    // The line edit's own clear button, made by enabling it.
    static QToolButton *clearButton(const SearchBar &bar)
    {
        return bar.findChild<QLineEdit *>()->findChild<QToolButton *>();
    }

private slots:
    // The clear button is made when the field first gets text, by editing or by setText, and clears it.
    void clearButtonOnceTheFieldHoldsText()
    {
        Window window;
        auto *bar = new SearchBar;
        window.addSubview(bar);
        window.makeKeyAndVisible();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit *field = bar->findChild<QLineEdit *>();

        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(clearButton(*bar));
        QTest::keyClicks(field, "stone");
        QCOMPARE(bar->text(), QStringLiteral("stone"));
        clearButton(*bar)->click();
        QCOMPARE(bar->text(), QString());

        SearchBar unfocused;
        unfocused.setText(QStringLiteral("rail"));
        QVERIFY(clearButton(unfocused));
        QSignalSpy changes(&unfocused, &SearchBar::textDidChange);
        clearButton(unfocused)->click();
        QCOMPARE(unfocused.text(), QString());
        QCOMPARE(changes.count(), 1);
    }

    // The cancel button is as wide as its title needs, and the field gives it the room.
    void cancelButtonShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("English") << "Cancel" << QString();
        QTest::newRow("German") << "Abbrechen"
                                << "search_bar_german_cancel.png";
    }

    void cancelButtonShowsItsWholeTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, screenshot);
        Window window;
        auto *bar = new SearchBar;
        bar->setPlaceholder(QStringLiteral("Suche"));
        window.addSubview(bar);
        bar->setCancelButtonTitle(title);
        bar->setShowsCancelButton(true);
        window.makeKeyAndVisible();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(DrawnText::of(bar->cancelButton()).last(), title);
        QVERIFY(bar->findChild<QLineEdit *>()->geometry().right() < bar->cancelButton()->geometry().left());
        if (!screenshot.isEmpty()) {
            QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
            QVERIFY(bar->grab().save(TestEnvironment::buildDirectory() + "/screenshots/" + screenshot));
        }
    }
};

QTEST_MAIN(tst_SearchBar)
#include "tst_SearchBar.moc"
