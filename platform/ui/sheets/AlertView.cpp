/*
 * Lays out a modal box of text and buttons on a window overlay, and keeps the alerts on screen as
 * a stack in which the last shown is on top. show hides the overlay of the alert below and adds
 * its own; dismissal takes the alert off the stack and brings the one below back. A press runs
 * from the button through pressButton, which announces the click, to
 * dismissWithClickedButtonIndex, which fades the overlay and ends in deleteLater. An alert can be
 * shown once, and callbacks may delete it at several points, hence the repeated QPointer tests.
 */
#include "platform/ui/sheets/AlertView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/PanelButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
// The order matters: topAlert takes the last visible entry as the alert on top.
QList<QPointer<AlertView>> &shownAlerts()
{
    static QList<QPointer<AlertView>> alerts;
    return alerts;
}

constexpr int boxWidth = 284;
constexpr int padding = 14;
constexpr int buttonHeight = 43;
// Space kept free above and below the box: the top one clears the status bar.
constexpr int windowMargin = 24;

// Dims the window and draws the alert's box behind its labels and buttons.
class AlertOverlay final : public QWidget
{
public:
    explicit AlertOverlay(QWidget *parent) : QWidget(parent) {}
    // In the overlay's coordinates; buildOverlay sets it once the height is known, and paintEvent
    // draws from it.
    QRect box;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient dim(rect().center(), rect().height() * 0.7);
        dim.setColorAt(0, QColor(0, 0, 0, 70));
        dim.setColorAt(1, QColor(0, 0, 0, 150));
        painter.fillRect(rect(), dim);
        // The 2-pixel pen is centred on the edge, so drawing 1 pixel further in keeps the whole
        // border inside the box.
        const QRectF face = QRectF(box).adjusted(1, 1, -1, -1);
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        fill.setColorAt(0, QColor(92, 68, 54, 240));
        fill.setColorAt(1, QColor(40, 28, 22, 240));
        painter.setPen(QPen(QColor(236, 226, 214), 2));
        painter.setBrush(fill);
        painter.drawRoundedRect(face, 10, 10);
        // The gloss over the top of the box.
        QPainterPath gloss;
        // The bottom edge works out as the top of the face plus 34, whatever the box's height, so
        // the gloss is a band 32 high starting 2 below the top.
        gloss.addRoundedRect(face.adjusted(2, 2, -2, -face.height() + 34), 8, 8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 26));
        painter.drawPath(gloss);
    }
};

QLabel *makeLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Texts may come from the network: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}
} // namespace

AlertView::AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
                     const QString &cancelButtonTitle, const QStringList &otherButtonTitles, QObject *parent)
    : QObject(parent), m_title(title), m_message(message), m_delegate(delegate)
{
    // The cancel button takes index 0 here, unlike in ActionSheet, where it comes last. The others
    // follow from 1, or from 0 when the cancel title is null; an empty title still makes a button.
    if (!cancelButtonTitle.isNull()) {
        m_cancelIndex = 0;
        m_buttons.append(cancelButtonTitle);
    }
    m_buttons.append(otherButtonTitles);
}

AlertView::~AlertView()
{
    shownAlerts().removeAll(QPointer<AlertView>(this));
    // The window is the overlay's parent, so deleting the alert would not remove it by itself.
    delete m_overlay;
}

QList<AlertView *> AlertView::visibleAlerts()
{
    QList<AlertView *> list;
    for (const QPointer<AlertView> &alert : shownAlerts())
        if (alert && alert->m_visible)
            list.append(alert);
    return list;
}

AlertView *AlertView::topAlert()
{
    const QList<AlertView *> list = visibleAlerts();
    return list.isEmpty() ? nullptr : list.last();
}

// Places the pieces as if the box's corner were at 0, 0, because its height is known only at the
// end, and then shifts them all to the centred position. The caller adds the returned overlay to
// the window.
QWidget *AlertView::buildOverlay(QWidget *window)
{
    auto *overlay = new AlertOverlay(window);
    const int inner = boxWidth - 2 * padding;
    // The title and the message scroll together, so that no text can push the buttons off the window.
    QList<QLabel *> texts;
    if (!m_title.isEmpty())
        texts.append(makeLabel(m_title, Font::boldSystemFontOfSize(18), overlay));
    if (!m_message.isEmpty())
        texts.append(makeLabel(m_message, Font::systemFontOfSize(16), overlay));
    int textHeight = 0;
    for (QLabel *label : texts) {
        const int height = label->heightForWidth(inner);
        label->setGeometry(0, textHeight, inner, height);
        // Each label adds a gap of 8 after it, so textHeight ends with one gap too many; the
        // scroll view's height and content size take it off again.
        textHeight += height + 8;
    }

    const bool sideBySide = m_buttons.size() == 2;
    const int buttonRows = sideBySide ? 1 : int(m_buttons.size());
    const int buttonsHeight = buttonRows * (buttonHeight + 8);
    // All of the box but its text, as laid out below.
    const int frameHeight = 2 * padding + 4 + buttonsHeight - 8;
    // In a window 480 high with two buttons, frameHeight is 28 + 4 + 51 - 8 = 75, so the text may
    // take up to 480 - 48 - 75 = 357. Text of 30 is shown whole in a box 105 high; text of 600 is
    // cut to 357, scrolls, and gives a box of 432 that just keeps both margins.
    const int shownTextHeight = qMin(textHeight, window->height() - 2 * windowMargin - frameHeight);
    if (!texts.isEmpty()) {
        auto *scroll = new ScrollView(overlay);
        scroll->setGeometry(padding, padding, inner, shownTextHeight - 8);
        for (QLabel *label : texts)
            scroll->addSubview(label);
        scroll->setContentSize(QSize(inner, textHeight - 8));
    }
    int y = padding + shownTextHeight + 4;

    QList<QWidget *> buttons;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        // Stacked buttons put the cancel button last, as the phone does.
        const PanelButton::Role role =
            i == m_cancelIndex ? PanelButton::Role::Cancel : PanelButton::Role::Normal;
        auto *button = new PanelButton(m_buttons.at(i), role, overlay);
        button->setObjectName(QStringLiteral("alertButton%1").arg(i));
        // Captures the index in m_buttons, so moving the cancel button to another row below does
        // not change the index it reports.
        connect(button, &QAbstractButton::clicked, this, [this, i] { pressButton(i); });
        buttons.append(button);
    }
    if (sideBySide) {
        // The inner width is 284 - 28 = 256, so each half is 124; the second button starts at 146
        // and ends at 270, 14 from the box's edge. Here the cancel button, if there is one, stays
        // on the left.
        const int half = (inner - 8) / 2;
        buttons.first()->setGeometry(padding, y, half, buttonHeight);
        buttons.last()->setGeometry(padding + half + 8, y, half, buttonHeight);
    } else {
        // Cancel, A and B with indexes 0, 1 and 2 appear from top to bottom as A, B, Cancel.
        if (m_cancelIndex >= 0 && buttons.size() > 1)
            buttons.append(buttons.takeAt(m_cancelIndex));
        for (int row = 0; row < int(buttons.size()); ++row)
            buttons.at(row)->setGeometry(padding, y + row * (buttonHeight + 8), inner, buttonHeight);
    }
    y += buttonsHeight;

    const int height = y - 8 + padding;
    const QPoint origin((window->width() - boxWidth) / 2,
                        qMax(windowMargin, (window->height() - height) / 2));
    overlay->box = QRect(origin, QSize(boxWidth, height));
    // Direct children only: nested widgets move along with their parent and would otherwise be
    // shifted twice.
    for (QWidget *piece : overlay->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        piece->move(piece->pos() + origin);
    return overlay;
}

void AlertView::show()
{
    if (m_visible || m_dismissed)
        return;
    Window *window = Window::keyWindow();
    // Nothing has been marked yet, so the alert can be shown later when a window exists.
    if (!window) {
        Log::write(QStringLiteral("Alert \"%1\" not shown: there is no window").arg(m_title));
        return;
    }
    if (!parent())
        setParent(window);
    // topAlert has to be asked before this alert joins the list, or it would return this one.
    // Hiding the overlay below keeps two dimmings from adding up; that alert still counts as
    // visible.
    if (AlertView *below = topAlert(); below && below->m_overlay)
        below->m_overlay->hide();
    m_overlay = buildOverlay(window);
    window->addOverlay(m_overlay);
    m_visible = true;
    shownAlerts().append(this);
    ViewAnimation::fade(m_overlay, 0.0, 1.0, true);
}

bool AlertView::pressButton(int buttonIndex)
{
    if (!m_visible || buttonIndex < 0 || buttonIndex >= int(m_buttons.size()))
        return false;
    // A handler may delete the alert, so self is tested before m_delegate and before the
    // dismissal. If a handler has already dismissed it, the call below returns at once.
    QPointer<AlertView> self(this);
    emit clickedButtonAtIndex(buttonIndex);
    if (self && m_delegate)
        m_delegate->alertViewClickedButtonAtIndex(this, buttonIndex);
    if (self)
        dismissWithClickedButtonIndex(buttonIndex, true);
    return true;
}

void AlertView::dismissWithClickedButtonIndex(int buttonIndex, bool animated)
{
    if (!m_visible)
        return;
    // The state and the stack are brought up to date before the delegate is told. A nested
    // dismissal then does nothing, and an alert shown from the callback finds the one below on top
    // and hides it again.
    m_visible = false;
    m_dismissed = true;
    shownAlerts().removeAll(QPointer<AlertView>(this));
    if (AlertView *below = topAlert(); below && below->m_overlay)
        below->m_overlay->show();
    QPointer<AlertView> self(this);
    if (m_delegate)
        m_delegate->alertViewWillDismissWithButtonIndex(this, buttonIndex);
    if (!self)
        return;
    // Runs when the fade ends, by which time the alert may be gone, so it holds a QPointer. The
    // overlay goes first, then the delegate and the signal are told, and the alert is deleted
    // last.
    auto finished = [self, buttonIndex] {
        if (!self)
            return;
        if (self->m_overlay) {
            self->m_overlay->hide();
            self->m_overlay->deleteLater();
        }
        if (self->m_delegate)
            self->m_delegate->alertViewDidDismissWithButtonIndex(self, buttonIndex);
        if (!self)
            return;
        emit self->didDismissWithButtonIndex(buttonIndex);
        if (self)
            self->deleteLater();
    };
    if (m_overlay) {
        // The overlay stops taking touches at once; only its picture fades.
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        ViewAnimation::fade(m_overlay, 1.0, 0.0, animated, finished);
    } else {
        // If the overlay has already been deleted there is nothing to fade, yet the final
        // callbacks and the deletion still have to happen.
        finished();
    }
}
