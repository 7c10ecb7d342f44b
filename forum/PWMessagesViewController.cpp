#include "forum/PWMessagesViewController.h"

#include "forum/PWForumRecords.h"
#include "forum/PWForumService.h"
#include "forum/PWMessageComposeViewController.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/ChartCell.h"
#include "platform/foundation/StringValue.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/tables/TableView.h"

#include "ui_PWMessagesView.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

namespace {
const int fadeOutDuration = 400;
const int fadeInDuration = 300;
const int growDuration = 350;

// Moves the widget to the frame as part of the group, from where it stands now.
void animateFrame(QParallelAnimationGroup *group, QWidget *widget, const QRect &frame)
{
    auto *move = new QPropertyAnimation(widget, "geometry", group);
    move->setDuration(growDuration);
    move->setEndValue(frame);
    group->addAnimation(move);
}
} // namespace

PWMessagesViewController::PWMessagesViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

PWMessagesViewController::~PWMessagesViewController() = default;

TableView *PWMessagesViewController::messagesTableView() const
{
    return m_ui ? m_ui->messagesTableView : nullptr;
}

void PWMessagesViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::PWMessagesView>();
    m_ui->setupUi(view);
    ListScreen::prepareTable(m_ui->messagesTableView, this, this);
    setView(view);
}

void PWMessagesViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    refreshMessages();
    auto *reply = new BarButtonItem(QStringLiteral("Reply"), BarButtonItem::Style::Done, navigationItem());
    connect(reply, &BarButtonItem::triggered, this, &PWMessagesViewController::newMessage);
    navigationItem()->setRightBarButtonItem(reply);
}

void PWMessagesViewController::newMessage()
{
    presentModalViewController(new PWMessageComposeViewController, ModalWrap::WithNavigationController,
                               QStringLiteral("New Message"), QStringLiteral("Cancel"));
}

void PWMessagesViewController::refreshMessages()
{
    navigationItem()->setTitle(KeyPath::text(m_threadInfo, QStringLiteral("Thread/subject")));
    const int threadId = StringValue::intValue(KeyPath::text(m_threadInfo, QStringLiteral("Thread/id")));
    // The page number goes along with the request, and requestFinished() takes it from the answer
    // instead of trusting m_currentPage.
    m_load.send(PWForumService::messagesPageRequest(threadId, m_currentPage), m_currentPage);
}

void PWMessagesViewController::requestStarted(HttpRequest *) {}

void PWMessagesViewController::requestFinished(HttpRequest *request)
{
    // Without an answer the method stops here, leaving records, heights and page numbers as they
    // were.
    const std::optional<ForumListLoad::Answer> answer = m_load.finished(request);
    if (!answer)
        return;
    const int page = answer->page;
    // Must be read before m_messages is overwritten below. With no messages so far there is
    // nothing to fade out, and the table is reloaded directly.
    const bool showedMessages = !m_messages.isEmpty();
    // A fade already under way reloads the list when it ends, with whatever page came last.
    if (showedMessages && m_ui && !m_fadingOut) {
        m_fadingOut = true;
        ViewAnimation::fade(
            m_ui->messagesTableView, 1, 0, true, [this] { tableRefresh(); }, fadeOutDuration);
    }
    const PWForumRecords::Page messages = PWForumRecords::messagesPage(answer->reply);
    m_messages = messages.entries;
    m_hasMore = messages.hasMore;
    m_currentPage = m_shownPage = page;
    // Entry i is the height of message i, so this list is rebuilt together with m_messages. A
    // message without text still adds an entry, which keeps the indexes aligned.
    m_textHeights.clear();
    m_textHeights.reserve(m_messages.size());
    for (const QVariant &message : std::as_const(m_messages))
        m_textHeights.append(ChartCell::textViewContentHeight(
            KeyPath::text(message.toMap(), QStringLiteral("Message/message"))));
    if (!showedMessages && m_ui)
        m_ui->messagesTableView->reloadData();
    m_load.clearPrompt();
}

void PWMessagesViewController::tableRefresh()
{
    // Cleared before the view check, so that a later page can start a fade of its own.
    m_fadingOut = false;
    if (!m_ui)
        return;
    m_ui->messagesTableView->reloadData();
    ViewAnimation::fade(m_ui->messagesTableView, 0, 1, true, {}, fadeInDuration);
}

void PWMessagesViewController::requestFailed(HttpRequest *request)
{
    m_load.failed(request);
}

// The page shown stays, and the next "Next Page..." asks again for the page that failed.
void PWMessagesViewController::failed()
{
    // With page 2 shown and page 3 failed, this goes from 3 back to 2, and the next tap counts up
    // to 3 again. Without it that tap would ask for page 4.
    m_currentPage = m_shownPage;
}

bool PWMessagesViewController::isNextPageRow(const IndexPath &indexPath) const
{
    // With 20 messages, rows 0 to 19 are messages and row 20 is "Next Page...". The test ignores
    // m_hasMore, which decides in numberOfRowsInSection() whether that row exists.
    return indexPath.row() >= m_messages.size();
}

qreal PWMessagesViewController::calculateHeightForIndexPath(const IndexPath &indexPath) const
{
    if (isNextPageRow(indexPath))
        return 44;
    // value() gives 0 for an index outside the list, where at() would assert.
    return m_textHeights.value(indexPath.row());
}

int PWMessagesViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int PWMessagesViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_messages.size()) + (m_hasMore ? 1 : 0);
}

qreal PWMessagesViewController::heightForRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    if (isNextPageRow(indexPath))
        return 44;
    const qreal height = calculateHeightForIndexPath(indexPath);
    // Short texts still get a row of 100: a height of 62 becomes 100, while 140 stays 140.
    return height <= 100 ? 100 : height;
}

TableViewCell *PWMessagesViewController::cellForRowAtIndexPath(TableView *tableView,
                                                               const IndexPath &indexPath)
{
    auto *cell =
        qobject_cast<ChartCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    // The cast gives null both when no cell is waiting for reuse and when the waiting one is of
    // another class; either way a new one is made.
    if (!cell)
        cell = new ChartCell(TableViewCell::CellStyle::Default, QStringLiteral("Cell"));
    cell->setAccessoryType(TableViewCell::AccessoryType::None);
    if (isNextPageRow(indexPath)) {
        cell->setCellSize(QSizeF(320, 44));
        cell->setCellType(6);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::Gray);
        cell->titleLabel()->setText(QStringLiteral("Next Page..."));
        return cell;
    }
    const QVariantMap message = m_messages.at(indexPath.row()).toMap();
    cell->setCellType(3);
    cell->textView()->setText(KeyPath::text(message, QStringLiteral("Message/message")));
    PWRemoteImageView *avatar = cell->remoteImage();
    // Set for each row in both directions, since a reused cell may have been the first row before.
    avatar->setRoundTop(indexPath.row() == 0);
    avatar->setRoundBottom(false);
    avatar->setRadius(7.5);
    avatar->setMoveImageDynamicallyForRoundedTable(true);
    avatar->setPlaceholderImage(QStringLiteral("AvatarPlaceholder.png"));
    avatar->setRemoteImageURL(PWForumService::avatarAddress(), true);
    // A reused row must not keep the badge of the author it showed before.
    const QString badge = PWForumRecords::badgeForMembershipMode(
        KeyPath::text(message, QStringLiteral("User/membership_mode")));
    cell->buttonOne()->setImage(badge.isEmpty() ? QImage() : UIImage_Helper::imageNamed(badge),
                                Button::Normal);
    cell->titleLabel()->setText(
        QStringLiteral("%1 says:").arg(KeyPath::text(message, QStringLiteral("User/username"))));
    // The cell is given the measured text height, not the row's minimum of 100: a text of 62
    // passes 62 here, while heightForRowAtIndexPath() answers 100.
    cell->setCellSize(QSizeF(320, calculateHeightForIndexPath(indexPath)));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

void PWMessagesViewController::quickReplyViewControllerDidEditText(QuickReplyViewController *box,
                                                                   TextView *textView)
{
    if (!m_ui || !box || !textView)
        return;
    ScrollView *scroll = box->scrollView();
    // Taken before the animations start, so this is the text view's height from before this edit.
    // The box's position and height below are worked out from it.
    qreal before = textView->height();
    const int content = int(std::lround(textView->document()->size().height()));
    auto *group = new QParallelAnimationGroup(view());
    if (!textView->text().isEmpty()) {
        animateFrame(group, textView, QRect(40, 0, 210, content));
        // The text view takes its full content height while the scroll view around it stops at
        // 100: content of 130 gives 130 and 100, and the rest is reached by scrolling.
        animateFrame(group, scroll, QRect(40, 0, 230, content >= 100 ? 100 : content));
        scroll->setContentSize(QSize(0, content));
    } else {
        // An emptied text brings the box back to 40, whatever height it had grown to.
        before = 40;
        animateFrame(group, textView, QRect(40, 0, 210, 40));
        animateFrame(group, scroll, QRect(40, 0, 230, 40));
        scroll->setContentSize(QSize(0, 40));
    }
    // From 136 up, the last 100 points are brought into sight: content of 136 gives an offset of
    // 36. Below that the offset is left alone.
    if (content >= 136)
        scroll->setContentOffset(QPoint(0, content - 100));
    const int tabBar = tabBarController() ? tabBarController()->tabBar()->height() : 0;
    // The top edge of the box, which is also the new height of the list. With a view of 367, a tab
    // bar of 49, no keyboard height and a previous text height of 60, y is 367 + 49 - 0 - 60 =
    // 356. At most 100 is taken off for the text.
    const int y =
        int(std::lround(view()->height() + tabBar - m_keyboardSize.height() - (before < 100 ? before : 100)));
    animateFrame(group, box->view(), QRect(0, y, 320, int(std::lround(before))));
    animateFrame(group, m_ui->messagesTableView, QRect(0, 0, 320, y));
    group->start(QAbstractAnimation::DeleteWhenStopped);
    // The top of the text in sight, as a (0, 0, 10, 10) rectangle scrolled into view.
    textView->verticalScrollBar()->setValue(0);
    TableView *table = m_ui->messagesTableView;
    // An empty list has no visible rows, and last() must not be called on an empty QList.
    const QList<IndexPath> visible = table->indexPathsForVisibleRows();
    if (!visible.isEmpty())
        table->scrollToRowAtIndexPath(visible.last(), TableView::ScrollPosition::Bottom, false);
}

IndexPath PWMessagesViewController::willSelectRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    // Message rows answer with an empty IndexPath, so only the "Next Page..." row is offered for
    // selection.
    return isNextPageRow(indexPath) ? indexPath : IndexPath();
}

void PWMessagesViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    // Done before the checks, so the highlight also goes when the tap is ignored during a load.
    tableView->deselectRowAtIndexPath(indexPath, true);
    // A second tap during a load would raise m_currentPage again: with page 1 shown and 2 on its
    // way, it would ask for 3 and skip a page.
    if (!isNextPageRow(indexPath) || m_load.isLoading())
        return;
    // Must come before refreshMessages(), which builds the request from m_currentPage.
    ++m_currentPage;
    refreshMessages();
}
