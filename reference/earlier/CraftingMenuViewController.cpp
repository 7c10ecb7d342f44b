/*
 * Shows the records of a property list in a table and narrows them while the user types.
 * m_craftingData is the one source of the rows: readCraftingData fills it from the file, a search
 * replaces it with the hits, and reloadData then shows the change. Because the hits take the place
 * of the file's records, a search, a cancel and a refresh each have to read the file again. A
 * tapped record leads to a recipe page if it has ingredients and to a further list if not.
 */
#include "reference/earlier/CraftingMenuViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/ListScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/StringValue.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/SearchBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "platform/ui/tables/TableViewCell.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/GraphicManager.h"
#include "reference/earlier/RecipeListViewController.h"
#include "reference/earlier/RecipeViewController.h"

#include "ui_CraftingMenuView.h"

namespace {
const QString refreshName = QStringLiteral("RefreshData");

// lowerText has to be in lower case already, as only the record's name is lowered here: "iron"
// finds "Iron Sword", but "Iron" would find nothing.
bool matchesByName(const QVariant &record, const QString &lowerText)
{
    return EarlierPlist::text(record, "Name").toLower().contains(lowerText);
}

bool matchesByNumber(const QVariant &record, int number)
{
    const int id =
        GraphicManager::sharedGraphicManager().imageIDForName(EarlierPlist::text(record, "Graphic"));
    // An id of 0 is left out, so a number of 0 matches no record.
    return id != 0 && id == number;
}
} // namespace

CraftingMenuViewController::CraftingMenuViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

// Ui::CraftingMenuView is only declared in the header, so m_ui has to be destroyed here, where the
// type is complete.
CraftingMenuViewController::~CraftingMenuViewController() = default;

TableView *CraftingMenuViewController::craftingTableView() const
{
    return m_ui ? m_ui->craftingTableView : nullptr;
}

SearchBar *CraftingMenuViewController::searchBar() const
{
    return m_ui ? m_ui->searchBar : nullptr;
}

void CraftingMenuViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::CraftingMenuView>();
    m_ui->setupUi(view);
    m_ui->craftingTableView->setDataSource(this);
    m_ui->craftingTableView->setDelegate(this);
    // The search bar heads the list.
    m_ui->craftingTableView->setTableHeaderView(m_ui->searchBar);
    SearchBar *search = m_ui->searchBar;
    // Editing hides the navigation bar; dismissSearchKeyboard brings it back, and the search
    // button, a cancel, a tapped row and a drag of the list all lead there.
    connect(search, &SearchBar::textDidBeginEditing, this, [this, search] {
        search->setShowsCancelButton(true);
        setNavigationBarHidden(true);
    });
    connect(search, &SearchBar::textDidEndEditing, this, [search] { search->setShowsCancelButton(false); });
    connect(search, &SearchBar::searchButtonClicked, this, [this] { dismissSearchKeyboard(); });
    connect(search, &SearchBar::cancelButtonClicked, this, &CraftingMenuViewController::searchCancelled);
    connect(search, &SearchBar::textDidChange, this, &CraftingMenuViewController::searchTextDidChange);
    setView(view);
}

void CraftingMenuViewController::viewDidLoad()
{
    setDisableBackground(true);
    setTitle(QStringLiteral("Stoneholm Lorebook"));
    readCraftingData();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Removing first keeps a single registration if this runs again, so that one notification does
    // not refresh twice.
    center.removeObserver(this, refreshName);
    // refreshData uses m_ui without a check, which holds because the observer is added only once
    // loadView has made it.
    center.addObserver(this, refreshName, [this](const Notification &) { refreshData(); });
    UIViewControllerWithAd::viewDidLoad();
}

void CraftingMenuViewController::readCraftingData()
{
    const QVariant file =
        PropertyList::readFile(FileSystemHelper::dataFilePathInDocuments(QStringLiteral("Crafting.plist")));
    // A file whose root is not a list is treated like a missing one: the value becomes null and
    // the table has no rows.
    m_craftingData = file.typeId() == QMetaType::QVariantList ? file : QVariant();
}

void CraftingMenuViewController::refreshData()
{
    if (NavigationController *navigation = navigationController())
        navigation->popToRootViewController(true);
    readCraftingData();
    m_ui->craftingTableView->reloadData();
}

void CraftingMenuViewController::searchTextDidChange(const QString &text)
{
    Log::write(QStringLiteral("Text changed to %1").arg(text));
    if (!text.isEmpty())
        m_ui->searchBar->setShowsCancelButton(true);
    // Null means that no list was read, so there is nothing to search.
    if (!m_craftingData.isValid())
        return;
    // Starts from the whole file, since m_craftingData may hold the hits of the text before: after
    // "ir" has narrowed the rows, going back to "i" has to widen them again. With an empty text
    // the whole file stays listed.
    readCraftingData();
    if (!text.isEmpty()) {
        // Every match is listed, repeats included: a record found by name and by number shows twice.
        const QString lowerText = text.toLower();
        const int number = StringValue::intValue(text);
        QVariantList hits;
        for (const QVariant &record : m_craftingData.toList()) {
            // The top-level records are only walked through, not matched; the search looks at
            // their Items and at the Variants of those.
            for (const QVariant &member : EarlierPlist::list(record, "Items")) {
                if (matchesByName(member, lowerText))
                    hits << member;
                if (matchesByNumber(member, number))
                    hits << member;
                for (const QVariant &variant : EarlierPlist::list(member, "Variants")) {
                    if (matchesByName(variant, lowerText))
                        hits << variant;
                    if (matchesByNumber(variant, number))
                        hits << member;
                }
            }
        }
        // Without a hit this is an empty list and not null, so the check above still lets the next
        // text through.
        m_craftingData = hits;
    }
    m_ui->craftingTableView->reloadData();
}

void CraftingMenuViewController::searchCancelled()
{
    readCraftingData();
    m_ui->craftingTableView->reloadData();
    dismissSearchKeyboard();
    m_ui->searchBar->setText(QString());
}

void CraftingMenuViewController::dismissSearchKeyboard()
{
    m_ui->searchBar->resignFirstResponder();
    setNavigationBarHidden(false);
}

void CraftingMenuViewController::setNavigationBarHidden(bool hidden)
{
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(hidden, true);
}

int CraftingMenuViewController::numberOfSectionsInTableView(TableView *)
{
    return 1;
}

int CraftingMenuViewController::numberOfRowsInSection(TableView *, int)
{
    return int(m_craftingData.toList().size());
}

TableViewCell *CraftingMenuViewController::cellForRowAtIndexPath(TableView *tableView,
                                                                 const IndexPath &indexPath)
{
    const QVariant record = m_craftingData.toList().value(indexPath.row());
    TableViewCell *cell = EarlierPlist::defaultCell(tableView, EarlierPlist::text(record, "Name"));
    cell->imageView()->setImage(
        GraphicManager::sharedGraphicManager().imageForName(EarlierPlist::text(record, "Graphic")));
    return cell;
}

void CraftingMenuViewController::didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    dismissSearchKeyboard();
    const QVariant record = m_craftingData.toList().value(indexPath.row());
    const QVariant ingredients = EarlierPlist::member(record, "Ingredients");
    Log::write(QStringLiteral("Selected data type: %1").arg(QString::fromLatin1(record.typeName())));
    Log::write(QStringLiteral("Ing = %1")
                   .arg(ingredients.isValid() ? ingredients.toString() : QStringLiteral("(null)")));
    // isValid asks only whether there is a value, so an empty list would count as ingredients too.
    if (ingredients.isValid()) {
        auto *recipe = new RecipeViewController;
        recipe->setUserInfo(record.toMap());
        ListScreen::push(this, recipe);
    } else {
        auto *list = new RecipeListViewController;
        list->setItemData(record);
        ListScreen::push(this, list);
    }
    tableView->deselectRowAtIndexPath(indexPath, true);
}

void CraftingMenuViewController::scrollViewWillBeginDragging(TableView *)
{
    dismissSearchKeyboard();
}
