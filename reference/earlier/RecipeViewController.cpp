/*
 * Turns one recipe record into an HTML page and shows it in a web view. The record must be set
 * before the view loads, because viewDidLoad builds the markup once from m_userInfo. pageMarkup
 * picks the crafting or the smelting layout, then adds the ingredient counts and the summary, with
 * names, pictures and links looked up through the shared managers. The helpers at the top turn
 * text from the data into link and picture markup. Taps on the page's links and the progress of
 * its loading come back through the web view delegate methods.
 */
#include "reference/earlier/RecipeViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/InAppBrowserRouting.h"
#include "kit/UIImage_Helper.h"
#include "kit/html/HTMLKitHelpers.h"
#include "kit/html/HTMLLiteral.h"
#include "kit/html/HTMLPage.h"
#include "kit/html/HTMLText.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/navigation/NavigationController.h"
#include "reference/earlier/CaptionManager.h"
#include "reference/earlier/DefinitionManager.h"
#include "reference/earlier/EarlierPlist.h"
#include "reference/earlier/GraphicManager.h"

#include "ui_RecipeView.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// A patch's link as the page may use it: addresses naming a scheme other than http or https
// (javascript:, data:, file: ...) read as no link ("#"); "#" and relative names stay.
QString safeInfo(const QString &info)
{
    // Only a name directly before the first colon counts as a scheme, after optional white space.
    // "a/b:c" doesn't match, since "/" can't be part of the name, and so stays a relative address.
    static const QRegularExpression scheme(QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(info);
    if (!match.hasMatch())
        return info;
    const QString name = match.captured(1).toLower();
    return name == QLatin1String("http") || name == QLatin1String("https") ? info : QStringLiteral("#");
}

QString infoURL(const QString &graphic)
{
    return safeInfo(DefinitionManager::sharedDefinitionManager().infoURLForName(graphic));
}

QString pictureAddress(const QString &graphic)
{
    const QString file = GraphicManager::sharedGraphicManager().imageFilenameForName(graphic);
    // A graphic name from the data file that leads outside the documents folder shows no picture.
    if (!FileSystemHelper::isDocumentsName(file))
        return QString();
    // The full encoding writes a space as %20, so the address holds percent signs; callers must
    // mind this when they fill it into a pattern.
    return QUrl::fromLocalFile(FileSystemHelper::dataFilePathInDocuments(file)).toString(QUrl::FullyEncoded);
}

QString ingredientLink(const QString &piece)
{
    // The readable name serves as the alternative text and, when the piece has no link of its own,
    // as the base of a relative one.
    const QString name = DefinitionManager::sharedDefinitionManager().nameForName(piece);
    QString link = infoURL(piece);
    // "Iron Ingot" without a link leads to "Iron_Ingot", which the page resolves against its base
    // address. The replacement works on a copy, because the name is still needed with its spaces.
    if (link == QLatin1String("#") || link.isEmpty())
        link = QString(name).replace(QLatin1Char(' '), QLatin1Char('_'));
    // All three values go into one arg call, which fills the places in a single pass. With chained
    // calls, the "%20" of a picture address would be taken for a place marker.
    return QStringLiteral("<a href='%1'><img src='%2' alt='%3'/></a>")
        .arg(HTMLText::escape(link), HTMLText::escape(pictureAddress(piece)), HTMLText::escape(name));
}

// Unlike an ingredient, a result without a link keeps "#" and gets no address made from its name.
QString resultLink(const QString &graphic)
{
    return QStringLiteral("<a href='%1'><img src='%2' alt=''/></a>")
        .arg(HTMLText::escape(infoURL(graphic)), HTMLText::escape(pictureAddress(graphic)));
}

std::shared_ptr<HTMLDiv> divOfClass(const QString &className)
{
    auto div = HTMLDiv::create();
    div->setClassName(className);
    return div;
}

} // namespace

RecipeViewController::RecipeViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

RecipeViewController::~RecipeViewController()
{
    // The pointer is a QPointer and turns null if the web view was destroyed earlier. A web view
    // that is still alive must not call back into a destroyed delegate.
    if (m_recipeWebView)
        m_recipeWebView->setDelegate(nullptr);
}

ActivityIndicator *RecipeViewController::activityIndicator() const
{
    return m_ui ? m_ui->activityIndicator : nullptr;
}

void RecipeViewController::loadView()
{
    auto *view = new QWidget;
    // This object holds only the pointers to the outlets; the widgets themselves belong to the
    // view they are placed in.
    m_ui = std::make_unique<Ui::RecipeView>();
    m_ui->setupUi(view);
    m_recipeWebView = m_ui->recipeWebView;
    // Set before viewDidLoad starts the page, so that this first load already reaches the delegate
    // methods.
    m_recipeWebView->setDelegate(this);
    setView(view);
}

void RecipeViewController::viewDidLoad()
{
    setDisableBackground(true);
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
    // The base address is what relative names in the markup, such as "Style.css" and
    // "disclosure.png", are resolved against.
    m_recipeWebView->loadHTMLString(pageMarkup(), HTMLKitHelpers::getBaseURL());
    m_recipeWebView->setOpaque(false);
    setTitle(EarlierPlist::text(m_userInfo, "Name"));
    UIViewControllerWithAd::viewDidLoad();
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("blackbg.gif")));
}

QString RecipeViewController::pageMarkup() const
{
    auto page = HTMLPage::create();
    page->addCSSFile(QStringLiteral("Style.css"));
    // The presence of the key decides; its value isn't read.
    page->addDiv(m_userInfo.contains(QStringLiteral("Smeltable")) ? generateSmeltingTable()
                                                                  : generateCraftingTable());
    page->addDiv(generateIngredientsList());
    page->addDiv(generateDescription());
    return page->serialise();
}

QStringList RecipeViewController::pieces() const
{
    const QString ingredients = EarlierPlist::text(m_userInfo, "Ingredients");
    // Splitting an empty string would give one empty piece instead of none, hence the test.
    // Positions carry meaning, so "0" entries are kept here and left to the callers:
    // "Stick,0,Stick" gives three pieces.
    return ingredients.isEmpty() ? QStringList() : ingredients.split(QLatin1Char(','));
}

std::shared_ptr<HTMLDiv> RecipeViewController::generateCraftingTable() const
{
    auto container = divOfClass(QStringLiteral("stoneholmContainer"));
    auto ingredients = divOfClass(QStringLiteral("stoneholmIngredients"));
    for (const QString &piece : pieces()) {
        auto cell = HTMLDiv::create();
        // A "0" still gets its empty cell. Without it, the pieces after it would move up one place
        // in the grid.
        if (piece != QLatin1String("0"))
            cell->addControl(HTMLLiteral::create(ingredientLink(piece)));
        ingredients->addControl(cell);
    }
    auto result = divOfClass(QStringLiteral("stoneholmResult"));
    result->addControl(HTMLLiteral::create(resultLink(EarlierPlist::text(m_userInfo, "Graphic"))));
    container->addControl(ingredients);
    container->addControl(divOfClass(QStringLiteral("stoneholmArrow")));
    container->addControl(result);
    return container;
}

std::shared_ptr<HTMLDiv> RecipeViewController::generateSmeltingTable() const
{
    auto container = divOfClass(QStringLiteral("stoneholmContainer_Smelt"));
    auto smelt = divOfClass(QStringLiteral("stoneholmSmelt"));
    const QStringList all = pieces();
    for (qsizetype i = 0; i < all.size(); ++i) {
        auto cell = HTMLDiv::create();
        if (all.at(i) != QLatin1String("0")) {
            // The class carries the position in the list, counted from 0 with the "0" entries
            // included: "Ore,0,Coal" gives smelt_0, a cell without a class, and smelt_2.
            cell->setClassName(QStringLiteral("smelt_%1").arg(i));
            cell->setDivContents(ingredientLink(all.at(i)));
        }
        smelt->addControl(cell);
    }
    auto result = divOfClass(QStringLiteral("stoneholmResult_Smelt"));
    result->addControl(HTMLLiteral::create(resultLink(EarlierPlist::text(m_userInfo, "Graphic"))));
    // The result goes inside the smelting block as its last child, whereas the crafting layout
    // puts it beside the ingredients.
    smelt->addControl(result);
    container->addControl(smelt);
    return container;
}

std::shared_ptr<HTMLDiv> RecipeViewController::generateIngredientsList() const
{
    // Counted in the order each piece first appears.
    QStringList order;
    // A hash keeps no order of its own, so the list above remembers it. "Stick,Coal,0,Stick" gives
    // Stick 2 and Coal 1, in that order.
    QHash<QString, int> counts;
    for (const QString &piece : pieces()) {
        if (piece == QLatin1String("0"))
            continue;
        if (!counts.contains(piece))
            order << piece;
        // The operator inserts a zero for a new piece, so its first appearance counts as 1. The
        // contains test must therefore come before this line.
        ++counts[piece];
    }
    // With nothing to count, an empty block is returned, without the heading and the "Recipe
    // makes" line.
    if (order.isEmpty())
        return HTMLDiv::create();

    auto list = divOfClass(QStringLiteral("ingredientsList"));
    list->addControl(
        HTMLLiteral::create(QStringLiteral("<div class='ingredientsHeader'><h1>Ingredients</h1></div>")));
    // The list's opening and closing tags are separate literals, so the items must be added
    // between them.
    list->addControl(HTMLLiteral::create(QStringLiteral("<ul>")));
    for (const QString &piece : std::as_const(order)) {
        // The count fills %1 first; the link and the name then fill %2 and %3 together, so a
        // percent sign in the link isn't read as a marker.
        list->addControl(HTMLLiteral::create(
            QStringLiteral(
                "<li><span>%1</span>x <div class='rounded'><a href='%2'>%3</a><img src='disclosure.png' "
                "alt=''/></div></li>")
                .arg(counts.value(piece))
                .arg(HTMLText::escape(infoURL(piece)),
                     HTMLText::escape(
                         DefinitionManager::sharedDefinitionManager().nameForGraphicName(piece)))));
    }
    list->addControl(HTMLLiteral::create(QStringLiteral("</ul>")));
    const QString quantity = EarlierPlist::text(m_userInfo, "QuantityProduced");
    // The quantity is compared as text: "1" leaves the name as it is, and any other value, even an
    // empty one, adds the ending.
    list->addControl(HTMLLiteral::create(
        QStringLiteral("<p style='text-align: center;'>Recipe makes <b>%1</b> %2%3</p>")
            .arg(HTMLText::escape(quantity), HTMLText::escape(EarlierPlist::text(m_userInfo, "Name")),
                 quantity == QLatin1String("1") ? QString() : QStringLiteral("'s"))));
    return list;
}

std::shared_ptr<HTMLDiv> RecipeViewController::generateDescription() const
{
    const QString graphic = EarlierPlist::text(m_userInfo, "Graphic");
    // The caption brings its own formatting, so it is sanitized here and not escaped, and then
    // goes into the page as markup.
    QString summary = HTMLText::sanitizeMarkup(CaptionManager::sharedCaptionManager().captionForName(graphic),
                                               HTMLText::Links::WebAndFiles);
    const int id = GraphicManager::sharedGraphicManager().imageIDForName(graphic);
    // An ID of 0 means there is none to show. The line is appended after the sanitizing, which
    // therefore doesn't touch its markup.
    if (id != 0)
        summary += QStringLiteral("<p class='object_id'>Object ID: %1</p>").arg(id);
    auto description = divOfClass(QStringLiteral("ingredientsList"));
    description->addControl(
        HTMLLiteral::create(QStringLiteral("<div class='ingredientsHeader'><h1>Summary</h1></div>")));
    description->addControl(
        HTMLLiteral::create(QStringLiteral("<div class='caption'>%1</div>").arg(summary)));
    return description;
}

bool RecipeViewController::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url,
                                                             WebViewNavigationType)
{
    return InAppBrowserRouting::shouldStartLoad(this, url);
}

void RecipeViewController::webViewDidStartLoad(WebView *)
{
    m_ui->activityIndicator->startAnimating();
}

void RecipeViewController::webViewDidFinishLoad(WebView *)
{
    m_ui->activityIndicator->stopAnimating();
}

// A failed load must stop the indicator just as a finished one does, or it would go on turning.
void RecipeViewController::webViewDidFailLoadWithError(WebView *, const QString &)
{
    m_ui->activityIndicator->stopAnimating();
}
