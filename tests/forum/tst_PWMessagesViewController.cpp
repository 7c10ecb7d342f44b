/*
 * Drives a thread's message list through HTTP exchanges and checks its rows, paging, failure
 * handling, compose form and quick-reply box. A test builds a screen with messagesOf() and puts it
 * on a Stage, which sets off the first page request. Tests that script the replies call
 * holdForum() before staging, so that requests wait in m_held until answer() or a release call
 * lets one through; the others are served by the DemoServices instance kept for the whole run.
 * Replies arrive through the event loop, so results are awaited with the QTRY macros before cells
 * are inspected.
 */
#include "forum/PWMessageComposeViewController.h"
#include "forum/PWMessagesViewController.h"
#include "forum/QuickReplyViewController.h"
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/ChartCell.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/ViewTag.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"
#include "tests/support/DisplayGrab.h"
#include "tests/support/ForumTestSupport.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/ReferenceTestSupport.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QGraphicsEffect>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

using Stage = ReferenceTestSupport::ListStage<PWMessagesViewController>;
using ForumTestSupport::topAlert;

// Long enough to measure over 100 points, so its row is sized by the text and not by the minimum
// height that short messages get.
const QString longText =
    "Here is what I do when the nights come early:\n1. Dig two blocks down\n2. Line the walls "
    "with rubble\n3. Roof it with slabs\n4. Keep a lantern by the door\n5. Sleep through the "
    "storm and count the days until the copper comes back from the caves.";

// The id ends up in the request path and the subject becomes the navigation title. The thread info
// is set before the screen is returned, so it is in place when staging sets off the first request.
// The pointer has no owner yet: hand it to a Stage or push it on a navigation controller.
PWMessagesViewController *messagesOf(const QString &id, const QString &subject = "Tips for a first shelter")
{
    auto *screen = new PWMessagesViewController;
    screen->setThreadInfo({{"Thread", QVariantMap{{"id", id}, {"subject", subject}}}});
    return screen;
}

// The mode and text are QVariants, so a test can pass values of the wrong type, such as the
// numbers 2 and 17 in wrongTypesReadAsEmpty().
QVariantMap message(const QString &user, const QVariant &mode, const QVariant &text)
{
    return {{"Message", QVariantMap{{"message", text}}},
            {"User", QVariantMap{{"username", user}, {"membership_mode", mode}}}};
}

// Modes cycle through "0" to "4", so neighbours differ and each fifth message has a mode without a
// badge. For example, messageList(10, 4) gives reader10 to reader13 with modes "0" to "3".
QVariantList messageList(int first, int count)
{
    QVariantList list;
    for (int i = first; i < first + count; ++i)
        list << message(QStringLiteral("reader%1").arg(i), QString::number(i % 5),
                        QStringLiteral("Message %1").arg(i));
    return list;
}

// Asks the screen as the data source, not the table. The count includes the "Next Page..." row
// when there is one, and the table's own count can lag behind while a new page fades in.
int rows(PWMessagesViewController *screen)
{
    return screen->numberOfRowsInSection(screen->messagesTableView(), 0);
}

IndexPath at(int row)
{
    return IndexPath::indexPathForRow(row, 0);
}

// Gets the cell straight from the data source, outside the table's own layout, so the caller owns
// it and it is deleted with the pointer. Use the table's cellForRowAtIndexPath() instead when the
// cell on screen is meant.
std::unique_ptr<ChartCell> row(PWMessagesViewController *screen, int index)
{
    return std::unique_ptr<ChartCell>(
        qobject_cast<ChartCell *>(screen->cellForRowAtIndexPath(screen->messagesTableView(), at(index))));
}

// Works out the expected badge independently of the screen. Text that is no number converts to 0
// and gives guest.png, "2" gives vip.png, and "4" or "7" lie outside the four names and give a
// null image.
QImage badge(const QString &mode)
{
    static const QStringList names{"guest.png", "club.png", "vip.png", "admin.png"};
    const int index = mode.toInt();
    return index >= 0 && index < 4 ? UIImage_Helper::imageNamed(names.at(index)) : QImage();
}

} // namespace

class tst_PWMessagesViewController : public QObject
{
    Q_OBJECT

private:
    // Renewed for each test, so nothing set up in one environment object is carried into the next.
    std::unique_ptr<TestEnvironment> m_env;
    // Created once in initTestCase() and shared by all tests; init() points the forum support at
    // it again each time.
    std::unique_ptr<DemoServices> m_services;
    // Null unless the test has called holdForum(). answer() dereferences it, so holdForum() has to
    // come first.
    std::unique_ptr<RawHttpServer> m_held;

    void holdForum() { m_held = ForumTestSupport::holdForum(); }
    // Answers the next request held by the server with a well-formed forum reply. Broken replies
    // go through rawReply() instead.
    void answer(const QVariantMap &response)
    {
        ForumTestSupport::answerNext(*m_held, ForumTestSupport::reply(response));
    }

private slots:
    void initTestCase()
    {
        m_services = std::make_unique<DemoServices>();
        // The header claims a PNG while the body is plain text, so the download itself succeeds
        // and only decoding the picture fails.
        m_services->route<>("/pictures/not-a-picture.png", [](const QHttpServerRequest &) {
            return QHttpServerResponse("image/png", "certainly not a picture");
        });
        // Port 0 lets the system choose a free port, so parallel runs do not collide; addresses
        // must therefore be built from baseUrl().
        QVERIFY(m_services->listen(0));
    }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        ForumTestSupport::start(*m_services);
    }
    void cleanup()
    {
        // Takes things down in the reverse order of their setup: the forum support first, then the
        // held server, and the environment last.
        ForumTestSupport::stop();
        m_held.reset();
        m_env.reset();
    }

    void messageRowsShowAuthorBadgeAvatarAndText()
    {
        holdForum();
        Stage stage(messagesOf("1207"));
        QCOMPARE(rows(stage.screen), 0);
        // Two messages and has_more make three rows: 0 and 1 are messages and 2 is "Next Page...".
        // Mode "2" has a badge and mode "7" has none, while the two texts fall on either side of
        // the 100-point minimum.
        answer({{"messages",
                 QVariantList{message("MossyQuill", "2", "Same here."), message("Oddvar", "7", longText)}},
                {"has_more", 1}});
        QTRY_COMPARE(rows(stage.screen), 3);
        // The last part of the path is the page number, which counts from 0.
        QVERIFY(m_held->requestLines().at(0).contains("/held/messages/index/1207/1/0.json"));
        QCOMPARE(stage.screen->navigationItem()->title(), QString("Tips for a first shelter"));

        std::unique_ptr<ChartCell> first = row(stage.screen, 0);
        QCOMPARE(first->cellType(), 3);
        QCOMPARE(first->textView()->text(), QString("Same here."));
        QCOMPARE(first->titleLabel()->text(), QString("MossyQuill says:"));
        QCOMPARE(first->buttonOne()->imageForState(Button::Normal), UIImage_Helper::imageNamed("vip.png"));
        // Only the first row rounds the top of its avatar, to fit the table's rounded corner; row
        // 1 below must leave it square.
        QVERIFY(first->remoteImage()->roundTop());
        QVERIFY(!first->remoteImage()->roundBottom());
        QCOMPARE(first->remoteImage()->radius(), 7.5);
        QVERIFY(first->remoteImage()->moveImageDynamicallyForRoundedTable());
        QCOMPARE(first->selectionStyle(), TableViewCell::SelectionStyle::None);
        QCOMPARE(first->accessoryType(), TableViewCell::AccessoryType::None);
        // A short text gets a 100-point row while its cell keeps the text's own height.
        const qreal shortHeight = ChartCell::textViewContentHeight("Same here.");
        // Guards the premise of the next checks: a text measuring 100 points or more would not
        // show the minimum height at work.
        QVERIFY(shortHeight < 60);
        QCOMPARE(stage.screen->calculateHeightForIndexPath(at(0)), shortHeight);
        QCOMPARE(stage.screen->heightForRowAtIndexPath(nullptr, at(0)), 100.0);
        QCOMPARE(first->cellSize(), QSizeF(320, shortHeight));
        // The text starts at 70 and is 240 wide, so it ends at 310 and leaves 10 points free in
        // the 320-point cell.
        QCOMPARE(first->textView()->geometry(), QRect(70, 20, 240, qRound(shortHeight)));

        std::unique_ptr<ChartCell> second = row(stage.screen, 1);
        QVERIFY(!second->remoteImage()->roundTop());
        // Mode "7" is outside the range 0 to 3, so the button stays without an image and does not
        // fall back to the guest's badge.
        QVERIFY(second->buttonOne()->imageForState(Button::Normal).isNull());
        const qreal longHeight = ChartCell::textViewContentHeight(longText);
        QVERIFY(longHeight > 100);
        QCOMPARE(stage.screen->heightForRowAtIndexPath(nullptr, at(1)), longHeight);

        std::unique_ptr<ChartCell> next = row(stage.screen, 2);
        QCOMPARE(next->cellType(), 6);
        QCOMPARE(next->titleLabel()->text(), QString("Next Page..."));
        QCOMPARE(next->cellSize(), QSizeF(320, 44));
        QCOMPARE(next->selectionStyle(), TableViewCell::SelectionStyle::Gray);
        QCOMPARE(stage.screen->heightForRowAtIndexPath(nullptr, at(2)), 44.0);
        QCOMPARE(stage.screen->calculateHeightForIndexPath(at(2)), 44.0);

        // Only "Next Page..." can be chosen; a message row does nothing.
        QVERIFY(!stage.screen->willSelectRowAtIndexPath(nullptr, at(0)).isValid());
        QCOMPARE(stage.screen->willSelectRowAtIndexPath(nullptr, at(2)), at(2));
        // Calls the selection handler directly, past the refusal by willSelectRowAtIndexPath(), to
        // show that the handler ignores message rows by itself too.
        stage.screen->didSelectRowAtIndexPath(stage.screen->messagesTableView(), at(1));
        QCOMPARE(stage.screen->currentPage(), 0);
        QCOMPARE(m_held->receivedCount(), 1);
    }

    // Rows reused while scrolling show their own author's badge, not the one they showed before.
    void badgesFollowTheirRowsThroughReuse()
    {
        holdForum();
        Stage stage(messagesOf("1"));
        // Without has_more there is no extra row, so row n belongs to reader n. Since each fifth
        // row has no badge, a reused cell must also clear its old image, not just replace it.
        answer({{"messages", messageList(0, 40)}});
        QTRY_COMPARE(rows(stage.screen), 40);
        TableView *table = stage.screen->messagesTableView();
        // Steps of 150 points are one and a half rows of 100, so rows come to rest at different
        // places from one step to the next.
        for (qreal offset = 0; offset < table->contentHeight(); offset += 150) {
            table->setContentOffset(offset);
            for (const IndexPath &path : table->indexPathsForVisibleRows()) {
                auto *cell = qobject_cast<ChartCell *>(table->cellForRowAtIndexPath(path));
                QCOMPARE(cell->buttonOne()->imageForState(Button::Normal),
                         badge(QString::number(path.row() % 5)));
                QCOMPARE(cell->titleLabel()->text(), QStringLiteral("reader%1 says:").arg(path.row()));
            }
        }
        // Shows that reuse took place: 40 rows were served by fewer than 12 cells. With a cell for
        // each row, the badge checks above would prove nothing about reuse.
        QVERIFY(table->createdCellCount() < 12);
    }

    void nextPageReplacesTheRowsWithAFade()
    {
        holdForum();
        Stage stage(messagesOf("1207"));
        answer({{"messages", messageList(0, 2)}, {"has_more", 1}});
        QTRY_COMPARE(rows(stage.screen), 3);
        TableView *table = stage.screen->messagesTableView();
        stage.screen->didSelectRowAtIndexPath(table, at(2));
        // The page number moves on as soon as the row is chosen, before any reply has come.
        QCOMPARE(stage.screen->currentPage(), 1);
        // Wait until the request has reached the server; reading requestLines().at(1) earlier
        // would go past the end of the list.
        QTRY_COMPARE(m_held->heldCount(), 1);
        QVERIFY(m_held->requestLines().at(1).contains("/held/messages/index/1207/1/1.json"));
        m_held->releaseOne(ForumTestSupport::reply({{"messages", messageList(10, 4)}}));
        QTRY_COMPARE(stage.screen->messages().size(), 4);
        // The list fades out before it shows the new page, then fades back in.
        QVERIFY(table->graphicsEffect());
        // The screen already holds the four new messages, but the table still shows the old two
        // and "Next Page...", which makes three.
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QTRY_COMPARE(table->numberOfRowsInSection(0), 4);
        QTRY_VERIFY(!table->graphicsEffect());
        // Row 0 is now reader10: the new page took the place of the old one and was not appended
        // to it.
        QCOMPARE(row(stage.screen, 0)->titleLabel()->text(), QString("reader10 says:"));
        QVERIFY(!stage.screen->hasMore());
    }

    void aFailedPageKeepsThePageShown()
    {
        holdForum();
        Stage stage(messagesOf("1207"));
        answer({{"messages", messageList(0, 2)}, {"has_more", 1}});
        QTRY_COMPARE(rows(stage.screen), 3);
        stage.screen->didSelectRowAtIndexPath(stage.screen->messagesTableView(), at(2));
        // The status is 200, so the failure has to be found in the body, which is not the JSON the
        // screen expects.
        ForumTestSupport::answerNext(*m_held, ForumTestSupport::rawReply(200, "<html>maintenance</html>"));
        QTRY_COMPARE(topAlert(), ForumTestSupport::connectionError);
        QCOMPARE(stage.screen->navigationItem()->prompt(), QString("Offline Mode"));
        // The page number goes back from 1 to 0. The next tap therefore asks for page 1 again, as
        // the third request line confirms below.
        QCOMPARE(stage.screen->currentPage(), 0);
        QCOMPARE(stage.screen->messages().size(), 2);
        QCOMPARE(rows(stage.screen), 3);

        stage.screen->didSelectRowAtIndexPath(stage.screen->messagesTableView(), at(2));
        QTRY_COMPARE(m_held->heldCount(), 1);
        QVERIFY(m_held->requestLines().at(2).contains("/held/messages/index/1207/1/1.json"));
        // An empty list is a valid reply and not a failure: it clears the offline prompt and
        // replaces the rows that the failed load had kept.
        m_held->releaseOne(ForumTestSupport::reply({{"messages", QVariantList{}}}));
        QTRY_COMPARE(stage.screen->navigationItem()->prompt(), QString());
        // A page without messages empties the list.
        QTRY_COMPARE(stage.screen->messagesTableView()->numberOfRowsInSection(0), 0);
    }

    void wrongTypesReadAsEmpty()
    {
        holdForum();
        Stage stage(messagesOf("1207"));
        answer({{"messages", QVariantList{message("<b>Nib</b>", 2, 17), QVariantList{}, "text",
                                          QVariantMap{{"Message", "flat"}, {"User", QVariantList{}}}}},
                {"has_more", "1"}});
        // Of the four entries, the empty list and the text are no dictionaries and are dropped.
        // The last entry is one, so it stays as a row with empty fields. The has_more value is
        // text and not a number, so no "Next Page..." row is added, which would have made three.
        QTRY_COMPARE(rows(stage.screen), 2);
        std::unique_ptr<ChartCell> first = row(stage.screen, 0);
        QCOMPARE(first->titleLabel()->text(), QString("<b>Nib</b> says:"));
        QCOMPARE(first->textView()->text(), QString());
        // A number is no text: the mode reads as empty, which is 0, the guest's badge.
        QCOMPARE(first->buttonOne()->imageForState(Button::Normal), badge("0"));
        QCOMPARE(row(stage.screen, 1)->titleLabel()->text(), QString(" says:"));
    }

    void anAvatarThatIsNoPictureShowsThePlaceholder()
    {
        const QUrl avatar(m_services->baseUrl().toString() + "/pictures/not-a-picture.png");
        // Set before the screen is staged, so that its cells ask for this avatar from the start.
        BundleInfo::setOverride("ForumAvatarURL", avatar.toString());
        holdForum();
        Stage stage(messagesOf("1"));
        answer({{"messages", messageList(0, 1)}});
        QTRY_COMPARE(rows(stage.screen), 1);
        // Taken from the table and not through row(), because this is the cell on screen whose
        // avatar download is being watched.
        auto *cell =
            qobject_cast<ChartCell *>(stage.screen->messagesTableView()->cellForRowAtIndexPath(at(0)));
        QVERIFY(cell);
        QTRY_COMPARE(m_services->requestsTo("/pictures/not-a-picture.png").size(), 1);
        QTRY_VERIFY(!cell->remoteImage()->imageView()->image().isNull());
        // The undecodable body must not reach the cache, or later screens would load it from there
        // in place of a picture.
        QVERIFY(!QFile::exists(PWRemoteImageView::cachePathForURL(avatar)));
    }

    // Neither the page request nor the avatar downloads reach a screen that has gone.
    void aScreenThatGoesCancelsItsRequests()
    {
        holdForum();
        // Avatars go to the held server as well, so their downloads stay pending until the screen
        // has gone.
        BundleInfo::setOverride("ForumAvatarURL", m_held->url("/avatar.png").toString());
        auto *root = new ViewController;
        ReferenceTestSupport::ListStage<ViewController> stage(root);
        // The QPointer turns null when the screen is deleted, which is how the test sees that
        // popping it destroyed it. The plain root controller is there so that something remains
        // after the pop.
        QPointer<PWMessagesViewController> screen = messagesOf("1");
        stage.navigation->pushViewController(screen, false);
        answer({{"messages", messageList(0, 3)}, {"has_more", 1}});
        QTRY_VERIFY(m_held->heldCount() >= 1);
        screen->didSelectRowAtIndexPath(screen->messagesTableView(), at(3));
        // The first page has been answered, so at least two further requests have been made by the
        // time the screen is popped.
        QTRY_VERIFY(m_held->receivedCount() >= 3);
        stage.navigation->popViewController(false);
        QTRY_VERIFY(!screen);
        // The replies are let go only after the screen has been deleted. A request that still
        // called back would reach a dead object or raise an alert.
        m_held->releaseAll();
        QTRY_COMPARE(m_held->heldCount(), 0);
        QCOMPARE(topAlert(), QString());
    }

    void replyOpensTheNewMessageForm()
    {
        Stage stage(messagesOf("1207"));
        BarButtonItem *reply = stage.screen->navigationItem()->rightBarButtonItem();
        QVERIFY(reply);
        QCOMPARE(reply->title(), QString("Reply"));
        QCOMPARE(reply->style(), BarButtonItem::Style::Done);
        reply->trigger();
        // The form is presented inside a navigation controller of its own, which gives it the bar
        // for its title and Cancel button.
        auto *modal = qobject_cast<NavigationController *>(stage.screen->modalViewController());
        QVERIFY(modal);
        auto *form = qobject_cast<PWMessageComposeViewController *>(modal->topViewController());
        QVERIFY(form);
        QCOMPARE(form->navigationItem()->title(), QString("New Message"));
        QCOMPARE(form->navigationItem()->leftBarButtonItem()->title(), QString("Cancel"));
    }

    // The form is clear: the window's tiled background shows through it, never the list beneath.
    void theNewMessageFormShowsTheBackgroundNotTheList()
    {
        Stage stage(messagesOf("1207", "Tips for a first shelter"));
        // There must be rows under the form, or a list showing through could not be told from the
        // background.
        QTRY_VERIFY(rows(stage.screen) > 3);
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isVisible());
        stage.screen->navigationItem()->rightBarButtonItem()->trigger();
        auto *modal = qobject_cast<NavigationController *>(stage.screen->modalViewController());
        auto *form = qobject_cast<PWMessageComposeViewController *>(modal->topViewController());
        // Wait until the form has fully appeared, so the geometry mapped below is final.
        QTRY_VERIFY(form->isAppeared());
        form->subjectField()->setText("Shelter");
        form->messageView()->setText("Two blocks down, a roof of slabs.");

        TextView *text = form->messageView();
        // A strip of 200 by 30 pixels that starts 40 above the bottom of the text view and so ends
        // 10 above it. The one short line of text sits at the top, which leaves only background
        // here.
        const QRect patch(text->mapTo(&stage.window, QPoint(20, text->height() - 40)), QSize(200, 30));
        const QImage tile = UIImage_Helper::imageNamed("slbbg.png").convertToFormat(QImage::Format_RGB32);
        // Compares each pixel of the strip with the tile repeated from the window's top left
        // corner, so a window x of tile width + 5 must match column 5. Both images are RGB32,
        // which makes the pixel values comparable. QRect's right() and bottom() are the last
        // pixels inside, hence the <= in the loops.
        const auto showsTile = [&](const QImage &shown) {
            for (int y = patch.top(); y <= patch.bottom(); ++y)
                for (int x = patch.left(); x <= patch.right(); ++x)
                    if (shown.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height()))
                        return false;
            return true;
        };
        // Once the display holds what the widgets draw, the texts are on it.
        QTRY_COMPARE(DisplayGrab::shown(&stage.window),
                     stage.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
        const QImage shown = DisplayGrab::shown(&stage.window);
        QVERIFY(showsTile(shown));
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(shown.save(folder + "/forum_new_message.png"));
    }

    // A box the screen is given grows with its text, up to 100 points, and the list gives way.
    void aQuickReplyBoxGrowsWithItsText()
    {
        holdForum();
        Stage stage(messagesOf("1"));
        answer({{"messages", messageList(0, 5)}});
        QTRY_COMPARE(rows(stage.screen), 5);
        auto *box = new QuickReplyViewController(stage.screen);
        box->setDelegate(stage.screen);
        // The box is wired by hand: delegate, parent view, then setMessageInputView(), so that its
        // size changes reach the screen and the list can be resized.
        box->view()->setParent(stage.screen->view());
        box->view()->show();
        stage.screen->setMessageInputView(box);
        QCOMPARE(box->message()->text(), QString("Test"));
        QCOMPARE(ViewTag::tag(box->message()), 1000);
        QCOMPARE(box->scrollView()->geometry(), QRect(0, 0, 320, 20));
        QCOMPARE(stage.screen->keyboardSize(), QRect());

        const int viewHeight = stage.screen->view()->height();
        // Clearing the text is a change too and sets off the layout. An empty box takes 40 points
        // at the bottom of the view, and the list loses the same 40.
        box->message()->setText(QString());
        QTRY_COMPARE(box->message()->geometry(), QRect(40, 0, 210, 40));
        QTRY_COMPARE(box->view()->geometry(), QRect(0, viewHeight - 40, 320, 40));
        QTRY_COMPARE(stage.screen->messagesTableView()->geometry(), QRect(0, 0, 320, viewHeight - 40));
        QCOMPARE(box->scrollView()->contentSize(), QSize(0, 40));

        QStringList lines;
        for (int i = 0; i < 12; ++i)
            lines << QStringLiteral("line %1").arg(i);
        box->message()->setText(lines.join('\n'));
        const int content = qRound(box->message()->document()->size().height());
        // Makes sure that twelve lines really exceed the 100-point limit, so that the box has to
        // scroll.
        QVERIFY(content >= 136);
        QTRY_COMPARE(box->scrollView()->geometry(), QRect(40, 0, 230, 100));
        // The box scrolls to its end so the last line stays visible: with 150 points of content
        // the offset would be 50.
        QCOMPARE(box->scrollView()->contentOffset(), QPoint(0, content - 100));
        QTRY_COMPARE(box->view()->geometry(), QRect(0, viewHeight - 40, 320, 40));
    }

    void screenshot()
    {
        Stage stage(messagesOf("1207", "Tips for a first shelter"));
        QTRY_VERIFY(rows(stage.screen) > 3);
        QTRY_VERIFY(!stage.screen->hud() || !stage.screen->hud()->isVisible());
        // The avatar has to be requested and then decoded before the grab, or the picture would be
        // taken without it.
        QTRY_COMPARE(m_services->requestsTo("/forum/img/avatar.png").size() > 0, true);
        auto *cell =
            qobject_cast<ChartCell *>(stage.screen->messagesTableView()->cellForRowAtIndexPath(at(0)));
        QTRY_VERIFY(!cell->remoteImage()->imageView()->image().isNull());
        QCoreApplication::processEvents();
        const QString folder = TestEnvironment::buildDirectory() + "/screenshots";
        QDir().mkpath(folder);
        QVERIFY(stage.window.grab().save(folder + "/forum_messages.png"));
    }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(tst_PWMessagesViewController)
#include "tst_PWMessagesViewController.moc"
