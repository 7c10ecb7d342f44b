#include "forum/PWTopicsViewController.h"

#include "forum/MembershipOptionsViewController.h"
#include "forum/PWForumRecords.h"
#include "forum/PWForumService.h"
#include "forum/PWThreadsViewController.h"
#include "kit/KeyPath.h"
#include "kit/ListScreen.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"

#include "ui_PWTopicsView.h"

PWTopicsViewController::PWTopicsViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

PWTopicsViewController::~PWTopicsViewController() = default;

TableView *PWTopicsViewController::topicsTableView() const
{
    return m_ui ? m_ui->topicsTableView : nullptr;
}

void PWTopicsViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::PWTopicsView>();
    m_ui->setupUi(view);
    ListScreen::prepareTable(m_ui->topicsTableView, this, this);
    setView(view);
}

void PWTopicsViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    auto *tiers = new BarButtonItem(BarButtonItem::SystemItem::Refresh, navigationItem());
    connect(tiers, &BarButtonItem::triggered, this, &PWTopicsViewController::login);
    navigationItem()->setLeftBarButtonItem(tiers);
    // Sent last, when the view and its table already exist to take the answer.
    refreshTopics();
}

void PWTopicsViewController::refreshTopics()
{
    m_load.send(PWForumService::topicsRequest(), 0);
}

void PWTopicsViewController::login()
{
    auto *tiers = new MembershipOptionsViewController;
    presentModalViewController(tiers, ModalWrap::WithNavigationController,
                               QStringLiteral("Membership Options"), QStringLiteral("Cancel"));
}

void PWTopicsViewController::requestFinished(HttpRequest *request)
{
    // m_load decides whether this answer counts; without a value the lists on screen stay as they
    // are.
    const std::optional<ForumListLoad::Answer> answer = m_load.finished(request);
    if (!answer)
        return;
    m_topics = PWForumRecords::topics(answer->reply);
    m_categories = PWForumRecords::categories(answer->reply);
    // Grouping needs both lists, so it runs after both were taken from this reply.
    m_sortedTopics = PWForumRecords::sortTopics(m_topics, m_categories);
    // Without a loaded view the lists are still kept, and only the reload is skipped.
    if (m_ui)
        m_ui->topicsTableView->reloadData();
    m_load.clearPrompt();
}

void PWTopicsViewController::requestFailed(HttpRequest *request)
{
    m_load.failed(request);
}

int PWTopicsViewController::numberOfSectionsInTableView(TableView *)
{
    return int(m_sortedTopics.size());
}

int PWTopicsViewController::numberOfRowsInSection(TableView *, int section)
{
    // value() gives an empty list for a section out of range, so the answer is then 0 rows.
    return int(m_sortedTopics.value(section).size());
}

QString PWTopicsViewController::titleForHeaderInSection(TableView *, int section)
{
    return KeyPath::text(m_categories.value(section).toMap(), QStringLiteral("Category/name"));
}

TableViewCell *PWTopicsViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    // A reused cell still carries the texts of its former row, so everything below is set for new
    // and reused cells alike.
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell"));
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, QStringLiteral("Cell"));
    const QVariantMap topic = m_sortedTopics.value(indexPath.section()).value(indexPath.row()).toMap();
    cell->textLabel()->setText(KeyPath::text(topic, QStringLiteral("Topic/name")));
    cell->detailTextLabel()->setText(KeyPath::text(topic, QStringLiteral("Topic/description")));
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    // White rows as the chart cells have, so the texts read over the dark backdrop.
    cell->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.85));
    return cell;
}

void PWTopicsViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    auto *threads = new PWThreadsViewController;
    // Set before the push, so the new screen has its topic by the time it is shown.
    threads->setTopicInfo(m_sortedTopics.value(indexPath.section()).value(indexPath.row()).toMap());
    ListScreen::push(this, threads);
    tableView->deselectRowAtIndexPath(indexPath, true);
}
