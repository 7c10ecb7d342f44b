/*
 * Drives the server detail screen as a user would, against a demo directory that records the
 * requests it receives. Each test builds a record, lets open() push the screen inside a real
 * window, then acts through the screen's methods, cells, alerts and sheets. Results are read from
 * three places: the screen's rows and record, the recorded request paths, and the favourites file
 * together with its change notification. Network answers arrive later through the event loop, so
 * tests wait for a request and then for an empty request stack before they read values. init() and
 * cleanup() run around each data row, and cleanup() takes things down in a fixed order.
 */
#include "kit/Edition.h"
#include "kit/PWLingusticsManager.h"
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/AlertView.h"
#include "platform/ui/sheets/ShareSheet.h"
#include "platform/ui/tables/TableView.h"
#include "servers/ServerDetailViewController.h"
#include "servers/ServerFavourites.h"
#include "servers/ServerRecord.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/ServerTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using Kind = ServerDetailViewController::RowKind;

// QtTest finds the tests through the private slots: a slot named like a test plus _data fills the
// table, and the test then runs once per row. Members therefore hold the state of one row and are
// set up again for the next.
class tst_ServerDetailViewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<DemoServices> m_services;
    std::unique_ptr<Window> m_window;
    // Set by open(); valid while that window lives, so it must not be read after cleanup() has
    // reset m_window.
    NavigationController *m_navigation = nullptr;
    // A QPointer turns null by itself when the screen is destroyed. The favourite tests rely on
    // this: waiting for !m_detail shows that the screen was closed and deleted, and reads no
    // dangling pointer.
    QPointer<ServerDetailViewController> m_detail;
    // Counts favourites change notifications since init(), or since a test set it back to zero
    // after its own preparations.
    int m_changes = 0;

    // A list screen below, the detail pushed on it.
    void open(const QVariantMap &record, bool favourite)
    {
        // Assigning here destroys the window of an earlier open() in the same test.
        m_window = std::make_unique<Window>();
        m_navigation = new NavigationController(new ViewController, m_window.get());
        m_navigation->view()->setGeometry(m_window->bounds());
        m_window->addSubview(m_navigation->view());
        m_window->setBackgroundPattern(UIImage_Helper::imageNamed("slbbg.png"));
        m_window->show();
        m_detail = new ServerDetailViewController;
        // Record and favourite flag go in before the push and before view() is asked for, because
        // the rows are chosen when the view loads and later refreshes do not choose them again.
        // Setting them afterwards would test a screen built without a record.
        m_detail->setServerInfo(record);
        m_detail->setIsFavourite(favourite);
        m_navigation->pushViewController(m_detail, false);
        // A failing QVERIFY in a helper returns from the helper alone; the calling test still runs
        // on to its next line, though it is already marked as failed.
        QVERIFY(m_detail->view());
    }
    // Asks the screen itself to build the cell instead of looking one up in the table, so a row
    // can be examined wherever it is scrolled. Section 0 holds the header in row 0 and the share
    // and favourite buttons in row 1; section 1 holds the rows listed by options(). A cell of
    // another class gives null.
    SCCell *cell(int section, int row) const
    {
        return qobject_cast<SCCell *>(m_detail->cellForRowAtIndexPath(
            m_detail->itemsTableView(), IndexPath::indexPathForRow(row, section)));
    }
    // Matches by the start of the path, so one call covers a kind of request whatever its id. The
    // hits keep the order of the recorded list, which lets first() be compared with a full path.
    QList<DemoServices::ReceivedRequest> requestsStarting(const QString &prefix) const
    {
        QList<DemoServices::ReceivedRequest> found;
        for (const DemoServices::ReceivedRequest &request : m_services->requests())
            if (request.path.startsWith(prefix))
                found.append(request);
        return found;
    }
    // Waits until the shared stack holds no request, then runs the event loop once more so that
    // work queued by the last answer is done too. Tests that expect nothing to happen call this
    // first; without it they could pass simply by looking too early.
    void settle() const
    {
        QTRY_VERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().isEmpty());
        QCoreApplication::processEvents();
    }
    // A server of the demo directory.
    static QVariantMap demoServer(const QString &id)
    {
        // The name differs on purpose from what the demo directory sends: after a refresh of id 12
        // it reads "Ember Reach", so "Old name" proves that no refresh was taken over. The picture
        // name makes the header request an image.
        return ServerTestSupport::record(id, "Old name",
                                         {{"host", "play.demo.example"}, {"image_file", "server_01.png"}});
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_services = ServerTestSupport::startServices();
        QVERIFY(m_services);
        // The stored device id becomes a segment of the rating address, as in
        // /ratings/rate/12/DEVICE-7/4.json, so it has to be fixed for the paths to be comparable.
        UserDefaults::standardUserDefaults().setObject(QString("DEVICE-7"), "slb_device_identifier");
        m_changes = 0;
        // Registered under this, the key by which cleanup() removes it again.
        NotificationCenter::defaultCenter().addObserver(this, ServerFavourites::ChangedNotification,
                                                        [this](const Notification &) { ++m_changes; });
    }
    void cleanup()
    {
        // The test object outlives the single test, so an observer left behind would still be
        // there when the next init() registers another, and one change could be counted twice.
        NotificationCenter::defaultCenter().removeObserver(this);
        // Alerts and sheets are closed while the window still exists, and without animation so
        // that none is left half closed for the next row.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        // Sheets close by their own cancel index, since index 0 of the rating sheet is "1 Star"
        // and would choose a rating.
        for (ActionSheet *sheet : ActionSheet::visibleSheets())
            sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
        // The order matters: the screen goes first so that it starts no further requests, then the
        // stack is drained and running probes are waited for, and only then does the server they
        // talk to go away.
        m_window.reset();
        RequestStackTestSupport::drain();
        QTRY_VERIFY(RequestStackTestSupport::runningProbes() == 0);
        m_services.reset();
        // Undoes the language and bundle overrides of rows such as the German one; otherwise later
        // rows would compare English texts with German ones.
        PWLingusticsManager::sharedPWLingusticsManager().reset();
        BundleInfo::reset();
        m_env.reset();
    }

    void rowsAreChosenByTheRecord_data()
    {
        QTest::addColumn<QVariantMap>("more");
        QTest::addColumn<QList<int>>("kinds");
        // Three keys each bring one extra row: has_payment puts Payment first, whitelist_on puts
        // Whitelist after Uptime, and last_checked_epoch puts Checked before Rating. The expected
        // list fixes the order as well as the choice.
        QTest::newRow("payment, whitelist and a last check")
            << QVariantMap{{"has_payment", true}, {"whitelist_on", "1"}, {"last_checked_epoch", "1797000000"}}
            << QList<int>{Kind::Payment, Kind::Address, Kind::Uptime, Kind::Whitelist,
                          Kind::Checked, Kind::Rating,  Kind::Buttons};
        QTest::newRow("none of them")
            << QVariantMap{} << QList<int>{Kind::Address, Kind::Uptime, Kind::Rating, Kind::Buttons};
        // The two keys want opposite types: whitelist_on counts as text, so the number 1 adds no
        // row, while has_payment given as the text "1" does not count as true either. What remains
        // are the four rows of a bare record.
        QTest::newRow("whitelist as a number reads as no text")
            << QVariantMap{{"whitelist_on", 1}, {"has_payment", "1"}}
            << QList<int>{Kind::Address, Kind::Uptime, Kind::Rating, Kind::Buttons};
    }
    void rowsAreChosenByTheRecord()
    {
        QFETCH(QVariantMap, more);
        QFETCH(QList<int>, kinds);
        open(ServerTestSupport::record("3", "A", more), false);
        QCOMPARE(m_detail->options(), kinds);
        // Header and buttons do not depend on the record, so section 0 has two rows in each case,
        // while section 1 follows options().
        QCOMPARE(m_detail->itemsTableView()->numberOfRowsInSection(0), 2);
        QCOMPARE(m_detail->itemsTableView()->numberOfRowsInSection(1), kinds.size());
        QCOMPARE(m_detail->navigationItem()->title(), QString("Server Info"));
    }

    void rowValues_data()
    {
        QTest::addColumn<QVariantMap>("more");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        // A port of "-1" means that none is known: the address then ends after the host, with no
        // colon.
        QTest::newRow("no port") << QVariantMap{{"host", "a.example"}, {"port", "-1"}} << int(Kind::Address)
                                 << "Address:"
                                 << "a.example";
        QTest::newRow("port") << QVariantMap{{"host", "a.example"}, {"port", "41723"}} << int(Kind::Address)
                              << "Address:"
                              << "a.example:41723";
        QTest::newRow("markup stays text")
            << QVariantMap{{"host", "<i>x</i>"}, {"port", "-1"}} << int(Kind::Address) << "Address:"
            << "<i>x</i>";
        QTest::newRow("uptime") << QVariantMap{{"uptime_percent", "97.5"}} << int(Kind::Uptime) << "Uptime:"
                                << "97.5%";
        // The value comes from has_whitelist, whereas the row's presence hangs on whitelist_on.
        // The number 1 reads as yes, the text "1" in the next row as no.
        QTest::newRow("whitelist yes")
            << QVariantMap{{"has_whitelist", 1}} << int(Kind::Whitelist) << "Whitelist:"
            << "Yes";
        QTest::newRow("whitelist no")
            << QVariantMap{{"has_whitelist", "1"}} << int(Kind::Whitelist) << "Whitelist:"
            << "No";
        // The value is "Yes" even for an empty record, because a server without payment has no
        // such row at all; options() makes that decision, not valueForRow().
        QTest::newRow("payment") << QVariantMap{} << int(Kind::Payment) << "Payment:"
                                 << "Yes";
        // Read whole: 1797000127 would round to 1797000192 in single precision.
        QTest::newRow("checked to the second")
            << QVariantMap{{"last_checked_epoch", "1797000127"}} << int(Kind::Checked)
            << "Checked:" << DateFormatter::mediumDateShortTime(QDateTime::fromSecsSinceEpoch(1797000127));
    }
    void rowValues()
    {
        QFETCH(QVariantMap, more);
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, value);
        open(ServerTestSupport::record("3", "A", more), false);
        QCOMPARE(m_detail->labelForRow(kind), label);
        QCOMPARE(m_detail->valueForRow(kind), value);
        // Label and value can be asked for a kind that the record gives no row. The whitelist and
        // payment cases end here, as their records lack the key that would show the row, and there
        // is no cell to build.
        if (!m_detail->options().contains(kind))
            return;
        // Section 1 shows options() in order, so the position of a kind in that list is its row
        // number.
        std::unique_ptr<SCCell> row(cell(1, int(m_detail->options().indexOf(kind))));
        QCOMPARE(row->cellType(), 2);
        QCOMPARE(row->titleLabel()->text(), label);
        QCOMPARE(row->amountLabel()->text(), value);
        QVERIFY(!row->selectionEnabled());
    }

    void headerAndRatingRow()
    {
        // The record's text is Miner\'s \Rest once C++ has read the literal. The header drops both
        // backslashes and shows "Miner's Rest".
        open(ServerTestSupport::record("3", "Miner\\'s \\Rest", {{"rating", 3}}), false);
        std::unique_ptr<SCCell> header(cell(0, 0));
        QCOMPARE(header->cellType(), 9);
        QCOMPARE(header->titleLabel()->text(), QString("Miner's Rest"));
        QCOMPARE(header->remoteImage()->placeholderImage(), QString("ServerImage.png"));
        // Without a picture to load, the placeholder stays and no request may be started.
        QVERIFY(!header->remoteImage()->httpRequest());
        const int ratingRow = int(m_detail->options().indexOf(Kind::Rating));
        std::unique_ptr<SCCell> rating(cell(1, ratingRow));
        QCOMPARE(rating->cellType(), 10);
        QCOMPARE(rating->cellId(), 1);
        QCOMPARE(rating->iconImageView()->image(), UIImage_Helper::imageNamed("stars_3.png"));
        std::unique_ptr<SCCell> buttons(cell(0, 1));
        QCOMPARE(buttons->cellType(), 8);
        QCOMPARE(buttons->buttonOne()->titleForState(Button::Normal), QString("Share"));
        QCOMPARE(buttons->buttonTwo()->titleForState(Button::Normal), QString("Favorite"));
    }

    // The directory's rating picks one of the six pictures, whatever number it sends.
    void ratingPictureKeepsToItsRange_data()
    {
        QTest::addColumn<QVariant>("rating");
        QTest::addColumn<QString>("picture");
        QTest::newRow("in range") << QVariant(2) << "stars_2.png";
        // Numbers outside 0 to 5 go to the nearest end: 9 gives five stars and -2 gives none.
        QTest::newRow("above five") << QVariant(9) << "stars_5.png";
        QTest::newRow("below zero") << QVariant(-2) << "stars_0.png";
        // 1e30 does not fit an int, and converting such a double is undefined in C++. The range
        // therefore has to be applied to the number before it is converted; the other order could
        // give any picture.
        QTest::newRow("past the integers") << QVariant(1e30) << "stars_5.png";
        QTest::newRow("below the integers") << QVariant(-1e30) << "stars_0.png";
        // Text is not read as a number here, so "4" gives the picture for zero and not the one for
        // four.
        QTest::newRow("text") << QVariant("4") << "stars_0.png";
    }
    void ratingPictureKeepsToItsRange()
    {
        QFETCH(QVariant, rating);
        QFETCH(QString, picture);
        open(ServerTestSupport::record("3", "Ash Keep", {{"rating", rating}}), false);
        std::unique_ptr<SCCell> row(cell(1, int(m_detail->options().indexOf(Kind::Rating))));
        QCOMPARE(row->iconImageView()->image(), UIImage_Helper::imageNamed(picture));
    }

    void aPictureLoadsFromTheFolder()
    {
        open(demoServer("12"), false);
        // Loading the view is enough to start the picture; the path is the upload folder followed
        // by the record's image_file.
        QTRY_VERIFY(!requestsStarting("/img/uploads/").isEmpty());
        QCOMPARE(requestsStarting("/img/uploads/").first().path, QString("/img/uploads/server_01.png"));
    }

    void openedFromAListItAsksForNothingAndAddsTheFavourite()
    {
        open(demoServer("12"), false);
        // Lets anything queued by the opening run first, so that the empty list means no refresh
        // was asked for.
        QCoreApplication::processEvents();
        QVERIFY(requestsStarting("/servers/view/").isEmpty());
        // Calls the delegate method directly with the number of the button: 1 shares, 2 adds or
        // removes the favourite.
        m_detail->scCellDidPressButtonNumber(cell(0, 1), 2);
        QCOMPARE(AlertView::topAlert()->title(), QString("Favorite Added!"));
        QCOMPARE(AlertView::topAlert()->buttonTitles(), QStringList{"Dismiss"});
        QCOMPARE(m_changes, 1);
        QCOMPARE(*ServerFavourites::read(), QVariantList{ServerRecord::wrap(demoServer("12"))});
        // The screen closes itself after the change. Its deletion may come in a later turn of the
        // event loop, hence the wait.
        QTRY_VERIFY(!m_detail);
    }

    void openedFromTheFavouritesItRefreshesAndRemoves()
    {
        QVERIFY(ServerFavourites::add(demoServer("11")));
        QVERIFY(ServerFavourites::add(demoServer("12")));
        // Opened as a favourite, the screen asks for the current record at once, since the stored
        // copy may be out of date.
        open(demoServer("12"), true);
        QTRY_COMPARE(requestsStarting("/servers/view/").size(), 1);
        QCOMPARE(requestsStarting("/servers/view/").first().path, QString("/servers/view/12.json"));
        settle();
        QCOMPARE(m_detail->serverInfo().value("name").toString(), QString("Ember Reach"));
        std::unique_ptr<SCCell> buttons(cell(0, 1));
        QCOMPARE(buttons->buttonTwo()->titleForState(Button::Normal), QString("Remove Favorite"));
        m_detail->scCellDidPressButtonNumber(buttons.get(), 2);
        QCOMPARE(AlertView::topAlert()->title(), QString("Favorite Removed"));
        // Two direct calls to ServerFavourites::add() and one button press give a count of one:
        // the notification comes from the screen's action, not from storing.
        QCOMPARE(m_changes, 1);
        // By now the screen shows "Ember Reach" while the file still holds "Old name". The entry
        // is found all the same, so the match cannot depend on the whole record being equal, and
        // server 11 stays.
        QCOMPARE(*ServerFavourites::read(), QVariantList{ServerRecord::wrap(demoServer("11"))});
        QTRY_VERIFY(!m_detail);
    }

    // A change that cannot reach the file is not reported as made: the user hears that it failed,
    // and the file, the list and the screen stay as they were.
    void aFavouriteThatCannotBeStoredSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("dismiss");
        const QString title = "Favorites Not Saved";
        const QString message = "The change to your favorites could not be saved.";
        // The length 8 is needed: three letters, the NUL and four letters. Without it the text
        // would end at the NUL and be a plain "Ash" that can be stored.
        QTest::newRow("a name holding a NUL") << QString::fromUtf8("Ash\0Keep", 8) << QByteArray() << false
                                              << QString() << title << message << "Dismiss";
        QTest::newRow("an unreadable file")
            << "Ash Keep" << QByteArray("broken") << false << QString() << title << message << "Dismiss";
        // Removing has to fail in the same way as adding, because the list cannot be read before
        // it is changed.
        QTest::newRow("an unreadable file, removing")
            << "Ash Keep" << QByteArray("broken") << true << QString() << title << message << "Dismiss";
        QTest::newRow("German") << QString::fromUtf8("Ash\0Keep", 8) << QByteArray() << false
                                << Edition::germanBundleIdentifiers().value(0)
                                << "Favoriten nicht gespeichert"
                                << "Die Änderung an deinen Favoriten konnte nicht gespeichert werden."
                                << "Schließen";
    }
    void aFavouriteThatCannotBeStoredSaysSo()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(bool, favourite);
        QFETCH(QString, edition);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, dismiss);
        // Edition and language are set before open(), so the screen and its alert are built with
        // the German texts.
        if (!edition.isEmpty()) {
            BundleInfo::setOverride("CFBundleIdentifier", edition);
            QVERIFY(PWLingusticsManager::sharedPWLingusticsManager().setLanguage("de"));
        }
        // A file with a favourite in it, unless the row brings its own.
        if (file.isEmpty()) {
            QVERIFY(ServerFavourites::add(demoServer("11")));
            // The favourite added here is preparation; from this point on a count of zero means
            // that the button press announced nothing.
            m_changes = 0;
        } else {
            QVERIFY(TestEnvironment::writeFile(ServerFavourites::path(), file));
        }
        // The raw bytes are kept rather than the parsed list, because the "broken" file cannot be
        // parsed and still has to come out unchanged.
        const QByteArray before = FolderSnapshot::read(ServerFavourites::path());

        open(ServerTestSupport::record("12", name), favourite);
        m_detail->scCellDidPressButtonNumber(cell(0, 1), 2);
        // Gives a queued closing of the screen its chance to run, so the check for the top
        // controller below cannot pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::topAlert()->title(), title);
        QCOMPARE(AlertView::topAlert()->message(), message);
        QCOMPARE(AlertView::topAlert()->buttonTitles(), QStringList{dismiss});
        QCOMPARE(m_changes, 0);
        QCOMPARE(m_navigation->topViewController(), m_detail.data());
        QCOMPARE(FolderSnapshot::read(ServerFavourites::path()), before);
        // Time for the alert to be drawn before the window is grabbed; the checks above do not
        // need it.
        QTest::qWait(300);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        // Turns the row's name into a file name: "an unreadable file, removing" becomes
        // "an-unreadable-file-removing", so each row keeps a picture of its own.
        const QString tag =
            QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        QVERIFY(m_window->grab().save(folder + "/server_detail_not_saved-" + tag + ".png"));
    }

    void ratingSendsTheStarsThanksAndRefreshes()
    {
        open(demoServer("12"), false);
        std::unique_ptr<SCCell> rating(cell(1, int(m_detail->options().indexOf(Kind::Rating))));
        // The cell was built by a direct call, so the test connects it to the screen itself; the
        // click on the cell's button then reaches the screen and opens the sheet.
        rating->setDelegate(m_detail);
        rating->buttonOne()->click();
        QCOMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet *sheet = ActionSheet::visibleSheets().first();
        QCOMPARE(sheet->title(), QString("Select a server rating..."));
        QCOMPARE(sheet->buttonTitles(),
                 QStringList({"1 Star", "2 Star", "3 Star", "4 Star", "5 Star", "Cancel"}));
        // Cancel is the sixth button, index 5. It must be told apart from the stars, or closing
        // the sheet would send a rating.
        QVERIFY(sheet->pressButton(sheet->cancelButtonIndex()));
        QCoreApplication::processEvents();
        QVERIFY(requestsStarting("/ratings/").isEmpty());

        m_detail->showRating();
        // The index counts from zero and the stars from one: index 3 is "4 Star", so the path ends
        // in 4.json.
        QVERIFY(ActionSheet::visibleSheets().first()->pressButton(3));
        QTRY_COMPARE(requestsStarting("/ratings/").size(), 1);
        QCOMPARE(requestsStarting("/ratings/").first().path, QString("/ratings/rate/12/DEVICE-7/4.json"));
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QString("Thank you for your rating!"));
        // The screen was not opened as a favourite, so the one view request can come from nothing
        // but the accepted rating.
        QTRY_COMPARE(requestsStarting("/servers/view/").size(), 1);
        settle();
        QCOMPARE(m_detail->serverInfo().value("rating").toInt(), 4);
    }

    // The rating's body is not read: an accepted answer thanks and refreshes whatever it holds.
    void anAcceptedRatingThanksWhateverItsBody_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("HTML") << QByteArray("text/html") << QByteArray("<html><body>Rated.</body></html>");
        QTest::newRow("empty") << QByteArray("text/plain") << QByteArray();
    }
    void anAcceptedRatingThanksWhateverItsBody()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        RawHttpServer raw;
        QVERIFY(raw.listen());
        raw.setHolding(false);
        // The same reply answers picture, rating and refresh alike. Content-Length is taken from
        // the body, 0 for the empty one, so the client knows where the answer ends.
        raw.setCannedReply("HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " +
                           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Drops the trailing slash of the address, as the paths bring their own leading one; with
        // both, the request lines would start with two slashes. It has to be set before open(),
        // which already asks for the picture.
        BundleInfo::setOverride("ServerDirectoryBaseURL", raw.url("/").toString().chopped(1));
        open(demoServer("12"), false);
        m_detail->showRating();
        QVERIFY(ActionSheet::visibleSheets().first()->pressButton(3));
        QTRY_VERIFY(AlertView::topAlert());
        QCOMPARE(AlertView::topAlert()->title(), QString("Thank you for your rating!"));
        QVERIFY(AlertView::topAlert()->isVisible());
        // Beside the header's picture, the rating and then the refresh.
        const auto posts = [&raw] {
            QList<QByteArray> lines;
            // A request line reads "POST /path HTTP/1.1", so the second word is the path. Keeping
            // to POST leaves the picture out, whose moment of arrival is not fixed.
            for (const QByteArray &line : raw.requestLines())
                if (line.startsWith("POST "))
                    lines.append(line.split(' ').at(1));
            return lines;
        };
        // Waits for the number first and compares the order afterwards: the refresh must follow
        // the rating, or it would fetch the record as it was before.
        QTRY_COMPARE(posts().size(), 2);
        QCOMPARE(posts(), (QList<QByteArray>{"/ratings/rate/12/DEVICE-7/4.json", "/servers/view/12.json"}));
        settle();
    }

    void aRefusedRatingShowsNothingAndRefreshesNothing()
    {
        // The demo directory does not accept a rating for this id. The request is still sent, with
        // index 0 as one star, but neither thanks nor a refresh may follow.
        open(demoServer("999"), false);
        m_detail->showRating();
        QVERIFY(ActionSheet::visibleSheets().first()->pressButton(0));
        QTRY_COMPARE(requestsStarting("/ratings/").size(), 1);
        settle();
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QVERIFY(requestsStarting("/servers/view/").isEmpty());
    }

    void aRefreshWithoutOneRecordKeepsTheShownOne()
    {
        // Opening as a favourite asks for the record, and the answer for this id holds none to
        // show. The whole map is compared, so even a partly overwritten record would be noticed.
        open(demoServer("999"), true);
        QTRY_COMPARE(requestsStarting("/servers/view/").size(), 1);
        settle();
        QCOMPARE(m_detail->serverInfo(), demoServer("999"));
    }

    void everyActivationRefreshes()
    {
        // Not a favourite, so opening asks for nothing and the two requests counted below belong
        // to the two notifications.
        open(demoServer("12"), false);
        NotificationCenter::defaultCenter().postNotification("ApplicationDidBecomeActive");
        NotificationCenter::defaultCenter().postNotification("ApplicationDidBecomeActive");
        QTRY_COMPARE(requestsStarting("/servers/view/").size(), 2);
        // The rows stay those chosen at load, now with the new values.
        settle();
        QCOMPARE(m_detail->options(), QList<int>({Kind::Address, Kind::Uptime, Kind::Rating, Kind::Buttons}));
        // The host went from play.demo.example to play.emberreach.example, which shows that values
        // are read from the new record although the list of rows is the old one.
        QCOMPARE(m_detail->valueForRow(Kind::Address), QString("play.emberreach.example"));
    }

    void shareOffersTheLinkWithTheServerName()
    {
        open(demoServer("12"), false);
        m_detail->scCellDidPressButtonNumber(cell(0, 1), 1);
        auto *share = m_detail->findChild<ShareSheet *>();
        QVERIFY(share);
        // "MTI~" is the id 12 in Base64, "MTI=", with the padding sign replaced by a tilde.
        QCOMPARE(share->link().toString(), m_services->baseUrl().toString() + "/share/s/MTI~");
        QCOMPARE(share->title(),
                 QString("Check out this Stoneholm server: Old name, using Stoneholm Lorebook"));
    }

    void aRecordWithoutIdAsksForNothing()
    {
        QVariantMap record = demoServer("1");
        record.remove("id");
        // Opened as a favourite because that normally refreshes at once; without an id there is no
        // address to ask, and sharing, rating and activation must stay silent too.
        open(record, true);
        m_detail->scCellDidPressButtonNumber(cell(0, 1), 1);
        m_detail->showRating();
        NotificationCenter::defaultCenter().postNotification("ApplicationDidBecomeActive");
        QCoreApplication::processEvents();
        QVERIFY(!m_detail->findChild<ShareSheet *>());
        QVERIFY(ActionSheet::visibleSheets().isEmpty());
        // The missing id costs no rows: what the record does hold is still shown.
        QCOMPARE(m_detail->options().size(), 4);
        QVERIFY(requestsStarting("/servers/").isEmpty());
        QVERIFY(requestsStarting("/ratings/").isEmpty());
    }

    void screenshotOfTheDetail()
    {
        // Holds the three keys that add rows, so the picture shows all seven kinds of row, a
        // header image and four stars.
        open(ServerTestSupport::record("12", "Ember Reach",
                                       {{"has_payment", true},
                                        {"whitelist_on", "1"},
                                        {"has_whitelist", true},
                                        {"host", "play.emberreach.example"},
                                        {"port", "41723"},
                                        {"image_file", "server_01.png"},
                                        {"last_checked_epoch", "1797000127"},
                                        {"rating", 4}}),
             false);
        // The request shows that the picture was asked for, not that it has arrived; the pause
        // after it leaves time for the answer and the drawing.
        QTRY_VERIFY(!requestsStarting("/img/uploads/").isEmpty());
        QTest::qWait(300);
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(m_window->grab().save(folder + "/server_detail.png"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(tst_ServerDetailViewController)
#include "tst_ServerDetailViewController.moc"
