/*
 * Covers a view with a transparent layer that swallows touches and draws a dark box with a spinner
 * or custom view and up to two lines of text. Each setter ends in layoutBox(), which places the
 * centre view; boxRect() computes the box afresh for both layout and painting, so the two agree.
 * Showing fades the layer in and cancels a waiting hide. Hiding runs at once or from a single-shot
 * timer, lets touches through, fades out and ends in finishHide(), which emits the signal and may
 * delete the overlay.
 */
#include "platform/ui/sheets/ProgressOverlay.h"

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/kernel/Window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int boxPadding = 16;
constexpr int minimumBox = 100;
constexpr int labelSize = 16;
constexpr int detailsSize = 12;

// Height of the label and details lines under the centre view.
int textBlockHeight(const QString &label, const QString &details)
{
    int height = 0;
    if (!label.isEmpty())
        height += 8 + QFontMetrics(Font::boldSystemFontOfSize(labelSize)).height();
    if (!details.isEmpty())
        height += 4 + QFontMetrics(Font::boldSystemFontOfSize(detailsSize)).height();
    return height;
}
} // namespace

ProgressOverlay::ProgressOverlay(QWidget *view)
    : QWidget(view), m_indicator(new ActivityIndicator(ActivityIndicator::Style::WhiteLarge, this)),
      m_hideTimer(new QTimer(this))
{
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, [this] { hideAnimated(m_hideAnimatedLater); });
    // Without a view there is nothing to cover or follow. The explicit hide() keeps the overlay
    // from appearing along with its parent.
    if (view) {
        setGeometry(view->rect());
        view->installEventFilter(this);
    }
    QWidget::hide();
    layoutBox();
}

ProgressOverlay::~ProgressOverlay() = default;

bool ProgressOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize event after the size has changed, so rect() is already the new one. The
    // event is passed on, and the view still handles it itself.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        layoutBox();
    }
    return QWidget::eventFilter(watched, event);
}

void ProgressOverlay::setMode(Mode mode)
{
    m_mode = mode;
    layoutBox();
}

void ProgressOverlay::setLabelText(const QString &text)
{
    m_labelText = text;
    layoutBox();
}

void ProgressOverlay::setDetailsLabelText(const QString &text)
{
    m_detailsLabelText = text;
    layoutBox();
}

void ProgressOverlay::setCustomView(QWidget *view)
{
    // Setting the same view again must stop here, or the next line would delete the view about to
    // be kept. The overlay owns its custom view: a new one, or null, deletes the old.
    if (m_customView == view)
        return;
    delete m_customView;
    m_customView = view;
    if (view)
        view->setParent(this);
    layoutBox();
}

void ProgressOverlay::setRemoveFromSuperViewOnHide(bool remove)
{
    m_removeOnHide = remove;
}

QRect ProgressOverlay::boxRect() const
{
    const QWidget *centre = m_mode == Mode::CustomView ? m_customView.data() : m_indicator;
    const QSize centreSize = centre ? centre->size() : QSize();
    // Two paddings lie inside the box and two stay free outside it. In a view 320 wide, text
    // counts for at most 320 - 64 = 256, which gives a box of 288; longer text is elided when
    // painted.
    const int maxText = width() - 4 * boxPadding;
    int contentWidth = centreSize.width();
    const int contentHeight = centreSize.height() + textBlockHeight(m_labelText, m_detailsLabelText);
    if (!m_labelText.isEmpty()) {
        const QFontMetrics label(Font::boldSystemFontOfSize(labelSize));
        contentWidth = qMax(contentWidth, qMin(maxText, label.horizontalAdvance(m_labelText)));
    }
    if (!m_detailsLabelText.isEmpty()) {
        const QFontMetrics details(Font::boldSystemFontOfSize(detailsSize));
        contentWidth = qMax(contentWidth, qMin(maxText, details.horizontalAdvance(m_detailsLabelText)));
    }
    // Small content still gets a box of 100 by 100: 40 + 32 = 72 is raised to 100.
    const QSize box(qMax(minimumBox, contentWidth + 2 * boxPadding),
                    qMax(minimumBox, contentHeight + 2 * boxPadding));
    return QRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box);
}

void ProgressOverlay::layoutBox()
{
    const QRect box = boxRect();
    const int textHeight = textBlockHeight(m_labelText, m_detailsLabelText);
    QWidget *centre = m_mode == Mode::CustomView ? m_customView.data() : m_indicator;
    m_indicator->setVisible(m_mode == Mode::Indeterminate);
    if (m_mode == Mode::Indeterminate)
        m_indicator->startAnimating();
    else
        m_indicator->stopAnimating();
    if (m_customView)
        m_customView->setVisible(m_mode == Mode::CustomView);
    if (centre) {
        const QSize size = centre->size();
        // Centre view and text are centred as one block, with the text directly below the view.
        const int top = box.top() + (box.height() - size.height() - textHeight) / 2;
        // QRect::center() rounds down, and the + 1 makes up for it. A box of 100 starting at 110
        // has its centre at 159; a view 40 wide lands at 140, with 30 free on both sides.
        centre->move(box.center().x() - size.width() / 2 + 1, top);
    }
    update();
}

// An ignored mouse event would travel on to the parent, so accepting it keeps the covered view
// from reacting.
void ProgressOverlay::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ProgressOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void ProgressOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = boxRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRoundedRect(QRectF(box), 10, 10);

    const QWidget *centre = m_mode == Mode::CustomView ? m_customView.data() : m_indicator;
    // Text starts right below the centre view as layoutBox() placed it, or at the top padding if
    // there is none.
    int y = centre ? centre->geometry().bottom() + 1 : box.top() + boxPadding;
    const QRect textArea(box.left() + boxPadding / 2, 0, box.width() - boxPadding, 0);
    painter.setPen(Qt::white);
    // Each line moves y on by its gap and height, so the details move up when the label is empty.
    const auto drawLine = [&](const QString &text, int size, int gap) {
        if (text.isEmpty())
            return;
        painter.setFont(Font::boldSystemFontOfSize(size));
        const QFontMetrics metrics(painter.font());
        y += gap;
        painter.drawText(QRect(textArea.left(), y, textArea.width(), metrics.height()), Qt::AlignCenter,
                         metrics.elidedText(text, Qt::ElideRight, textArea.width()));
        y += metrics.height();
    };
    drawLine(m_labelText, labelSize, 8);
    drawLine(m_detailsLabelText, detailsSize, 4);
}

void ProgressOverlay::showAnimated(bool animated)
{
    // A delayed hide left from an earlier call would otherwise close the overlay just shown.
    m_hideTimer->stop();
    m_showing = true;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // Also starts the spinner again, which finishHide() had stopped.
    layoutBox();
    raise();
    // Over the window, alerts and the status bar stay above it.
    if (auto *window = qobject_cast<Window *>(parentWidget()))
        window->raiseTopLayers();
    QWidget::show();
    ViewAnimation::fade(this, 0.0, 1.0, animated);
}

void ProgressOverlay::hideAnimated(bool animated)
{
    m_hideTimer->stop();
    // A second hide, or one before any show, does nothing, so wasHidden() is not emitted for it.
    if (!m_showing)
        return;
    m_showing = false;
    // Touches pass through at once; the picture fades.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ViewAnimation::fade(this, 1.0, 0.0, animated, [this] { finishHide(); });
}

// The delay is in seconds: 1.5 becomes 1500 ms, and a negative one counts as 0. A further call
// restarts the timer and replaces the animation choice, so the last one holds.
void ProgressOverlay::hideAnimated(bool animated, double afterDelay)
{
    m_hideAnimatedLater = animated;
    m_hideTimer->start(int(qMax(0.0, afterDelay) * 1000));
}

// Runs when the fade is over. Touch handling is restored for the next show, and slots of
// wasHidden() find the overlay already hidden. Deletion waits for the event loop, as this is
// called from the animation's callback.
void ProgressOverlay::finishHide()
{
    QWidget::hide();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_indicator->stopAnimating();
    emit wasHidden();
    if (m_removeOnHide)
        deleteLater();
}
