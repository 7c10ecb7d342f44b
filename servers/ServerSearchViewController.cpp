/*
 * Shows a small form and turns its name text and whitelist switch into a parameter map, which a
 * press of the search button hands to the search delegate. The form neither searches nor closes
 * itself; both are left to that receiver.
 */
#include "servers/ServerSearchViewController.h"

#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "servers/ServerFormSupport.h"
#include "ui_ServerSearchView.h"

ServerSearchViewController::ServerSearchViewController(QObject *parent) : PWFormViewController(parent) {}

ServerSearchViewController::~ServerSearchViewController() = default;

void ServerSearchViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ServerSearchView>();
    m_ui->setupUi(view);
    setView(view);
}

TextField *ServerSearchViewController::nameField() const
{
    return m_ui ? m_ui->nameField : nullptr;
}

Switch *ServerSearchViewController::whitelistSwitch() const
{
    return m_ui ? m_ui->whitelistSwitch : nullptr;
}

Switch *ServerSearchViewController::rightsSwitch() const
{
    return m_ui ? m_ui->rightsSwitch : nullptr;
}

Switch *ServerSearchViewController::modsSwitch() const
{
    return m_ui ? m_ui->modsSwitch : nullptr;
}

ImageView *ServerSearchViewController::imageView() const
{
    return m_ui ? m_ui->imageView : nullptr;
}

void ServerSearchViewController::viewDidLoad()
{
    // Both settings are made before the base set-up so that they are in place when it runs.
    setDisableBackground(true);
    setBounceDisabled(false);
    PWFormViewController::viewDidLoad();
    auto *search =
        new BarButtonItem(QStringLiteral("Search Now"), BarButtonItem::Style::Done, navigationItem());
    connect(search, &BarButtonItem::triggered, this, [this, search] { searchPressed(search); });
    navigationItem()->setRightBarButtonItem(search);
    ServerFormSupport::showBlock(m_ui->imageView, QStringLiteral("BgBlockShort.png"), 17);
    ServerFormSupport::styleCaptions(view());
    // Makes the field report to this form, which textFieldDidBeginEditing() depends on.
    m_ui->nameField->setDelegate(this);
}

void ServerSearchViewController::textFieldDidBeginEditing(TextField *textField)
{
    // Only the first edit may clear the text the page starts with.
    if (textField == m_ui->nameField)
        textField->setClearsOnBeginEditing(false);
}

// Reads the controls directly, so the view has to be loaded. The comparison is case-sensitive:
// "Any" is left out, while "any" is sent as a term. "whitelist" is present even when the switch is
// off, so the map is never empty.
QVariantMap ServerSearchViewController::searchParams() const
{
    QVariantMap params;
    const QString term = m_ui->nameField->text();
    if (!term.isEmpty() && term != QLatin1String("Any"))
        params.insert(QStringLiteral("term"), term);
    params.insert(QStringLiteral("whitelist"), m_ui->whitelistSwitch->isOn());
    return params;
}

void ServerSearchViewController::searchPressed(QObject *)
{
    // With no receiver set, a press does nothing and the form stays open.
    if (ServerListViewControllerDelegate *receiver = searchDelegate())
        receiver->serverSearchViewControllerDidReceiveSearchParams(this, searchParams());
}
