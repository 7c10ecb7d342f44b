/*
 * Turns a list of navigation items into child buttons, a title rectangle and painted text. New
 * items, and changes to the top item or the one below it, go through rebuild, which replaces the
 * buttons, runs layoutContent and reports a changed height. layoutContent leaves m_titleRect and
 * m_largeTitle behind, and paintEvent draws from them without measuring the layout again. The bar
 * does not resize itself for a prompt or pop on a back click; it emits a signal and leaves both to
 * its listener.
 */
#include "platform/ui/navigation/NavigationBar.h"

#include "platform/foundation/LivePointers.h"
#include "platform/foundation/PlatformText.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Geometry.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/BarTint.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {
constexpr int sideMargin = 5;
constexpr int titleGap = 6;

// A title is drawn large, or smaller when the large one does not fit.
QFont titleFont(bool large)
{
    return Font::boldSystemFontOfSize(large ? 20 : 16);
}
} // namespace

NavigationBar::NavigationBar(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle before
    // drawing anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Geometry::ScreenWidth, Geometry::NavigationBarHeight);
    // Records the height without items, so the first rebuild emits barHeightChanged only if a
    // prompt is present.
    m_lastHeight = barHeight();
}

NavigationBar::~NavigationBar() = default;

void NavigationBar::setTintColor(const QColor &tint)
{
    // The colour is kept as given, even when invalid, and resolved to the stock tint at each use.
    m_tint = tint;
    for (BarButton *button : {m_leftButton.data(), m_rightButton.data(), m_backButton.data()})
        if (button)
            button->setTintColor(BarTint::resolved(m_tint));
    update();
}

QList<NavigationItem *> NavigationBar::items() const
{
    return livePointers(m_items);
}

void NavigationBar::setItems(const QList<NavigationItem *> &items, bool animated)
{
    m_items.clear();
    for (NavigationItem *item : items) {
        m_items.append(item);
        // Items dropped from the list stay connected, but itemChanged ignores them. The unique
        // connection keeps an item that is set again from triggering two rebuilds per change.
        watch(item);
    }
    rebuild();
    if (animated)
        for (QWidget *widget : {static_cast<QWidget *>(m_leftButton), static_cast<QWidget *>(m_rightButton),
                                static_cast<QWidget *>(m_backButton), m_titleView.data()})
            if (widget)
                ViewAnimation::fade(widget, 0.0, 1.0, true);
}

void NavigationBar::pushNavigationItem(NavigationItem *item, bool animated)
{
    QList<NavigationItem *> list = items();
    list.append(item);
    setItems(list, animated);
}

NavigationItem *NavigationBar::topItem() const
{
    const QList<NavigationItem *> list = items();
    return list.isEmpty() ? nullptr : list.last();
}

NavigationItem *NavigationBar::backItem() const
{
    const QList<NavigationItem *> list = items();
    return list.size() < 2 ? nullptr : list.at(list.size() - 2);
}

int NavigationBar::barHeight() const
{
    NavigationItem *top = topItem();
    // Tests for null, not for empty: an empty but non-null prompt still makes the bar 44 + 30 = 74
    // points tall.
    return Geometry::NavigationBarHeight + (top && !top->prompt().isNull() ? Geometry::PromptHeight : 0);
}

QString NavigationBar::displayedTitle() const
{
    NavigationItem *top = topItem();
    return top && !top->titleView() ? top->title() : QString();
}

QString NavigationBar::displayedPrompt() const
{
    NavigationItem *top = topItem();
    return top ? top->prompt() : QString();
}

BarButton *NavigationBar::leftButton() const
{
    return m_leftButton;
}

BarButton *NavigationBar::backButton() const
{
    return m_backButton;
}

QSize NavigationBar::sizeHint() const
{
    return {Geometry::ScreenWidth, barHeight()};
}

void NavigationBar::watch(NavigationItem *item)
{
    if (item)
        connect(item, &NavigationItem::changed, this, &NavigationBar::itemChanged, Qt::UniqueConnection);
}

void NavigationBar::itemChanged()
{
    // sender() is set only while a signal is being delivered, so a direct call would return here.
    // The item below the top counts too, because its title labels the back button.
    auto *item = qobject_cast<NavigationItem *>(sender());
    if (!item || (item != topItem() && item != backItem()))
        return;
    rebuild();
    if (item->lastChangeAnimated())
        for (BarButton *button : {m_leftButton.data(), m_rightButton.data()})
            if (button)
                ViewAnimation::fade(button, 0.0, 1.0, true);
}

void NavigationBar::rebuild()
{
    // The old buttons may be the ones whose click led here: let them finish first.
    for (BarButton *button : {m_leftButton.data(), m_rightButton.data(), m_backButton.data()})
        if (button) {
            // Deletion waits for the event loop, so without hiding them the old buttons would show
            // beside the new ones.
            button->hide();
            button->deleteLater();
        }
    m_leftButton = m_rightButton = m_backButton = nullptr;
    // The view belongs to its item, so it is hidden and not deleted, and only if no other widget
    // has taken it over since.
    if (m_titleView && m_titleView->parent() == this)
        m_titleView->hide();
    m_titleView = nullptr;

    NavigationItem *top = topItem();
    const QColor tint = BarTint::resolved(m_tint);
    if (top) {
        if (BarButtonItem *left = top->leftBarButtonItem()) {
            m_leftButton = new BarButton(left, this);
        } else if (NavigationItem *back = backItem()) {
            QString title = back->title();
            if (title.isEmpty())
                title = PlatformText::translated(QStringLiteral("Back"));
            m_backButton = new BarButton(title, this);
            connect(m_backButton, &QAbstractButton::clicked, this, &NavigationBar::backButtonClicked);
        }
        if (BarButtonItem *right = top->rightBarButtonItem())
            m_rightButton = new BarButton(right, this);
        if (QWidget *view = top->titleView()) {
            m_titleView = view;
            view->setParent(this);
        }
    }
    for (BarButton *button : {m_leftButton.data(), m_rightButton.data(), m_backButton.data()})
        if (button) {
            button->setTintColor(tint);
            button->show();
        }
    // Moving a widget to a new parent hides it, as does the cleanup above, so it must be shown
    // explicitly.
    if (m_titleView)
        m_titleView->show();
    layoutContent();
    update();

    const int height = barHeight();
    if (height != m_lastHeight) {
        // Stored before the signal goes out, so a listener that causes another rebuild does not
        // get the same height twice.
        m_lastHeight = height;
        emit barHeightChanged(height);
    }
}

void NavigationBar::layoutContent()
{
    // Buttons and title occupy the bottom 44 points; in a 74-point bar they start at 30, below the
    // prompt.
    const int top = height() - Geometry::NavigationBarHeight;
    const int buttonY = top + (Geometry::NavigationBarHeight - BarButton::faceHeight) / 2;
    int left = sideMargin;
    int right = width() - sideMargin;
    if (m_leftButton) {
        m_leftButton->setGeometry(QRect(QPoint(sideMargin, buttonY), m_leftButton->sizeHint()));
        // isHidden is asked because isVisible would also be false while the bar itself is not on
        // screen.
        if (!m_leftButton->isHidden())
            left = sideMargin + m_leftButton->width() + titleGap;
    }
    if (m_rightButton) {
        const QSize size = m_rightButton->sizeHint();
        m_rightButton->setGeometry(QRect(QPoint(width() - sideMargin - size.width(), buttonY), size));
        if (!m_rightButton->isHidden())
            right = m_rightButton->x() - titleGap;
    }

    const QString title = displayedTitle();
    const auto titleWidth = [&title](bool large) {
        // Rounded up so that the title rectangle is never a fraction narrower than its text, which
        // would make paintEvent elide a title that fits.
        return int(std::ceil(QFontMetricsF(titleFont(large)).horizontalAdvance(title)));
    };
    m_largeTitle = titleWidth(true) <= right - left;
    if (m_backButton) {
        int backWidth = m_backButton->sizeHint().width();
        if (!m_titleView && !title.isEmpty()) {
            const auto fitsBesideWholeBack = [&](bool large) {
                return titleWidth(large) <= right - (left + backWidth + titleGap);
            };
            // With left 5, right 315 and a back button 120 wide, 315 - (5 + 120 + 6) = 184 points
            // remain for the title. If it is 200 wide in large type and 170 in small, it is drawn
            // small and the back button stays whole. If it is 190 in small type, the back button
            // is asked to fit within 315 - 190 - 6 - 5 = 114.
            m_largeTitle = fitsBesideWholeBack(true);
            // The large title steps down before the back title is shortened.
            if (!m_largeTitle && !fitsBesideWholeBack(false))
                backWidth = m_backButton->backWidthWithin(right - titleWidth(false) - titleGap - left);
        }
        m_backButton->setGeometry(QRect(sideMargin, buttonY, backWidth, BarButton::faceHeight));
        left += backWidth + titleGap;
    }
    // Centred on the bar when it fits so, else as near the centre as the buttons allow; a title
    // wider than the room takes all of it, cut.
    const int room = qMax(0, right - left);
    const int wanted = qMin(titleWidth(m_largeTitle), room);
    // In a bar 320 wide with left 61 and right 249, the room is 188. A title 100 wide is centred
    // at 110; one 180 wide would start at 70 but is held to 61 + 188 - 180 = 69. Since wanted
    // never exceeds room, the upper bound cannot fall below the lower one.
    const int x = qBound(left, (width() - wanted) / 2, left + room - wanted);
    m_titleRect = QRect(x, top, wanted, Geometry::NavigationBarHeight);

    if (m_titleView) {
        QSize size = m_titleView->size();
        // A view that has not been given a size falls back to its size hint.
        if (size.isEmpty())
            size = m_titleView->sizeHint();
        size = size.boundedTo(QSize(width() - 2 * sideMargin, Geometry::NavigationBarHeight));
        m_titleView->setGeometry(QRect(
            QPoint((width() - size.width()) / 2, top + (Geometry::NavigationBarHeight - size.height()) / 2),
            size));
    }
}

void NavigationBar::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = BarTint::resolved(m_tint);
    const QRectF bar = rect();
    painter.fillRect(bar, BarTint::gloss(tint, bar.height()));
    painter.setPen(QColor(255, 255, 255, 60));
    // The half-point offset centres the line on a pixel row, so antialiasing does not smear it
    // over two.
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    painter.setPen(tint.darker(220));
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

    NavigationItem *top = topItem();
    if (!top)
        return;
    if (!top->prompt().isNull()) {
        painter.setFont(Font::systemFontOfSize(13));
        const QRectF line(10, 0, width() - 20, Geometry::PromptHeight);
        const QString prompt =
            QFontMetrics(painter.font()).elidedText(top->prompt(), Qt::ElideRight, int(line.width()));
        // A dark copy one point higher, drawn first, makes the white text look engraved.
        painter.setPen(QColor(0, 0, 0, 120));
        painter.drawText(line.translated(0, -1), Qt::AlignCenter, prompt);
        painter.setPen(Qt::white);
        painter.drawText(line, Qt::AlignCenter, prompt);
    }
    if (!m_titleView) {
        // Must be the font layoutContent measured with, or the text would not match m_titleRect.
        painter.setFont(titleFont(m_largeTitle));
        const QString title =
            QFontMetricsF(painter.font()).elidedText(top->title(), Qt::ElideRight, m_titleRect.width());
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawText(QRectF(m_titleRect).translated(0, -1), Qt::AlignCenter, title);
        painter.setPen(Qt::white);
        painter.drawText(m_titleRect, Qt::AlignCenter, title);
    }
}
