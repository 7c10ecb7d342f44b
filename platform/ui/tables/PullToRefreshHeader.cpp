/*
 * Draws the pull-down header and runs its three states from the table's scroll events. Scrolling
 * during a drag switches between Normal and Pulling, and the end of the drag either falls back to
 * Normal or enters Loading, which widens the table's top inset and tells the delegate. The screen
 * must then call scrollViewDataSourceDidFinishedLoading, since scrolls and drag ends are ignored
 * while Loading. Each change goes through setState, which keeps label, spinner and arrow in step.
 */
#include "platform/ui/tables/PullToRefreshHeader.h"

#include "platform/foundation/DateFormatter.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/tables/TableView.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
const QColor Ink(243, 233, 220);
const QColor InkShadow(0, 0, 0, 150);
} // namespace

PullToRefreshHeader::PullToRefreshHeader(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    m_statusLabel = new Label(this);
    m_statusLabel->setFont(Font::boldSystemFontOfSize(13));
    m_lastUpdatedLabel = new Label(this);
    m_lastUpdatedLabel->setFont(Font::systemFontOfSize(12));
    for (Label *label : {m_statusLabel, m_lastUpdatedLabel}) {
        label->setTextAlignment(Qt::AlignHCenter);
        label->setTextColor(Ink);
        label->setShadowColor(InkShadow);
        label->setShadowOffset(QPointF(0, 1));
    }
    m_spinner = new ActivityIndicator(ActivityIndicator::Style::White, this);
    m_arrowFlip = new QVariantAnimation(this);
    m_arrowFlip->setDuration(180);
    // Each step of the flip stores the angle and repaints; setState also starts the next flip from
    // the stored angle.
    connect(m_arrowFlip, &QVariantAnimation::valueChanged, this, [this](const QVariant &angle) {
        m_arrowAngle = angle.toReal();
        update();
    });
    layoutContent();
    // Fills in the status text. No delegate can be set yet, so the last-update line stays empty
    // until a later refresh.
    setState(State::Normal);
}

PullToRefreshHeader::~PullToRefreshHeader() = default;

void PullToRefreshHeader::setTranslator(std::function<QString(const QString &)> translator)
{
    m_translator = std::move(translator);
    // Entering the current state again rewrites its text through the new translator.
    setState(m_state);
    // Needed as well because setState refreshes this line only for Normal.
    refreshLastUpdatedDate();
}

QString PullToRefreshHeader::text(const char *english) const
{
    const QString key = QString::fromUtf8(english);
    return m_translator ? m_translator(key) : key;
}

QString PullToRefreshHeader::statusText() const
{
    return m_statusLabel->text();
}

QString PullToRefreshHeader::lastUpdatedText() const
{
    return m_lastUpdatedLabel->text();
}

void PullToRefreshHeader::refreshLastUpdatedDate()
{
    PullToRefreshHeaderDelegate *target = delegate();
    if (!target) {
        m_lastUpdatedLabel->setText(QString());
        return;
    }
    const QDateTime when = target->pullToRefreshHeaderDataSourceLastUpdated(this);
    m_lastUpdatedLabel->setText(text("Last Updated: %1").arg(DateFormatter::mediumDateShortTime(when)));
}

bool PullToRefreshHeader::delegateIsLoading()
{
    PullToRefreshHeaderDelegate *target = delegate();
    return target && target->pullToRefreshHeaderDataSourceIsLoading(this);
}

void PullToRefreshHeader::scrollViewDidScroll(TableView *tableView)
{
    // Only a drag can arm the header, so an animated scroll past the trigger distance changes
    // nothing. The delegate is asked too, because a load may have begun without a pull.
    if (m_state == State::Loading || !tableView->isDragging() || delegateIsLoading())
        return;
    const qreal offset = tableView->contentOffset();
    // Offsets are negative while the list is pulled down. Going from -70 back to -50 during the
    // drag disarms the header; going from -50 to -70 arms it.
    if (m_state == State::Pulling && offset > -TriggerDistance && offset < 0)
        setState(State::Normal);
    else if (m_state == State::Normal && offset < -TriggerDistance)
        setState(State::Pulling);
}

void PullToRefreshHeader::scrollViewDidEndDragging(TableView *tableView)
{
    if (m_state == State::Loading || delegateIsLoading())
        return;
    // The offset decides here, not the Pulling state: letting go at -64 closes the header, at -65
    // it starts a load.
    if (tableView->contentOffset() > -TriggerDistance) {
        setState(State::Normal);
        return;
    }
    setState(State::Loading);
    // With the top inset at 60 the table's lowest resting offset becomes -60, so it springs back
    // to there and not to 0. This precedes the delegate call, so a reload made inside it already
    // keeps the header open.
    QMargins inset = tableView->contentInset();
    inset.setTop(int(LoadingInset));
    tableView->setContentInset(inset);
    if (PullToRefreshHeaderDelegate *target = delegate())
        target->pullToRefreshHeaderDidTriggerRefresh(this);
}

void PullToRefreshHeader::scrollViewDataSourceDidFinishedLoading(TableView *tableView)
{
    // Only a load that this header opened has an inset to take back; the call may also come after
    // a load started elsewhere.
    if (m_state == State::Loading) {
        QMargins inset = tableView->contentInset();
        inset.setTop(0);
        tableView->setContentInset(inset);
        // A list the user has scrolled down meanwhile stays where it is.
        if (tableView->contentOffset() < 0)
            tableView->setContentOffset(0, true);
    }
    setState(State::Normal);
}

void PullToRefreshHeader::setState(State state)
{
    const State previous = m_state;
    m_state = state;
    switch (state) {
    case State::Normal:
        m_statusLabel->setText(text("Pull down to refresh..."));
        m_spinner->stopAnimating();
        m_arrowHidden = false;
        m_arrowFlip->stop();
        // A flip broken off halfway turns back from the angle it had reached, for example from 90,
        // instead of jumping to 180 first. From other states the arrow is set upright at once.
        if (previous == State::Pulling) {
            m_arrowFlip->setStartValue(m_arrowAngle);
            m_arrowFlip->setEndValue(0.0);
            m_arrowFlip->start();
        } else {
            m_arrowAngle = 0;
        }
        // Read on each return to Normal, so the date is up to date after a load.
        refreshLastUpdatedDate();
        break;
    case State::Pulling:
        m_statusLabel->setText(text("Release to refresh..."));
        m_arrowFlip->stop();
        m_arrowFlip->setStartValue(m_arrowAngle);
        // Given as 180.0 because QVariantAnimation interpolates between two values of one type,
        // and the start value is a real number.
        m_arrowFlip->setEndValue(180.0);
        m_arrowFlip->start();
        break;
    case State::Loading:
        m_statusLabel->setText(text("Loading..."));
        m_spinner->startAnimating();
        m_arrowHidden = true;
        break;
    }
    update();
}

void PullToRefreshHeader::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

void PullToRefreshHeader::layoutContent()
{
    // Everything is placed from the bottom edge, the part that a pull uncovers first. In a frame
    // 416 high the status line starts at y 368.
    const int h = height();
    m_statusLabel->setGeometry(0, h - 48, width(), 20);
    m_lastUpdatedLabel->setGeometry(0, h - 30, width(), 18);
    m_spinner->setGeometry(25, h - 38, 20, 20);
}

void PullToRefreshHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow where the header meets the first row.
    QLinearGradient shade(0, height() - 6, 0, height());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(QRectF(0, height() - 6, width(), 6), shade);
    if (m_arrowHidden)
        return;

    // The arrow points down and turns to point up once a release would refresh.
    painter.translate(35, height() - 32);
    // The path below is drawn around its own centre, so the rotation turns the arrow in place.
    painter.rotate(m_arrowAngle);
    QPainterPath arrow;
    arrow.moveTo(-3, -20);
    arrow.lineTo(3, -20);
    arrow.lineTo(3, 6);
    arrow.lineTo(10, 6);
    arrow.lineTo(0, 20);
    arrow.lineTo(-10, 6);
    arrow.lineTo(-3, 6);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(InkShadow);
    // The shadow's one-pixel shift is turned along with the arrow, so it lies above the arrow when
    // that points up.
    painter.drawPath(arrow.translated(0, 1));
    painter.setBrush(Ink);
    painter.drawPath(arrow);
}
