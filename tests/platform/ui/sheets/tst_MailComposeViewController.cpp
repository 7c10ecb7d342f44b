/*
 * Tests the mail composer: whether the desktop has a program for mailto links, how subject and
 * body become one such address, and what the delegate hears after sending, failing or cancelling.
 * The desktop lookup runs against temporary XDG folders. The sending tests switch the shared
 * application into a mode that records addresses or pretends that opening fails, and switch it
 * back afterwards because that object outlives each test.
 */
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/MailComposeViewController.h"
#include "tests/support/TestEnvironment.h"

#include <QUrlQuery>
#include <QtTest>

namespace {
// The list of results shows how often the delegate was called as well as with what; the text is
// that of the latest call.
struct Finish final : QObject, MailComposeViewControllerDelegate
{
    QList<MailComposeResult> results;
    QString error;
    void mailComposeControllerDidFinishWithResult(MailComposeViewController *, MailComposeResult result,
                                                  const QString &text) override
    {
        results << result;
        error = text;
    }
};

// Points the XDG folders at an empty tree for one test.
struct DesktopFolders
{
    QTemporaryDir root;
    // Both the user's and the system-wide folders are redirected, so programs installed on the
    // machine running the tests cannot change the answer.
    DesktopFolders()
    {
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", (root.path() + "/etc").toUtf8());
        qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
        qputenv("XDG_DATA_DIRS", (root.path() + "/share").toUtf8());
    }
    // The variables are removed, not set back to earlier values, so later code sees the XDG
    // defaults.
    ~DesktopFolders()
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qunsetenv(name);
    }
};
} // namespace

class tst_MailComposeViewController : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void canSendMail_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("canSend");

        // An empty file name means that no file is written, leaving the folders bare.
        QTest::newRow("nothing") << "" << QByteArray() << false;
        QTest::newRow("user default")
            << "config/mimeapps.list"
            << QByteArray("[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n") << true;
        // The key and value equal those of the row above; only the section differs, and an
        // association listed as removed must not count.
        QTest::newRow("removed only")
            << "config/mimeapps.list"
            << QByteArray("[Removed Associations]\nx-scheme-handler/mailto=mail.desktop\n") << false;
        QTest::newRow("empty association")
            << "config/mimeapps.list" << QByteArray("[Default Applications]\nx-scheme-handler/mailto=\n")
            << false;
        // This file sits in the system-wide data folder, and its value is a list that ends in a
        // semicolon.
        QTest::newRow("system cache")
            << "share/applications/mimeinfo.cache"
            << QByteArray("[MIME Cache]\nx-scheme-handler/mailto=mail.desktop;\n") << true;
        // No association file exists here, so the answer has to come from the program's own
        // MimeType list, where mailto is the second entry.
        QTest::newRow("installed program")
            << "data/applications/mail.desktop"
            << QByteArray("[Desktop Entry]\nName=Mail\nMimeType=message/rfc822;x-scheme-handler/mailto;\n")
            << true;
        QTest::newRow("program for other things")
            << "data/applications/viewer.desktop" << QByteArray("[Desktop Entry]\nMimeType=image/png;\n")
            << false;
    }

    void canSendMail()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(bool, canSend);
        // Has to exist before the query, as its constructor sets the variables that the lookup
        // depends on.
        DesktopFolders folders;
        if (!file.isEmpty())
            QVERIFY(TestEnvironment::writeFile(folders.root.path() + "/" + file, contents));
        QCOMPARE(MailComposeViewController::canSendMail(), canSend);
    }

    // Typed text with the characters that would start a new field, header or recipient stays inside
    // the body.
    void sendHandsOverOneEncodedAddress()
    {
        Application::sharedApplication().setRecordsOpenedURLs(true);
        Application::sharedApplication().clearOpenedURLs();
        MailComposeViewController composer;
        Finish finish;
        composer.setMailComposeDelegate(&finish);
        composer.setSubject("Servers & more");
        // In an address & starts a field, ? the query and # the fragment, while %20 and + could be
        // turned into spaces. All of them must come back exactly as typed.
        const QString typed = "a&cc=x@y.z?to=q#frag%20 +";
        // The body is HTML, so the typed text is escaped first; its & would otherwise be read as
        // the start of an entity.
        composer.setMessageBody("<p>Name: " + typed.toHtmlEscaped() + "</p><p>Port: 1</p>", true);
        // The tags are gone, the entities are decoded and the two paragraphs are joined by one
        // line feed.
        QCOMPARE(composer.plainTextBody(), "Name: " + typed + "\nPort: 1");

        composer.send();
        QCOMPARE(finish.results, QList<MailComposeResult>{MailComposeResult::Sent});
        const QList<QUrl> opened = Application::sharedApplication().openedURLs();
        QCOMPARE(opened.size(), 1);
        const QUrl url = opened.at(0);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // No recipient was set, so nothing stands between the scheme and the query.
        QCOMPARE(url.path(), QString());
        const QUrlQuery query(url);
        // Exactly two fields prove that the typed &cc= did not open a third. The line feed of the
        // plain body has become CR LF, the line break that mailto bodies use.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"subject", "Servers & more"},
                                                 {"body", "Name: " + typed + "\r\nPort: 1"}}));
        QVERIFY(!url.toEncoded().contains(' '));
        Application::sharedApplication().setRecordsOpenedURLs(false);
    }

    // A delegate with a text of its own for a failed send turns the platform's alert off.
    void aMailTheDesktopDoesNotTakeFails_data()
    {
        QTest::addColumn<bool>("alerts");
        QTest::newRow("the platform tells") << true;
        QTest::newRow("the delegate tells") << false;
    }
    void aMailTheDesktopDoesNotTakeFails()
    {
        QFETCH(bool, alerts);
        Window window;
        window.makeKeyAndVisible();
        // The switch sits on the shared application and is turned off right after send(), before a
        // failing comparison could leave the function early.
        Application::sharedApplication().setDesktopFailsToOpen(true);
        MailComposeViewController composer;
        Finish finish;
        composer.setMailComposeDelegate(&finish);
        composer.setMessageBody("Hello", false);
        // Alerting is on by default; the row's value is set only after this check.
        QVERIFY(composer.alertsSendFailure());
        composer.setAlertsSendFailure(alerts);
        composer.send();
        Application::sharedApplication().setDesktopFailsToOpen(false);
        // The delegate gets the failure and a text in both rows; only the alert depends on the
        // setting.
        QCOMPARE(finish.results, QList<MailComposeResult>{MailComposeResult::Failed});
        QVERIFY(!finish.error.isEmpty());
        QStringList shown;
        for (AlertView *alert : AlertView::visibleAlerts())
            shown << alert->title();
        QCOMPARE(shown, alerts ? QStringList{"Cannot Open E-Mail"} : QStringList{});
        // Nobody taps these alerts, so they are deleted here; one left in the static list would be
        // counted in the next row.
        qDeleteAll(AlertView::visibleAlerts());
    }

    void cancelAndShow()
    {
        Window window;
        auto *presenter = new ViewController;
        window.addSubview(presenter->view());
        window.makeKeyAndVisible();
        auto *composer = new MailComposeViewController;
        Finish finish;
        composer->setMailComposeDelegate(&finish);
        composer->setMessageBody("<p><b>There was an error</b></p><p>Name: Stone &amp; Sky</p>", true);
        // Presented without animation, so the title and body can be read straight away.
        presenter->presentModalViewController(composer, false);
        QCOMPARE(composer->navigationBar()->displayedTitle(), QStringLiteral("New Message"));
        QVERIFY(composer->bodyView()->isReadOnly());
        // The reader sees the decoded ampersand, not the entity from the HTML source.
        QVERIFY(composer->bodyView()->toPlainText().contains("Name: Stone & Sky"));
        QDir().mkpath(TestEnvironment::buildDirectory() + "/screenshots");
        QVERIFY(window.grab().save(TestEnvironment::buildDirectory() + "/screenshots/mail-composer.png"));
        composer->cancel();
        QCOMPARE(finish.results, QList<MailComposeResult>{MailComposeResult::Cancelled});
        delete presenter;
    }
};

QTEST_MAIN(tst_MailComposeViewController)
#include "tst_MailComposeViewController.moc"
