/*
 * Checks the sheet that offers a link for sharing: the mail address it builds, what its copy,
 * mail, browser and cancel buttons do, and the alert shown when the desktop cannot open something.
 * A ShareSheet deletes itself after a button press, which the tests await through a QPointer
 * before they look at the results. The Application object is shared by the tests, so its failure
 * switch is put back in cleanup() and its record of opened URLs is emptied before use.
 */
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ShareSheet.h"
#include "tests/support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>
#include <QtTest>

class tst_ShareSheet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // An alert left open would spoil the count of exactly one in the next row of the failure
        // test.
        qDeleteAll(AlertView::visibleAlerts());
        Application::sharedApplication().setDesktopFailsToOpen(false);
    }

    void mailCarriesTitleAndLink_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "Lorebook"
                               << "http://apps.store.example/app/lorebook";
        // Put in unescaped, these characters would break the address: & starts a new query item, #
        // starts a fragment and % starts an escape.
        QTest::newRow("delimiters in both") << "Craft & build? 100% #free"
                                            << "http://apps.store.example/app?id=4&ref=news#top";
    }
    void mailCarriesTitleAndLink()
    {
        QFETCH(QString, title);
        QFETCH(QString, link);
        const QUrl mail = ShareSheet::mailURL(QUrl(link), title);
        QVERIFY(mail.isValid());
        QCOMPARE(mail.scheme(), QString("mailto"));
        // The path of a mailto address holds the recipient; it stays empty, and the mail program
        // leaves that to the user.
        QVERIFY(mail.path().isEmpty());
        QVERIFY(!mail.hasFragment());
        const QUrlQuery query(mail);
        // An unescaped & in "Craft & build" would cut the subject there and make a third item.
        QCOMPARE(query.queryItems().size(), 2);
        // The default decoding of QUrlQuery may keep some characters escaped; FullyDecoded gives
        // the plain text to compare with.
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), title);
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), title + '\n' + link);
    }

    void buttonsActOnTheLink_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("opened");
        const QString link = "http://apps.store.example/app/lorebook";
        QTest::newRow("copy") << int(ShareSheet::CopyLink) << true << "";
        // The expected address comes from mailURL(), whose content the mail test checks. It is
        // fully encoded because the opened URLs are turned into text in the same way below.
        QTest::newRow("mail") << int(ShareSheet::MailLink) << false
                              << ShareSheet::mailURL(QUrl(link), "Lorebook").toString(QUrl::FullyEncoded);
        QTest::newRow("browser") << int(ShareSheet::OpenInBrowser) << false << link;
        QTest::newRow("cancel") << int(ShareSheet::Cancel) << false << "";
    }
    void buttonsActOnTheLink()
    {
        QFETCH(int, button);
        QFETCH(bool, copied);
        QFETCH(QString, opened);
        TestEnvironment env;
        Window window;
        window.makeKeyAndVisible();
        Application &application = Application::sharedApplication();
        application.setRecordsOpenedURLs(true);
        // The record lives in the shared Application and would still hold what an earlier row
        // opened.
        application.clearOpenedURLs();
        // The display's clipboard is shared with other programs: only what this one owns counts.
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Gives up what an earlier row copied, so that ownsClipboard() is true below only if this
        // row's button did the copying.
        clipboard->clear();

        QPointer<ShareSheet> share =
            new ShareSheet(QUrl("http://apps.store.example/app/lorebook"), "Lorebook");
        QSignalSpy finished(share.data(), &ShareSheet::finished);
        share->showInView(&window);
        QVERIFY(share->actionSheet());
        QCOMPARE(share->actionSheet()->title(), QString("Lorebook"));
        // The enum values double as button indexes: pressButton() is given one as a plain number,
        // so this order and the enum must change together.
        QCOMPARE(share->actionSheet()->buttonTitles(),
                 QStringList({"Copy Link", "Mail Link", "Open in Browser", "Microblog", "Cancel"}));
        QCOMPARE(share->actionSheet()->cancelButtonIndex(), int(ShareSheet::Cancel));

        QVERIFY(share->actionSheet()->pressButton(button));
        // The sheet may go in a later turn of the event loop. The spy keeps what it recorded after
        // its sender is gone, so it can still be read.
        QTRY_VERIFY(share.isNull());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(clipboard->ownsClipboard(), copied);
        if (copied)
            QCOMPARE(clipboard->text(), QString("http://apps.store.example/app/lorebook"));
        QStringList openedTexts;
        for (const QUrl &url : application.openedURLs())
            openedTexts.append(url.toString(QUrl::FullyEncoded));
        QCOMPARE(openedTexts, opened.isEmpty() ? QStringList() : QStringList{opened});
        QVERIFY(ActionSheet::visibleSheets().isEmpty());
    }

    void aLinkTheDesktopCannotOpenIsToldInAnAlert_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("mail") << int(ShareSheet::MailLink) << "Cannot Open E-Mail";
        QTest::newRow("browser") << int(ShareSheet::OpenInBrowser) << "Cannot Open Web Page";
    }
    void aLinkTheDesktopCannotOpenIsToldInAnAlert()
    {
        QFETCH(int, button);
        QFETCH(QString, title);
        TestEnvironment env;
        Window window;
        window.makeKeyAndVisible();
        // Both rows press a button that hands an address to the desktop, which now refuses it.
        Application::sharedApplication().setDesktopFailsToOpen(true);
        QPointer<ShareSheet> share =
            new ShareSheet(QUrl("http://apps.store.example/app/lorebook"), "Lorebook");
        share->showInView(&window);
        QVERIFY(share->actionSheet()->pressButton(button));
        QTRY_VERIFY(share.isNull());
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), title);
        // The alert outlives the ShareSheet that raised it, so it must hang on the window the
        // sheet was shown in.
        QCOMPARE(AlertView::topAlert()->overlay()->parentWidget(), &window);
    }
};

QTEST_MAIN(tst_ShareSheet)
#include "tst_ShareSheet.moc"
