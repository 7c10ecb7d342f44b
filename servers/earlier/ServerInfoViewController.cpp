/*
 * Builds an HTML page from one server's texts, shows it in a web view over a tiled background and
 * offers to mail the same page. The server has to be set before the view loads, because
 * viewDidLoad reads its name for the title and renders the page once. The share button leads to an
 * action sheet, the sheet's first button to a mail composer, and the composer's end closes it
 * again. The web view reports its loading back here, which drives the activity indicator.
 */
#include "servers/earlier/ServerInfoViewController.h"

#include "kit/UIImage_Helper.h"
#include "kit/html/HTMLDiv.h"
#include "kit/html/HTMLKitHelpers.h"
#include "kit/html/HTMLPage.h"
#include "kit/html/HTMLText.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/navigation/TabBar.h"
#include "platform/ui/navigation/TabBarController.h"
#include "platform/ui/sheets/ActionSheet.h"
#include "platform/ui/sheets/MailComposeViewController.h"
#include "platform/web/WebView.h"

#include "ui_ServerInfoView.h"

#include <QFile>

namespace {
// The page's style sheet colours its text for the screen's dark tiles and leaves the page clear; a
// mail has no tiles behind it, so it brings a ground of its own that the text reads on. It stands
// first and outranks the sheet's body rule: a mail reader may stop at a rule it cannot parse.
const QString MailGround = QStringLiteral("html body { background-color: #2e211d; }\n");

// A null id leaves the element without an id attribute; the test is isNull, so an empty but
// non-null text would still be set. The contents go in as HTML, so callers escape foreign text
// before they pass it.
std::shared_ptr<HTMLDiv> div(const QString &id, const QString &contents)
{
    auto element = HTMLDiv::create();
    if (!id.isNull())
        element->setID(id);
    element->setDivContents(contents);
    return element;
}
} // namespace

ServerInfoViewController::ServerInfoViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

ServerInfoViewController::~ServerInfoViewController() = default;

WebView *ServerInfoViewController::webView() const
{
    return m_ui ? m_ui->webView : nullptr;
}

ActivityIndicator *ServerInfoViewController::activityIndicator() const
{
    return m_ui ? m_ui->activityIndicator : nullptr;
}

void ServerInfoViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ServerInfoView>();
    m_ui->setupUi(view);
    // The indicator shows only between the start and the end of a load, so the three web view
    // callbacks need only start and stop it.
    m_ui->activityIndicator->setHidesWhenStopped(true);
    m_ui->webView->setDelegate(this);
    setView(view);
}

void ServerInfoViewController::viewDidLoad()
{
    setDisableBackground(true);
    UIViewControllerWithAd::viewDidLoad();
    navigationItem()->setTitle(m_server.name());
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("blackbg.gif")));
    showInfo();
    // Without a way to send mail there is no button, so share() is not reachable by a tap; mailing
    // is the sheet's sole offer.
    if (MailComposeViewController::canSendMail()) {
        auto *action = new BarButtonItem(BarButtonItem::SystemItem::Action, this);
        connect(action, &BarButtonItem::triggered, this, &ServerInfoViewController::share);
        navigationItem()->setRightBarButtonItem(action);
    }
}

void ServerInfoViewController::showInfo()
{
    // The style sheet leaves the page clear, so the web view must be see-through as well for the
    // tiles set in viewDidLoad to appear behind the text.
    m_ui->webView->setOpaque(false);
    m_ui->webView->loadUntrustedHTMLString(buildPage());
}

// Returns the whole page as text and changes nothing, so the screen and the mail share one source.
// The page holds two blocks of the same class: the title, then a container with the address, the
// description and the settings, in which a server without properties still gets the "Settings:"
// heading. Server texts are escaped before they enter the markup: a name such as "A & B" is shown
// as typed, and an angle bracket in it opens no element.
QString ServerInfoViewController::buildPage() const
{
    HTMLPage page;
    page.addCSSFile(QStringLiteral("Style.css"));
    page.setViewportWidth(QStringLiteral("320px"));

    auto title =
        div(QStringLiteral("title"), QStringLiteral("<h1>%1</h1>").arg(HTMLText::escape(m_server.name())));
    title->setClassName(QStringLiteral("server_container"));
    page.addDiv(title);

    auto container = div(QString(), QString());
    container->setClassName(QStringLiteral("server_container"));
    container->addControl(
        div(QStringLiteral("ip"),
            QStringLiteral("<p><span>Server IP:</span> %1</p>").arg(HTMLText::escape(m_server.ip()))));
    container->addControl(
        div(QStringLiteral("desc"), QStringLiteral("<p>%1</p>").arg(HTMLText::escape(m_server.desc()))));
    auto properties = div(QStringLiteral("properties"), QStringLiteral("<p><span>Settings:</span></p>"));
    for (const QString &property : m_server.properties())
        properties->addControl(
            div(QString(), QStringLiteral("<span id='feature'>%1</span>").arg(HTMLText::escape(property))));
    container->addControl(properties);
    page.addDiv(container);
    return page.serialise();
}

void ServerInfoViewController::share()
{
    auto *sheet = new ActionSheet(QStringLiteral("Share this server?"), this, QStringLiteral("Dismiss"),
                                  QString(), {QStringLiteral("Email")});
    // The sheet rises from the tab bar when the screen sits in a tab controller; otherwise its own
    // view carries it.
    if (TabBarController *tabs = tabBarController())
        sheet->showFromTabBar(tabs->tabBar());
    else
        sheet->showInView(view());
}

QString ServerInfoViewController::mailBody() const
{
    // Stays empty when the style sheet has no path or cannot be opened; the mail then still goes
    // out, with the ground colour as its one rule.
    QString style;
    QFile css(HTMLPage::dataFilePathInBundleForName(QStringLiteral("Style"), QStringLiteral("css")));
    if (!css.fileName().isEmpty() && css.open(QIODevice::ReadOnly))
        style = QString::fromUtf8(css.readAll());
    // The style sheet is embedded because the mail travels without the bundle's files. Both values
    // go into a single arg call, so a percent sign followed by digits in the sheet is not taken
    // for a placeholder. The last arg belongs to the store link's literal alone and does not touch
    // the page text joined before it.
    return QStringLiteral("<style>%1%2</style>").arg(MailGround, style) + u'\n' + buildPage() + u'\n' +
           QStringLiteral("<br/><br/>") +
           QStringLiteral("<a href=\"%1\">Get <b>Stoneholm Lorebook</b> from the App Store</a>")
               .arg(HTMLText::escape(BundleInfo::setting(QStringLiteral("StorePageURL"))));
}

void ServerInfoViewController::actionSheetClickedButtonAtIndex(ActionSheet *, int buttonIndex)
{
    // Index 0 is "Email", the one entry in the list of other buttons; "Dismiss" arrives with
    // another index and ends here.
    if (buttonIndex != 0)
        return;
    auto *composer = new MailComposeViewController;
    composer->setMailComposeDelegate(this);
    composer->setSubject(QStringLiteral("Stoneholm Server"));
    composer->setMessageBody(mailBody(), true);
    presentModalViewController(composer, true);
}

void ServerInfoViewController::mailComposeControllerDidFinishWithResult(MailComposeViewController *,
                                                                        MailComposeResult, const QString &)
{
    // Closes the composer whatever the result: sent, cancelled and failed mails are treated alike.
    dismissModalViewController(true);
}

void ServerInfoViewController::webViewDidStartLoad(WebView *)
{
    m_ui->activityIndicator->startAnimating();
}

void ServerInfoViewController::webViewDidFinishLoad(WebView *)
{
    m_ui->activityIndicator->stopAnimating();
}

void ServerInfoViewController::webViewDidFailLoadWithError(WebView *, const QString &)
{
    // A failed load has to stop the indicator too, since no finish callback can be counted on
    // after it.
    m_ui->activityIndicator->stopAnimating();
}
