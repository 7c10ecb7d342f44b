#include "kit/cells/PWBadge.h"

#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/ViewAnimation.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <cmath>

namespace {

constexpr int BadgeHeight = 31;
constexpr int MinimumWidth = 29;
constexpr int FadeMilliseconds = 400;

} // namespace

PWBadge::PWBadge(QObject *parent) : ViewController(parent) {}

PWBadge::~PWBadge() = default;

void PWBadge::viewDidLoad()
{
    QWidget *root = view();
    m_badgeButton = new Button(Button::Type::Custom, root);
    m_badgeButton->setBackgroundImage(StretchableImage(UIImage_Helper::imageNamed("PWRedBadge.png"), 14, 0));
    m_badgeButton->setAdjustsImageWhenDisabled(false);
    m_badgeButton->setAdjustsImageWhenHighlighted(false);
    m_badgeButton->setGeometry(0, 0, MinimumWidth, BadgeHeight);
    m_badgeButton->setAttribute(Qt::WA_TransparentForMouseEvents);

    root->setGeometry(root->x(), root->y(), MinimumWidth, BadgeHeight);

    // Scaled to 0.8 of the small spinner, centred a little above the middle of the button.
    m_activityIndicator = new ActivityIndicator(ActivityIndicator::Style::White, root);
    m_activityIndicator->setHidesWhenStopped(true);
    const QSize full = m_activityIndicator->sizeHint();
    const QSize scaled(int(std::lround(full.width() * 0.8)), int(std::lround(full.height() * 0.8)));
    const QPointF centre = QRectF(m_badgeButton->geometry()).center();
    m_activityIndicator->setGeometry(int(std::lround(centre.x())) - scaled.width() / 2,
                                     int(std::lround(centre.y() - 3)) - scaled.height() / 2, scaled.width(),
                                     scaled.height());
    m_activityIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_activityIndicator->stopAnimating();

    m_valueLabel = new Label(root);
    m_valueLabel->setGeometry(0, 0, MinimumWidth, 24);
    m_valueLabel->setBackgroundColor(Qt::transparent);
    m_valueLabel->setFont(Font::boldSystemFontOfSize(16));
    m_valueLabel->setTextAlignment(Qt::AlignHCenter);
    m_valueLabel->setTextColor(Qt::white);

    ViewAnimation::fade(root, 0, 0, false);
    m_originalPoint = root->pos();
    ViewController::viewDidLoad();
}

Button *PWBadge::badgeButton()
{
    view();
    return m_badgeButton;
}

ActivityIndicator *PWBadge::activityIndicator()
{
    view();
    return m_activityIndicator;
}

Label *PWBadge::valueLabel()
{
    view();
    return m_valueLabel;
}

QString PWBadge::value()
{
    return valueLabel()->text();
}

qreal PWBadge::alpha()
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view()->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

int PWBadge::widthForValue(const QString &value)
{
    return qMax(MinimumWidth, 8 * int(value.size()) + 21);
}

void PWBadge::setValue(const QString &value)
{
    setValue(value, false);
}

void PWBadge::setValue(const QString &value, bool willAnimateBadge)
{
    valueLabel()->setText(value);
    if (value.isEmpty() || value == QLatin1String("0")) {
        const qreal now = alpha();
        // An invisible badge has nothing to fade.
        ViewAnimation::fade(view(), now, 0, now > 0, {}, FadeMilliseconds);
        return;
    }
    if (value == QLatin1String("P")) {
        m_valueLabel->hide();
        startActivityIndicator();
        setBadgeValueDidFinish();
        return;
    }
    if (willAnimateBadge) {
        const qreal now = alpha();
        ViewAnimation::fade(
            view(), now, 0, true, [this] { setBadgeValueDidFinish(); }, FadeMilliseconds);
        return;
    }
    showBadgeWithoutAnimation();
}

void PWBadge::setFrame(const QRect &frame)
{
    QWidget *root = view();
    m_originalPoint = frame.topLeft();
    root->setGeometry(frame);
}

void PWBadge::startActivityIndicator()
{
    activityIndicator()->startAnimating();
    m_valueLabel->hide();
}

void PWBadge::stopActivityIndicator()
{
    activityIndicator()->stopAnimating();
}

void PWBadge::setBadgeValueDidFinish()
{
    showValue(true);
}

void PWBadge::showBadgeWithoutAnimation()
{
    showValue(false);
}

void PWBadge::showValue(bool animated)
{
    QWidget *root = view();
    const QString text = m_valueLabel->text();
    const int w = widthForValue(text);
    m_activityIndicator->stopAnimating();
    root->setGeometry(int(std::lround(m_originalPoint.x())), int(std::lround(m_originalPoint.y())), w,
                      BadgeHeight);
    if (text == QLatin1String("P"))
        m_activityIndicator->startAnimating();
    else
        m_valueLabel->show();
    m_badgeButton->setGeometry(0, 0, w, m_badgeButton->height());
    m_valueLabel->setGeometry(0, 0, w, m_valueLabel->height());
    ViewAnimation::fade(root, alpha(), 1, animated, {}, FadeMilliseconds);
}
