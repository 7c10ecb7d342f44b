/*
 * Shows a random 16-digit seed in a text field and replaces it whenever the button is clicked.
 * loadView connects the button, viewDidLoad dresses the screen and fills in the first seed, and
 * both ways run through seedClick.
 */
#include "reference/earlier/SeedViewController.h"

#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/StretchableImage.h"

#include "ui_SeedView.h"

#include <QUuid>

SeedViewController::SeedViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

SeedViewController::~SeedViewController() = default;

Button *SeedViewController::seedButton() const
{
    return m_ui ? m_ui->seedButton : nullptr;
}

TextField *SeedViewController::seedField() const
{
    return m_ui ? m_ui->seedField : nullptr;
}

void SeedViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::SeedView>();
    m_ui->setupUi(view);
    m_ui->seedButton->setTitle(QStringLiteral("New Seed"));
    m_ui->seedButton->setTitleColor(Qt::white);
    connect(m_ui->seedButton, &QAbstractButton::clicked, this, &SeedViewController::seedClick);
    setView(view);
}

void SeedViewController::viewDidLoad()
{
    UIViewControllerWithAd::viewDidLoad();
    setTitle(QStringLiteral("Seed Generator"));
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("blackbg.gif")));
    m_ui->seedButton->setBackgroundImage(
        StretchableImage(UIImage_Helper::imageNamed(QStringLiteral("Button.png")), 10, 10));
    seedClick();
}

void SeedViewController::seedClick()
{
    // The method is public and may be called before the view has loaded; it then does nothing.
    if (m_ui)
        m_ui->seedField->setText(makeSeed());
}

QString SeedViewController::makeSeed()
{
    // The text has 36 characters, 32 digits and 4 hyphens. "6f9619ff-8b86-4011-..." ends up as
    // "6F9619FF8B864011", so the cut keeps the first half of the digits.
    QString seed = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    seed.remove(QLatin1Char('-'));
    return seed.size() > 15 ? seed.left(16) : seed;
}
