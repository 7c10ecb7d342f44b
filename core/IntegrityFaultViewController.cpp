/*
 * Builds a full-window screen with a patterned background and a single button, whose clicks are
 * written to the log and leave the screen in place.
 */
#include "core/IntegrityFaultViewController.h"

#include "kit/UIImage_Helper.h"
#include "platform/foundation/Log.h"
#include "platform/ui/kernel/PatternBackground.h"

#include "ui_IntegrityFaultView.h"

IntegrityFaultViewController::IntegrityFaultViewController(QObject *parent) : ViewController(parent) {}

IntegrityFaultViewController::~IntegrityFaultViewController() = default;

void IntegrityFaultViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::IntegrityFaultView>();
    m_ui->setupUi(view);
    // okPressed ignores its argument, so the button is passed only to fill the sender parameter.
    connect(m_ui->okButton, &QAbstractButton::clicked, this, [this] { okPressed(m_ui->okButton); });
    setView(view);
}

void IntegrityFaultViewController::viewDidLoad()
{
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("big_gloomer.png")));
    ViewController::viewDidLoad();
}

void IntegrityFaultViewController::okPressed(QObject *)
{
    Log::write(QStringLiteral("Integrity fault screen: OK pressed"));
}
