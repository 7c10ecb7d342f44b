/*
 * Serves a fixed table from one constant array: the row number is the index into it, and row
 * count, heights and cell contents are all read from there. The controller is the table's data
 * source and delegate at once, connected in loadView(). Lookups by row go through tierAt(), which
 * guards the range.
 */
#include "forum/MembershipOptionsViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/PWRemoteImageView.h"
#include "kit/cells/ChartCell.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/tables/TableView.h"

#include "ui_MembershipOptionsView.h"

#include <array>

namespace {

// One row's layout and contents. Both frames are in the cell's own coordinates, so they have to
// fit within height.
struct Tier
{
    qreal height;
    const char *title;
    const char *description;
    // The label's line limit, in each entry one more than the lines in its text: the club's five
    // benefits have 6.
    int lines;
    QRect descriptionFrame;
    QRect pictureFrame;
    const char *picture;
};

// The order here is the order on screen. Each picture fills its row's height, and each description
// ends 10 above the bottom: for the club 30 + 100 = 130 of 140, for VIP 30 + 130 = 160 of 170.
// Pictures end at x 10 + 109 = 119, short of the text at 128. A changed height therefore needs
// both frames changed with it, and a further tier needs a larger array size.
const std::array<Tier, 3> tiers{{
    {140, "Club Member",
     "- Club Member Badge\n- Community access\n- Custom Avatar\n- Priority content updates\n- Send/receive "
     "PM",
     6, QRect(128, 30, 150, 100), QRect(10, 0, 109, 140), "tier_club"},
    {170, "VIP Member",
     "- Exclusive VIP Badge\n- Community access\n- Custom Avatar\n- Colour username\n- Priority content "
     "updates\n- Added to VIP list\n- Send/receive PM\n- Warm fuzzy feeling",
     9, QRect(128, 30, 150, 130), QRect(10, 0, 109, 170), "tier_vip"},
    {90, "Guest Member", "- Community access\n- Receive PM", 3, QRect(128, 30, 150, 50),
     QRect(10, 0, 109, 90), "tier_guest"},
}};

const Tier *tierAt(const IndexPath &indexPath)
{
    // Rows 0 to 2 give a tier and any other row gives null, which callers must check.
    return indexPath.row() >= 0 && indexPath.row() < int(tiers.size()) ? &tiers[indexPath.row()] : nullptr;
}

} // namespace

MembershipOptionsViewController::MembershipOptionsViewController(QObject *parent)
    : PWBaseViewController(parent)
{
}

MembershipOptionsViewController::~MembershipOptionsViewController() = default;

TableView *MembershipOptionsViewController::itemsTableView() const
{
    return m_ui ? m_ui->itemsTableView : nullptr;
}

void MembershipOptionsViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::MembershipOptionsView>();
    m_ui->setupUi(view);
    TableView *table = m_ui->itemsTableView;
    table->setDataSource(this);
    table->setDelegate(this);
    setView(view);
}

void MembershipOptionsViewController::viewDidLoad()
{
    PWBaseViewController::viewDidLoad();
    m_ui->itemsTableView->setBackgroundColor(Color::clear());
    m_ui->itemsTableView->setOpaque(false);
}

int MembershipOptionsViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int MembershipOptionsViewController::numberOfRowsInSection(TableView *, int)
{
    // Taken from the array itself, so the count follows when a tier is added or removed.
    return int(tiers.size());
}

qreal MembershipOptionsViewController::heightForRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    const Tier *tier = tierAt(indexPath);
    // A row without a tier collapses to height 0.
    return tier ? tier->height : 0;
}

TableViewCell *MembershipOptionsViewController::cellForRowAtIndexPath(TableView *tableView,
                                                                      const IndexPath &indexPath)
{
    auto *cell =
        qobject_cast<ChartCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    // The cast gives null both when no cell is waiting for reuse and when the waiting one is of
    // another kind; either way a new one is made under the same identifier.
    if (!cell)
        cell = new ChartCell(TableViewCell::CellStyle::Default, QStringLiteral("Cell"));
    cell->setCellType(5);
    const Tier *tier = tierAt(indexPath);
    if (!tier)
        return cell;
    // A reused cell may still show another tier, so text, line limit, frames and picture are all
    // set again on each call.
    cell->titleLabel()->setFont(Font::boldSystemFontOfSize(16));
    cell->titleLabel()->setText(QString::fromUtf8(tier->title));
    Label *description = cell->descLabel();
    description->setText(QString::fromUtf8(tier->description));
    description->setNumberOfLines(tier->lines);
    description->setGeometry(tier->descriptionFrame);
    description->setBackgroundColor(Color::clear());
    cell->remoteImage()->setFrame(tier->pictureFrame);
    // The array holds the bare picture name; the extension is passed separately.
    cell->remoteImage()->setPath(FileSystemHelper::dataFilePathInBundleForName(
        QString::fromLatin1(tier->picture), QStringLiteral("png")));
    return cell;
}

void MembershipOptionsViewController::didSelectRowAtIndexPath(TableView *tableView,
                                                              const IndexPath &indexPath)
{
    // Tiers are for reading only: a tap just fades the selection away again.
    tableView->deselectRowAtIndexPath(indexPath, true);
}
