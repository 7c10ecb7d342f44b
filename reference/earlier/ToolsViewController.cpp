/*
 * Shows a fixed menu of two rows and pushes a new screen for the row that is tapped. loadView
 * builds the widgets from the interface file and makes this object both data source and delegate
 * of the table, which then asks it for counts and cells and reports taps. No choice is stored
 * between calls: the row index alone decides both the label and the screen.
 */
#include "reference/earlier/ToolsViewController.h"

#include "kit/ListScreen.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/MobsViewController.h"
#include "reference/earlier/SeedViewController.h"

#include "ui_ToolsView.h"

ToolsViewController::ToolsViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

// Defined here rather than in the header because deleting m_ui needs the complete Ui::ToolsView,
// which ui_ToolsView.h provides.
ToolsViewController::~ToolsViewController() = default;

TableView *ToolsViewController::tableView() const
{
    return m_ui ? m_ui->tableView : nullptr;
}

void ToolsViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ToolsView>();
    m_ui->setupUi(view);
    m_ui->tableView->setDataSource(this);
    m_ui->tableView->setDelegate(this);
    setView(view);
}

void ToolsViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    setTitle(QStringLiteral("Useful Tools"));
}

int ToolsViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int ToolsViewController::numberOfRowsInSection(TableView *, int)
{
    // This count, the labels in cellForRowAtIndexPath and the branches in didSelectRowAtIndexPath
    // must change together: a third row would be labelled "Mobs" and open nothing when tapped.
    return 2;
}

TableViewCell *ToolsViewController::cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    const QString identifier = QStringLiteral("Cell");
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, identifier);
    cell->textLabel()->setText(indexPath.row() == 0 ? QStringLiteral("Seed Generator")
                                                    : QStringLiteral("Mobs"));
    cell->textLabel()->setFont(Font::boldSystemFontOfSize(16));
    cell->textLabel()->setTextAlignment(Qt::AlignCenter);
    cell->detailTextLabel()->setText(QStringLiteral(""));
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

void ToolsViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row() == 0)
        ListScreen::push(this, new SeedViewController);
    else if (indexPath.row() == 1)
        ListScreen::push(this, new MobsViewController);
}
