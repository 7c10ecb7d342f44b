/*
 * Lists one level of a nested record and opens either a further list of the same class or a recipe
 * page. The rows are derived from m_itemData on each call, so counting, drawing and tapping agree
 * as long as the record stays the same while the table is shown. It must be set before the view
 * loads, when the title is taken from it. Groups may nest to whatever depth the data has, since
 * each tap hands its row to a new list as that list's record.
 */
#include "reference/earlier/RecipeListViewController.h"

#include "kit/ListScreen.h"
#include "kit/html/HTMLText.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/CaptionManager.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/GraphicManager.h"
#include "reference/earlier/RecipeViewController.h"

#include "ui_RecipeListViewController.h"

RecipeListViewController::RecipeListViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

RecipeListViewController::~RecipeListViewController() = default;

TableView *RecipeListViewController::craftingTableView() const
{
    return m_ui ? m_ui->craftingTableView : nullptr;
}

void RecipeListViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::RecipeListViewController>();
    m_ui->setupUi(view);
    m_ui->craftingTableView->setDataSource(this);
    m_ui->craftingTableView->setDelegate(this);
    setView(view);
}

void RecipeListViewController::viewDidLoad()
{
    // This flag and the table's full-size frame are both set ahead of the base viewDidLoad(),
    // which therefore finds them in place.
    setDisableBackground(true);
    // A screen shown outside a navigation stack has no navigation controller.
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
    if (m_itemData.isValid())
        setTitle(EarlierPlist::text(m_itemData, "Name"));
    m_ui->craftingTableView->setGeometry(0, 0, view()->width(), view()->height());
    UIViewControllerWithAd::viewDidLoad();
}

bool RecipeListViewController::listsVariants() const
{
    return EarlierPlist::has(m_itemData, "Variants");
}

QVariantList RecipeListViewController::rows() const
{
    // A record with both lists is counted, shown and opened from its variants alike.
    return EarlierPlist::list(m_itemData, listsVariants() ? "Variants" : "Items");
}

int RecipeListViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int RecipeListViewController::numberOfRowsInSection(TableView *, int)
{
    return int(rows().size());
}

TableViewCell *RecipeListViewController::cellForRowAtIndexPath(TableView *tableView,
                                                               const IndexPath &indexPath)
{
    const QString identifier = QStringLiteral("Cell");
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, identifier);
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);

    const QVariant row = rows().value(indexPath.row());
    QString graphic = EarlierPlist::text(row, "Graphic");
    QString text = EarlierPlist::text(row, "Name");
    // Starts as an empty string and not as a null variant, because the two differ below: empty
    // asks for the caption, null leaves the line blank.
    QVariant detail = QStringLiteral("");
    // A member with variants of its own stands for all of them: it borrows the first variant's
    // picture, and a name such as "Wool" becomes "Wool...". Rows that are variants themselves skip
    // this and keep their own graphic and name.
    if (!listsVariants() && EarlierPlist::has(row, "Variants")) {
        graphic = EarlierPlist::text(EarlierPlist::list(row, "Variants").value(0), "Graphic");
        text += QStringLiteral("...");
        detail = EarlierPlist::member(row, "Description");
    }
    // An empty detail takes the caption of the pictured graphic; a missing description takes none.
    // A caption is markup for the recipe page: the plain line shows only its text.
    if (detail.typeId() == QMetaType::QString && detail.toString().isEmpty())
        detail = HTMLText::plainText(CaptionManager::sharedCaptionManager().captionForName(graphic));
    cell->textLabel()->setText(text);
    // Set even when there is no detail, since a reused cell would otherwise keep the line of its
    // previous row.
    cell->detailTextLabel()->setText(detail.typeId() == QMetaType::QString ? detail.toString() : QString());
    cell->imageView()->setImage(GraphicManager::sharedGraphicManager().imageForName(graphic));
    return cell;
}

void RecipeListViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    const QVariantList list = rows();
    // The check is needed because at() requires a valid index, unlike the value() used for
    // drawing.
    if (indexPath.row() < 0 || indexPath.row() >= list.size())
        return;
    const QVariant row = list.at(indexPath.row());
    // A variant goes to the recipe page whether or not it has "Ingredients", while a member needs
    // them to go there and otherwise opens as a list. So a member with "Variants" but no
    // "Ingredients" opens a list of its variants, and a tap there reaches the recipe; a member
    // with both goes to the recipe page directly.
    if (!listsVariants() && !EarlierPlist::has(row, "Ingredients")) {
        auto *next = new RecipeListViewController;
        next->setItemData(row);
        ListScreen::push(this, next);
        tableView->deselectRowAtIndexPath(indexPath, true);
        return;
    }
    auto *recipe = new RecipeViewController;
    recipe->setUserInfo(row.toMap());
    ListScreen::push(this, recipe);
}
