#include "kit/cells/ChartCell.h"

#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Color.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/ViewTag.h"

#include <cmath>

namespace {

const QColor descriptionGrey = Color::fromRGB(65, 65, 65);
const int textViewWidth = 250;
const qreal textViewFontSize = 13;
const QColor captionBlue = Color::fromRGB(0, 69, 118);
// Air between a cut title's ellipsis and the button it stops at.
const int titleButtonGap = 4;

StretchableImage buttonBackground(const char *name, int leftCap)
{
    return StretchableImage(UIImage_Helper::imageNamed(QString::fromLatin1(name)), leftCap, 0);
}

void styleSmallLabel(Label *label, const QRect &frame, const QColor &colour)
{
    label->setGeometry(frame);
    label->setFont(Font::boldSystemFontOfSize(11));
    label->setTextColor(colour);
    label->show();
}

} // namespace

ChartCell::ChartCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : PWTableViewCell(style, reuseIdentifier, parent)
{
    m_remoteImage = new PWRemoteImageView(QRect(10, 0, 109, 86), this);
    m_remoteImage->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_titleLabel = new Label(this);
    m_titleLabel->setGeometry(128, 10, 160, 20);
    m_titleLabel->setFont(Font::boldSystemFontOfSize(17));
    m_titleLabel->setTextColor(Qt::black);

    m_descLabel = new Label(this);
    m_descLabel->setGeometry(128, 30, 150, 50);
    m_descLabel->setNumberOfLines(3);
    m_descLabel->setFont(Font::boldSystemFontOfSize(12));
    m_descLabel->setTextColor(descriptionGrey);

    m_amountLabel = new Label(this);
    m_amountLabel->setGeometry(232, 62, 75, 15);
    m_amountLabel->setNumberOfLines(1);
    m_amountLabel->setFont(Font::boldSystemFontOfSize(11));
    m_amountLabel->setTextColor(Color::fromRGB(134, 134, 134));
    m_amountLabel->setAdjustsFontSizeToFitWidth(true);
    m_amountLabel->setMinimumFontSize(5);

    // Shows text only: taps and the wheel go to the list beneath.
    m_textView = new TextView(this);
    m_textView->setGeometry(60, 10, textViewWidth, 0);
    m_textView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setContentInset(QMargins(0, 0, 0, 0));
    m_textView->setFont(Font::systemFontOfSize(textViewFontSize));
    m_textView->setBackgroundColor(Qt::red);

    m_buttonOne = new Button(Button::Type::Custom, this);
    m_buttonTwo = new Button(Button::Type::Custom, this);
    int tag = 1;
    for (Button *button : {m_buttonOne, m_buttonTwo}) {
        button->setGeometry(0, 0, 44, 21);
        ViewTag::setTag(button, tag++);
        connect(button, &QAbstractButton::clicked, this, [this, button] { buttonPressed(button); });
    }

    m_dateLabel = new Label(this);
    m_dateLabelTitle = new Label(this);
    for (Label *label : {m_dateLabel, m_dateLabelTitle}) {
        label->setGeometry(0, 0, 0, 0);
        label->setNumberOfLines(1);
        label->setFont(Font::boldSystemFontOfSize(11));
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumFontSize(5);
    }

    textLabel()->hide();
    if (detailTextLabel())
        detailTextLabel()->hide();
    imageView()->hide();
    m_dateLabel->hide();
    m_dateLabelTitle->hide();
    setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.85));
}

ChartCell::~ChartCell() = default;

void ChartCell::sharedPictureLayout()
{
    m_remoteImage->setGeometry(10, 0, 109, 86);
    m_remoteImage->show();
    m_titleLabel->setGeometry(128, 10, 160, 20);
    m_titleLabel->setTextAlignment(Qt::AlignLeft);
    m_descLabel->setGeometry(128, 30, 150, 150);
    m_descLabel->show();
    m_descLabel->setNumberOfLines(3);
    m_descLabel->setFont(Font::boldSystemFontOfSize(12));
    m_descLabel->setTextColor(Color::fromRGB(99, 99, 99));
}

void ChartCell::centreTitleVertically()
{
    const qreal H = m_cellSize.height();
    if (H == 0)
        return;
    QRect frame = m_titleLabel->geometry();
    const qreal centreX = std::round(frame.x() + frame.width() * 0.5);
    const qreal centreY = std::round(H * 0.5);
    frame.moveLeft(int(std::lround(centreX - frame.width() * 0.5)));
    frame.moveTop(int(std::lround(centreY - frame.height() * 0.5)));
    m_titleLabel->setGeometry(frame);
}

void ChartCell::setCellType(int type)
{
    m_cellType = type;
    textLabel()->hide();
    if (detailTextLabel())
        detailTextLabel()->hide();
    imageView()->hide();
    for (QWidget *view : std::initializer_list<QWidget *>{m_amountLabel, m_buttonOne, m_buttonTwo,
                                                          m_dateLabel, m_dateLabelTitle, m_textView})
        view->hide();
    m_remoteImage->setGeometry(10, 0, 109, 86);

    switch (type) {
    case 0:
    case 1:
        m_remoteImage->hide();
        m_titleLabel->setGeometry(25, 10, 250, 22);
        m_titleLabel->setTextAlignment(type == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
        m_descLabel->hide();
        if (type == 1)
            centreTitleVertically();
        break;
    case 2:
        sharedPictureLayout();
        break;
    case 3:
        m_remoteImage->setGeometry(10, 0, 60, 60);
        m_remoteImage->show();
        m_titleLabel->setGeometry(125, 5, 180, 20);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(16));
        m_titleLabel->setTextAlignment(Qt::AlignLeft);
        m_titleLabel->show();
        m_textView->setGeometry(70, 10, 240, 100);
        m_textView->setBackgroundColor(Color::clear());
        m_textView->setFont(Font::systemFontOfSize(12));
        m_textView->show();
        m_buttonOne->setGeometry(78, 5, 43, 21);
        m_buttonOne->show();
        break;
    case 4:
        sharedPictureLayout();
        m_descLabel->setGeometry(180, 32, 150, 15);
        m_descLabel->setFont(Font::boldSystemFontOfSize(11));
        m_descLabel->setTextColor(descriptionGrey);
        m_amountLabel->setText(QStringLiteral("Location:"));
        styleSmallLabel(m_amountLabel, QRect(128, 32, 75, 15), captionBlue);
        break;
    case 5:
        sharedPictureLayout();
        m_buttonOne->setBackgroundImage(buttonBackground("BrownButton.png", 7), Button::Normal);
        m_buttonOne->setGeometry(255, 8, 50, 21);
        m_buttonOne->show();
        m_buttonOne->setTitle(QStringLiteral("Buy"), Button::Normal);
        m_buttonOne->setTitleFont(Font::boldSystemFontOfSize(12));
        m_buttonOne->setTitleShadowOffset(QPointF(-1, -1));
        break;
    case 6:
        m_remoteImage->hide();
        m_titleLabel->setGeometry(10, 10, 300, 38);
        m_titleLabel->setTextAlignment(Qt::AlignHCenter);
        m_descLabel->hide();
        centreTitleVertically();
        break;
    case 7:
        sharedPictureLayout();
        m_descLabel->hide();
        m_titleLabel->setGeometry(128, 23, 160, 20);
        break;
    case 8:
        sharedPictureLayout();
        m_titleLabel->setGeometry(128, 8, 160, 20);
        m_descLabel->setNumberOfLines(2);
        m_descLabel->setFont(Font::boldSystemFontOfSize(10));
        m_descLabel->setGeometry(128, 18, 150, 50);
        m_descLabel->setTextColor(Color::fromRGB(67, 66, 66));
        m_amountLabel->setText(QStringLiteral("0 likes"));
        styleSmallLabel(m_amountLabel, QRect(232, 62, 75, 15), Color::fromRGB(134, 134, 134));
        m_buttonOne->setBackgroundImage(buttonBackground("CopyButton.png", 22), Button::Normal);
        m_buttonOne->setGeometry(128, 60, 44, 21);
        m_buttonOne->show();
        m_buttonTwo->setBackgroundImage(buttonBackground("LikeButton.png", 22), Button::Normal);
        m_buttonTwo->setGeometry(177, 60, 53, 21);
        m_buttonTwo->show();
        break;
    case 9:
        sharedPictureLayout();
        m_titleLabel->setGeometry(128, 8, 160, 20);
        m_descLabel->setNumberOfLines(2);
        m_descLabel->setFont(Font::boldSystemFontOfSize(10));
        m_descLabel->setGeometry(128, 18, 130, 50);
        m_descLabel->setTextColor(Color::fromRGB(67, 66, 66));
        m_remoteImage->setGeometry(10, 0, 109, 66);
        m_buttonOne->setBackgroundImage(buttonBackground("Share.png", 22), Button::Normal);
        m_buttonOne->setGeometry(260, 40, 43, 19);
        m_buttonOne->show();
        break;
    case 10:
        sharedPictureLayout();
        m_titleLabel->setGeometry(128, 4, 160, 40);
        m_titleLabel->setNumberOfLines(2);
        m_titleLabel->setFont(Font::boldSystemFontOfSize(16));
        styleSmallLabel(m_descLabel, QRect(180, 44, 150, 15), descriptionGrey);
        m_amountLabel->setText(QStringLiteral("Location:"));
        styleSmallLabel(m_amountLabel, QRect(128, 44, 75, 15), captionBlue);
        styleSmallLabel(m_dateLabel, QRect(180, 58, 150, 15), descriptionGrey);
        m_dateLabelTitle->setText(QStringLiteral("Date:"));
        styleSmallLabel(m_dateLabelTitle, QRect(128, 58, 75, 15), captionBlue);
        imageView()->show();
        break;
    case 11:
        m_titleLabel->setGeometry(20, 10, 280, 20);
        m_titleLabel->setTextAlignment(Qt::AlignLeft);
        m_titleLabel->setBackgroundColor(Color::clear());
        m_titleLabel->show();
        m_descLabel->setNumberOfLines(2);
        m_descLabel->setFont(Font::boldSystemFontOfSize(10));
        m_descLabel->setGeometry(20, 30, 280, 30);
        m_descLabel->setBackgroundColor(Color::clear());
        m_descLabel->show();
        m_amountLabel->setGeometry(20, 10, 260, 42);
        m_amountLabel->setBackgroundColor(Color::clear());
        m_amountLabel->setTextAlignment(Qt::AlignRight);
        m_amountLabel->setFont(Font::systemFontOfSize(10));
        m_amountLabel->setTextColor(descriptionGrey);
        m_amountLabel->show();
        m_remoteImage->hide();
        break;
    default:
        break;
    }
    keepTitleClearOfButtons();
}

// The tier row's title frame reaches under its "Buy" button; the frame stays, but its text ends
// before any shown button on its line.
void ChartCell::keepTitleClearOfButtons()
{
    const QRect title = m_titleLabel->geometry();
    int end = title.x() + title.width();
    for (Button *button : {m_buttonOne, m_buttonTwo})
        if (!button->isHidden() && button->x() > title.x() && button->geometry().intersects(title))
            end = qMin(end, button->x() - titleButtonGap);
    m_titleLabel->setContentsMargins(0, 0, title.x() + title.width() - end, 0);
}

void ChartCell::setCellSize(const QSizeF &size)
{
    m_cellSize = size;
    if (m_cellType != 3)
        return;
    const QRect frame = m_textView->geometry();
    m_textView->setGeometry(frame.x(), 20, frame.width(), int(std::lround(size.height())));
}

qreal ChartCell::textViewContentHeight(const QString &text)
{
    return TextView::contentHeight(text, Font::systemFontOfSize(textViewFontSize), textViewWidth);
}

void ChartCell::buttonPressed(Button *sender)
{
    const int tag = sender ? ViewTag::tag(sender) : 0;
    if (ChartCellDelegate *target = delegate())
        target->chartCellDidPressButtonNumber(this, tag);
    else
        ChartCellDelegate::logUnansweredPress(tag);
}

void ChartCell::remoteImageViewDidFinishLoading(PWRemoteImageView *, bool)
{
    Log::write(QStringLiteral("Finished loading remote image!"));
}

void ChartCell::showLit(bool lit)
{
    m_titleLabel->setTextColor(lit ? QColor(Qt::white) : QColor(Qt::black));
    m_descLabel->setTextColor(lit ? QColor(Qt::white) : descriptionGrey);
}

void ChartCell::setHighlighted(bool highlighted, bool animated)
{
    if (m_cellType == 3)
        return;
    showLit(highlighted);
    PWTableViewCell::setHighlighted(highlighted, animated);
}

void ChartCell::setSelected(bool selected, bool animated)
{
    showLit(selected);
    PWTableViewCell::setSelected(selected, animated);
}
