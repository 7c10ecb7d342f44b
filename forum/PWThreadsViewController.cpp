#include "forum/PWThreadsViewController.h"

#include "forum/PWForumRecords.h"
#include "forum/PWForumService.h"
#include "forum/PWMessagesViewController.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "kit/cells/ChartCell.h"
#include "platform/foundation/StringValue.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"

#include "ui_PWThreadsView.h"

PWThreadsViewController::PWThreadsViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

PWThreadsViewController::~PWThreadsViewController() = default;

TableView *PWThreadsViewController::threadsTableView() const
{
    return m_ui ? m_ui->threadsTableView : nullptr;
}

void PWThreadsViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::PWThreadsView>();
    m_ui->setupUi(view);
    ListScreen::prepareTable(m_ui->threadsTableView, this, this);
    setView(view);
}

void PWThreadsViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    m_currentPage = 0;
    refreshThreads();
}

void PWThreadsViewController::refreshThreads()
{
    navigationItem()->setTitle(KeyPath::text(m_topicInfo, QStringLiteral("Topic/name")));
    const int topicId = StringValue::intValue(KeyPath::text(m_topicInfo, QStringLiteral("Topic/id")));
    m_load.send(PWForumService::threadsPageRequest(topicId, m_currentPage), m_currentPage);
}

void PWThreadsViewController::requestFinished(HttpRequest *request)
{
    const std::optional<ForumListLoad::Answer> answer = m_load.finished(request);
    if (!answer)
        return;
    const int page = answer->page;
    const PWForumRecords::Page threads = PWForumRecords::threadsPage(answer->reply);
    // Replacing on page 0 keeps a repeated first load from listing its threads twice. If page 0
    // brought 25 threads, the first of page 1 lands in row 25.
    if (page == 0)
        m_threads = threads.entries;
    else
        m_threads.append(threads.entries);
    m_hasMore = threads.hasMore;
    m_currentPage = m_shownPage = page;
    if (m_ui)
        m_ui->threadsTableView->reloadData();
    m_load.clearPrompt();
}

void PWThreadsViewController::requestFailed(HttpRequest *request)
{
    m_load.failed(request);
}

// The list stays as it was and the next "Show More..." asks again for the page that failed.
void PWThreadsViewController::failed()
{
    m_currentPage = m_shownPage;
    if (m_ui) {
        TableView *table = m_ui->threadsTableView;
        // didSelectRowAtIndexPath() leaves "Show More..." selected while its page loads. No reload
        // follows a failure, so the highlight has to be removed here.
        table->deselectRowAtIndexPath(table->indexPathForSelectedRow(), true);
    }
}

int PWThreadsViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int PWThreadsViewController::numberOfRowsInSection(TableView *, int)
{
    // With 25 threads and a further page there are 26 rows, and row 25 is "Show More...".
    return int(m_threads.size()) + (m_hasMore ? 1 : 0);
}

qreal PWThreadsViewController::heightForRowAtIndexPath(TableView *, const IndexPath &)
{
    return 44;
}

TableViewCell *PWThreadsViewController::cellForRowAtIndexPath(TableView *tableView,
                                                              const IndexPath &indexPath)
{
    auto *cell =
        qobject_cast<ChartCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell)
        cell = new ChartCell(TableViewCell::CellStyle::Subtitle, QStringLiteral("Cell"));
    // Both branches set type, title and accessory, because a reused cell may come from the other
    // kind of row.
    if (indexPath.row() < m_threads.size()) {
        cell->setCellType(0);
        cell->titleLabel()->setText(
            KeyPath::text(m_threads.at(indexPath.row()).toMap(), QStringLiteral("Thread/subject")));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    } else {
        cell->setCellSize(QSizeF(320, 44));
        cell->setCellType(1);
        cell->titleLabel()->setText(QStringLiteral("Show More..."));
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
    }
    return cell;
}

void PWThreadsViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    if (indexPath.row() < m_threads.size()) {
        auto *messages = new PWMessagesViewController;
        // Must precede the push: the messages screen reads the record for its title and first
        // request as soon as its view loads.
        messages->setThreadInfo(m_threads.at(indexPath.row()).toMap());
        ListScreen::push(this, messages);
        tableView->deselectRowAtIndexPath(indexPath, true);
        return;
    }
    // Another tap during a load would count m_currentPage up twice and leave a gap in the list.
    if (m_load.isLoading())
        return;
    ++m_currentPage;
    refreshThreads();
}
