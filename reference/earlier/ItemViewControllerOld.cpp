/*
 * Shows the sections of an item as one HTML page in a web view. viewDidLoad builds the page
 * through generateDescription and contentMarkup, so it holds what m_itemSections contained at that
 * moment. From then on the controller serves as the web view's delegate: it runs the activity
 * indicator during a load and hands navigation requests to the in-app browser routing.
 */
#include "reference/earlier/ItemViewControllerOld.h"

#include "kit/InAppBrowserRouting.h"
#include "kit/KeyPath.h"
#include "kit/UIImage_Helper.h"
#include "kit/html/HTMLKitHelpers.h"
#include "kit/html/HTMLLiteral.h"
#include "kit/html/HTMLPage.h"
#include "kit/html/HTMLText.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/web/WebView.h"

#include "ui_ItemViewOld.h"

namespace {
// The heart markers stand in for characters the sanitiser leaves alone, so that they survive it and
// only the page's own heart markup replaces them.
const QChar fullHeartMark(0xE000);
// Must differ from the full heart's mark, since contentMarkup tells the two apart by the character
// alone.
const QChar halfHeartMark(0xE001);

QString contentMarkup(QString content)
{
    // Marks already present in the data are dropped first; otherwise they would come out as hearts
    // that the text never asked for.
    content.remove(fullHeartMark).remove(halfHeartMark);
    content.replace(QStringLiteral("<fh/>"), fullHeartMark).replace(QStringLiteral("<hh/>"), halfHeartMark);
    // The heart tags have to be swapped out before this call and the images put in after it. For
    // example, "3<fh/>" passes through as "3" plus one mark and ends as "3" followed by the
    // Heart.png image.
    QString markup = HTMLText::sanitizeMarkup(content, HTMLText::Links::WebAndFiles);
    markup.replace(fullHeartMark,
                   QStringLiteral("<img src='Heart.png' style='margin:1px; top:3px; position:relative;' />"));
    markup.replace(
        halfHeartMark,
        QStringLiteral("<img src='HalfHeart.png' style='margin:1px; top:3px; position:relative;' />"));
    return markup;
}
} // namespace

ItemViewControllerOld::ItemViewControllerOld(QObject *parent) : UIViewControllerWithAd(parent) {}

ItemViewControllerOld::~ItemViewControllerOld()
{
    // Clearing the delegate keeps the web view from calling a controller that is going away. m_ui
    // is null when the view was never loaded.
    if (m_ui)
        m_ui->webView->setDelegate(nullptr);
}

WebView *ItemViewControllerOld::webView() const
{
    return m_ui ? m_ui->webView : nullptr;
}

ActivityIndicator *ItemViewControllerOld::activityIndicator() const
{
    return m_ui ? m_ui->activityIndicator : nullptr;
}

void ItemViewControllerOld::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ItemViewOld>();
    m_ui->setupUi(view);
    setView(view);
}

void ItemViewControllerOld::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("blackbg.gif")));
    m_ui->webView->setOpaque(false);
    // Set before the page is loaded, so that the callbacks of this first load reach the activity
    // indicator.
    m_ui->webView->setDelegate(this);
    const HTMLPagePtr page = HTMLPage::create();
    page->addCSSFile(QStringLiteral("Style.css"));
    page->addDiv(generateDescription());
    // The base address is what relative names in the page, such as Heart.png, are resolved
    // against.
    m_ui->webView->loadHTMLString(page->serialise(), HTMLKitHelpers::getBaseURL());
}

std::shared_ptr<HTMLDiv> ItemViewControllerOld::generateDescription() const
{
    Log::write(QStringLiteral("SECTIONS: %1").arg(m_itemSections.size()));
    QString text;
    for (const QVariant &entry : m_itemSections) {
        const QVariantMap section = entry.toMap();
        const QString title = KeyPath::text(section, QStringLiteral("title"));
        const QString content = KeyPath::text(section, QStringLiteral("content"));
        const QString picture = KeyPath::text(section, QStringLiteral("img"));
        // Worked out once so that the opening and closing tags of the wrapper always match. A
        // section with only a picture gives the centred picture without a wrapper, and one with no
        // values adds nothing.
        const bool block = !title.isEmpty() || !content.isEmpty();
        if (block)
            text += QStringLiteral("<div class='ingredientsList'>");
        if (!title.isEmpty())
            text += QStringLiteral("<div class='ingredientsHeader'><h1>%1</h1></div>")
                        .arg(HTMLText::escape(title));
        if (!picture.isEmpty())
            text += QStringLiteral("<div class='image_centered'><img src='%1'/></div>")
                        .arg(HTMLText::escape(picture));
        // Content may hold markup, so it is sanitised in contentMarkup, while the title and
        // picture are escaped as plain text.
        if (!content.isEmpty())
            text += QStringLiteral("<div class='caption'>%1</div>").arg(contentMarkup(content));
        if (block)
            text += QStringLiteral("</div>");
    }
    auto div = HTMLDiv::create();
    div->addControl(HTMLLiteral::create(text));
    return div;
}

bool ItemViewControllerOld::webViewShouldStartLoadWithRequest(WebView *, const QUrl &url,
                                                              WebViewNavigationType)
{
    return InAppBrowserRouting::shouldStartLoad(this, url);
}

void ItemViewControllerOld::webViewDidStartLoad(WebView *)
{
    // m_ui needs no check in these callbacks: the delegate is set after loadView has created it
    // and cleared in the destructor while it still exists.
    m_ui->activityIndicator->startAnimating();
}

void ItemViewControllerOld::webViewDidFinishLoad(WebView *)
{
    m_ui->activityIndicator->stopAnimating();
}

void ItemViewControllerOld::webViewDidFailLoadWithError(WebView *, const QString &)
{
    // Stopped here too, so that the indicator does not keep spinning after a failed load.
    m_ui->activityIndicator->stopAnimating();
}
