#include "kit/cells/SCCell.h"

#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/PWBadge.h"
#include "kit/cells/PWDynamicIcon.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"

#include <cmath>

namespace {

StretchableImage silverButton()
{
    return StretchableImage(UIImage_Helper::imageNamed("SilverButton.png"), 14, 0);
}

QRect frame(qreal x, qreal y, qreal w, qreal h)
{
    return QRect(int(std::lround(x)), int(std::lround(y)), int(std::lround(w)), int(std::lround(h)));
}

} // namespace

SCCell::SCCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
{
    m_titleLabel = new Label(this);
    m_titleLabel->setGeometry(0, 0, 320, 20);
    m_descLabel = new Label(this);
    m_descLabel->setGeometry(0, 20, 320, 20);
    m_amountLabel = new Label(this);
    m_amountLabel->setGeometry(0, 20, 320, 20);
    for (Label *label : {m_titleLabel, m_descLabel, m_amountLabel})
        label->setBackgroundColor(Color::clear());

    m_descTextView = new TextView(this);
    m_descTextView->setGeometry(0, 40, 320, 20);
    m_descTextView->setBackgroundColor(Color::clear());
    m_descTextView->setEditable(false);

    m_dynamicIcon = new PWDynamicIcon(this);
    QWidget *icon = m_dynamicIcon->view();
    icon->setParent(this);
    icon->setGeometry(0, 0, 37, 37);
    icon->hide();

    m_remoteImage = new PWRemoteImageView(QRect(0, 1, 100, 79), this);
    m_remoteImage->setRadius(8.0);
    m_remoteImage->setRoundTop(true);
    m_remoteImage->setRoundBottom(true);
    m_remoteImage->hide();

    m_iconImageView = new ImageView(this);
    m_iconImageView->setGeometry(0, 0, 37, 37);

    m_badge = new PWBadge(this);
    QWidget *badge = m_badge->view();
    badge->setParent(this);
    m_badge->setFrame(QRect(35, 0, 29, 31));
    badge->show();
    m_badge->setValue(QString());

    m_buttonOne = new Button(Button::Type::Custom, this);
    m_buttonOne->setGeometry(25, 12, 120, 29);
    m_buttonTwo = new Button(Button::Type::Custom, this);
    m_buttonTwo->setGeometry(175, 12, 120, 29);
    for (Button *button : {m_buttonOne, m_buttonTwo}) {
        button->setBackgroundImage(silverButton());
        button->hide();
    }
    connect(m_buttonOne, &QAbstractButton::clicked, this, &SCCell::pressedButtonOne);
    connect(m_buttonTwo, &QAbstractButton::clicked, this, &SCCell::pressedButtonTwo);
}

SCCell::~SCCell() = default;

void SCCell::setCellType(int type, const QSizeF &size)
{
    setCellType(type, size, true);
}

void SCCell::styleButtonsForPair()
{
    for (Button *button : {m_buttonOne, m_buttonTwo}) {
        button->setTitleFont(Font::boldSystemFontOfSize(12));
        button->setTitleColor(Color::fromHex("3E3E3E"), Button::Normal);
        button->setTitleColor(Qt::white, Button::Highlighted);
        button->setTitleShadowColor(Qt::white, Button::Normal);
        button->setTitleShadowColor(Color::fromHex("3E3E3E"), Button::Highlighted);
        button->setTitleShadowOffset(QPointF(0, -1));
        button->setBackgroundImage(silverButton(), Button::Normal);
    }
}

void SCCell::setCellType(int type, const QSizeF &size, bool selectionEnabled)
{
    m_cellType = type;
    m_cellSize = size;
    m_selectionEnabled = selectionEnabled;
    const qreal H = size.height();

    textLabel()->hide();
    if (detailTextLabel())
        detailTextLabel()->hide();
    imageView()->hide();
    for (QWidget *view : std::initializer_list<QWidget *>{
             m_amountLabel, m_titleLabel, m_descLabel, m_descTextView, m_remoteImage, m_dynamicIcon->view(),
             m_iconImageView, m_buttonOne, m_buttonTwo})
        view->hide();
    m_titleLabel->setBackgroundColor(Color::clear());
    m_descLabel->setBackgroundColor(Color::clear());

    for (Label *label : {m_titleLabel, m_amountLabel}) {
        label->setFont(Font::boldSystemFontOfSize(14));
        label->setTextAlignment(Qt::AlignLeft);
        label->setTextColor(Qt::black);
        label->setGeometry(frame(0, 0, 320, H));
        label->setBackgroundColor(Color::clear());
        label->setShadowOffset(QPointF(0, 0));
    }
    m_descLabel->setFont(Font::boldSystemFontOfSize(14));
    m_descLabel->setTextAlignment(Qt::AlignLeft);
    m_descLabel->setBackgroundColor(Color::clear());
    m_descLabel->setGeometry(frame(0, 20, 320, H));
    m_descLabel->setTextColor(Qt::black);
    m_descLabel->setShadowOffset(QPointF(0, 0));
    m_descLabel->setNumberOfLines(1);

    m_iconImageView->setBackgroundColor(Color::clear());
    m_descTextView->setTextColor(Qt::black);
    contentView()->show();

    switch (type) {
    case 0:
        m_titleLabel->setGeometry(12, 0, 295, 30);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(12));
        m_titleLabel->setTextColor(Qt::black);
        m_titleLabel->show();
        m_descTextView->setGeometry(5, 28, 305, 100);
        m_descTextView->setFont(Font::systemFontOfSize(13));
        m_descTextView->setContentInset(QMargins(0, 0, 0, 0));
        m_descTextView->show();
        if (backgroundView())
            backgroundView()->hide();
        contentView()->hide();
        break;
    case 1:
        m_titleLabel->setGeometry(20, 12, 250, 20);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(14));
        m_titleLabel->show();
        break;
    case 2:
        m_titleLabel->setGeometry(frame(20, 0, 96, H));
        m_titleLabel->setFont(Font::boldSystemFontOfSize(14));
        m_titleLabel->show();
        m_amountLabel->setGeometry(frame(96, 0, 202, H));
        m_amountLabel->setFont(Font::systemFontOfSize(14));
        m_amountLabel->setTextColor(Color::fromHex("385487"));
        m_amountLabel->setTextAlignment(Qt::AlignRight);
        m_amountLabel->setAdjustsFontSizeToFitWidth(true);
        m_amountLabel->setMinimumFontSize(8);
        m_amountLabel->setNumberOfLines(3);
        m_amountLabel->show();
        break;
    case 3:
        m_titleLabel->setGeometry(20, 12, 290, 20);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(14));
        m_titleLabel->show();
        break;
    case 4:
        m_titleLabel->setGeometry(frame(55, 0, 170, H));
        m_titleLabel->show();
        m_descLabel->setGeometry(frame(226, 0, 54, H));
        m_descLabel->setTextAlignment(Qt::AlignRight);
        m_descLabel->setTextColor(Color::darkGray());
        m_descLabel->show();
        m_iconImageView->setGeometry(15, 5, 34, 34);
        m_iconImageView->show();
        break;
    case 5:
        m_titleLabel->setGeometry(frame(55, 0, 230, H));
        m_titleLabel->setBackgroundColor(Color::clear());
        m_titleLabel->show();
        m_iconImageView->setGeometry(15, 5, 34, 34);
        m_iconImageView->setBackgroundColor(Color::clear());
        m_iconImageView->show();
        break;
    case 6:
        m_titleLabel->setGeometry(frame(20, 0, 140, H));
        m_titleLabel->setFont(Font::boldSystemFontOfSize(16));
        m_titleLabel->show();
        m_descLabel->setGeometry(frame(160, 0, 140, H));
        m_descLabel->setFont(Font::systemFontOfSize(16));
        m_descLabel->setTextAlignment(Qt::AlignRight);
        m_descLabel->setTextColor(Color::fromHex("385487"));
        m_descLabel->show();
        break;
    case 7:
        m_titleLabel->setGeometry(10, 6, 285, 20);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(14));
        m_titleLabel->show();
        m_descLabel->setGeometry(10, 26, 285, 34);
        m_descLabel->setFont(Font::systemFontOfSize(11));
        m_descLabel->setNumberOfLines(2);
        m_descLabel->show();
        m_amountLabel->setGeometry(215, 10, 65, 20);
        m_amountLabel->setTextAlignment(Qt::AlignRight);
        m_amountLabel->setFont(Font::systemFontOfSize(12));
        m_amountLabel->setTextColor(Color::lightGray());
        break;
    case 8: {
        const int y = int(std::round((H - 29) * 0.5));
        m_titleLabel->setGeometry(frame(160, 0, 1, H));
        m_titleLabel->setBackgroundColor(Color::fromHex("ABABAB"));
        m_titleLabel->show();
        m_buttonOne->setGeometry(25, y, 120, 29);
        m_buttonTwo->setGeometry(175, y, 120, 29);
        styleButtonsForPair();
        m_buttonOne->show();
        m_buttonTwo->show();
        break;
    }
    case 9:
        m_remoteImage->setGeometry(10, 1, 100, 79);
        m_remoteImage->show();
        m_titleLabel->setGeometry(115, 1, 180, 79);
        m_titleLabel->setBackgroundColor(Color::clear());
        m_titleLabel->setNumberOfLines(4);
        m_titleLabel->setAdjustsFontSizeToFitWidth(true);
        m_titleLabel->setMinimumFontSize(12);
        m_titleLabel->show();
        break;
    case 10:
        m_titleLabel->setGeometry(20, 12, 250, 20);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(14));
        m_titleLabel->show();
        m_iconImageView->setGeometry(145, 5, 155, 33);
        m_iconImageView->setBackgroundColor(Color::clear());
        m_iconImageView->show();
        // The whole icon area is button one, so a tap on the stars reports 1.
        m_buttonOne->setGeometry(145, 5, 155, 33);
        m_buttonOne->setBackgroundImage(StretchableImage(), Button::Normal);
        m_buttonOne->setTitle(QString(), Button::Normal);
        m_buttonOne->setBackgroundColor(Color::clear());
        m_buttonOne->show();
        m_buttonOne->raise();
        break;
    default:
        break;
    }

    m_titleLabelColor = m_titleLabel->textColor();
    m_amountLabelColor = m_amountLabel->textColor();
    m_descLabelColor = m_descLabel->textColor();
    m_descTextViewColor = m_descTextView->textColor();
}

void SCCell::pressedButtonOne()
{
    reportButton(1);
}

void SCCell::pressedButtonTwo()
{
    reportButton(2);
}

void SCCell::reportButton(int number)
{
    if (SCCellDelegate *target = delegate())
        target->scCellDidPressButtonNumber(this, number);
    else
        Log::write(QStringLiteral("Delegate isn't responding..."));
}

void SCCell::setSelected(bool selected, bool animated)
{
    if (!m_selectionEnabled)
        return;
    if (selected) {
        m_titleLabel->setTextColor(Qt::white);
        m_amountLabel->setTextColor(Qt::white);
        m_descLabel->setTextColor(Qt::white);
        m_descTextView->setTextColor(Qt::white);
    } else {
        m_titleLabel->setTextColor(m_titleLabelColor);
        m_amountLabel->setTextColor(m_amountLabelColor);
        m_descLabel->setTextColor(m_descLabelColor);
        m_descTextView->setTextColor(m_descTextViewColor);
    }
    TableViewCell::setSelected(selected, animated);
}

void SCCell::setHighlighted(bool highlighted, bool animated)
{
    setSelected(highlighted, animated);
}
