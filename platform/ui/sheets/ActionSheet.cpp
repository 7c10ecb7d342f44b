/*
 * Builds the sheet's widgets when it is shown, reports a press and then takes the sheet down. Taps
 * on buttons and on the dimmed area both go through pressButton, which announces the click and
 * calls dismissWithClickedButtonIndex; that one slides the panel out and ends in deleteLater. A
 * sheet goes from unshown to visible to dismissed and cannot be shown a second time. Handlers may
 * delete the sheet during a callback, so a QPointer to it is tested before its members are used
 * again.
 */
#include "platform/ui/sheets/ActionSheet.h"

#include "platform/foundation/Log.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/PanelButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Sheets now on screen, in the order they were shown. Being a function-local static, the list is
// created on first use.
QList<QPointer<ActionSheet>> &shownSheets()
{
    static QList<QPointer<ActionSheet>> sheets;
    return sheets;
}

constexpr int margin = 20;
constexpr int buttonHeight = 44;
constexpr int spacing = 9;

class SheetDim final : public QWidget
{
public:
    explicit SheetDim(QWidget *parent, std::function<void()> tapped)
        : QWidget(parent), m_tapped(std::move(tapped))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 110)); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release that the panel does not handle travels up to this parent widget, so childAt
        // keeps a tap between two buttons from counting as a tap on the dimmed area.
        if (childAt(event->position().toPoint()) == nullptr && m_tapped)
            m_tapped();
    }

private:
    std::function<void()> m_tapped;
};

class SheetPanel final : public QWidget
{
public:
    // The style is copied when the panel is built, so setActionSheetStyle has no effect on a sheet
    // already shown.
    SheetPanel(QWidget *parent, ActionSheet::Style style) : QWidget(parent), m_style(style) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient fill(0, 0, 0, height());
        if (m_style == ActionSheet::Style::Default) {
            fill.setColorAt(0, QColor(96, 74, 60, 235));
            fill.setColorAt(1, QColor(42, 30, 24, 235));
        } else {
            const int alpha = m_style == ActionSheet::Style::BlackTranslucent ? 205 : 255;
            fill.setColorAt(0, QColor(40, 40, 40, alpha));
            fill.setColorAt(1, QColor(0, 0, 0, alpha));
        }
        painter.fillRect(rect(), fill);
        painter.setPen(QColor(0, 0, 0, 180));
        painter.drawLine(0, 0, width(), 0);
        painter.setPen(QColor(255, 255, 255, 70));
        painter.drawLine(0, 1, width(), 1);
    }

private:
    ActionSheet::Style m_style;
};
} // namespace

ActionSheet::ActionSheet(const QString &title, ActionSheetDelegate *delegate,
                         const QString &cancelButtonTitle, const QString &destructiveButtonTitle,
                         const QStringList &otherButtonTitles, QObject *parent)
    : QObject(parent), m_title(title), m_delegate(delegate)
{
    // A null title means no button, while an empty one still makes a button. With "Delete" as
    // destructive, "Copy" and "Share" as others and "Cancel", the indexes are 0, 1, 2 and 3.
    if (!destructiveButtonTitle.isNull()) {
        m_destructiveIndex = 0;
        m_buttons.append(destructiveButtonTitle);
    }
    m_buttons.append(otherButtonTitles);
    if (!cancelButtonTitle.isNull()) {
        m_cancelIndex = int(m_buttons.size());
        m_buttons.append(cancelButtonTitle);
    }
}

ActionSheet::~ActionSheet()
{
    shownSheets().removeAll(QPointer<ActionSheet>(this));
    // The overlay is a child of the window, not of the sheet, so it would stay on screen if it
    // were not deleted here. The QPointer is null if the window has already deleted it, and then
    // nothing happens.
    delete m_overlay;
}

QList<ActionSheet *> ActionSheet::visibleSheets()
{
    QList<ActionSheet *> list;
    for (const QPointer<ActionSheet> &sheet : shownSheets())
        if (sheet && sheet->m_visible)
            list.append(sheet);
    return list;
}

void ActionSheet::showInView(QWidget *view)
{
    if (m_visible || m_dismissed)
        return;
    Window *window = view ? qobject_cast<Window *>(view->window()) : nullptr;
    if (!window)
        window = Window::keyWindow();
    // The sheet is left unmarked here, so a later call can still show it.
    if (!window) {
        Log::write(QStringLiteral("Action sheet not shown: there is no window"));
        return;
    }
    // A sheet without a parent is given to the window, so it is deleted with the window even if
    // nobody dismisses it.
    if (!parent())
        setParent(window);

    // Without a cancel button a tap on the dimmed area does nothing, and the user has to choose a
    // button.
    auto *dim = new SheetDim(window, [this] {
        if (m_cancelIndex >= 0)
            pressButton(m_cancelIndex);
    });
    auto *panel = new SheetPanel(dim, m_style);
    const int inner = window->width() - 2 * margin;
    int y = 12;
    if (!m_title.isEmpty()) {
        auto *label = new QLabel(panel);
        label->setTextFormat(Qt::PlainText);
        label->setText(m_title);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(Font::systemFontOfSize(14));
        label->setStyleSheet(QStringLiteral("color: rgb(236, 226, 214); background: transparent;"));
        const int height = label->heightForWidth(inner);
        label->setGeometry(margin, y, inner, height);
        y += height + 10;
    }
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        PanelButton::Role role = PanelButton::Role::Normal;
        if (i == m_cancelIndex)
            role = PanelButton::Role::Cancel;
        else if (i == m_destructiveIndex)
            role = PanelButton::Role::Destructive;
        auto *button = new PanelButton(m_buttons.at(i), role, panel);
        button->setObjectName(QStringLiteral("sheetButton%1").arg(i));
        connect(button, &QAbstractButton::clicked, this, [this, i] { pressButton(i); });
        // The cancel button stands 8 pixels further off, unless it is the first button.
        if (i == m_cancelIndex && i > 0)
            y += 8;
        button->setGeometry(margin, y, inner, buttonHeight);
        y += buttonHeight + spacing;
    }
    // The loop leaves one spacing too many below the last button. Without a title, two buttons of
    // which the second cancels sit at 12 and 73, y ends at 126, and the panel is 126 + 12 - 9 =
    // 129 high, 12 below the last button.
    const int height = y + 12 - spacing;
    panel->setGeometry(0, window->height() - height, window->width(), height);
    m_overlay = dim;
    m_panel = panel;
    window->addOverlay(dim);
    m_visible = true;
    shownSheets().append(this);
    ViewAnimation::slide(panel, QPoint(0, window->height()), panel->pos(), true);
}

bool ActionSheet::pressButton(int buttonIndex)
{
    if (!m_visible || buttonIndex < 0 || buttonIndex >= int(m_buttons.size()))
        return false;
    // The signal's handler or the delegate may delete the sheet. If one of them dismisses it
    // instead, the dismissal below returns at once because m_visible is already false.
    QPointer<ActionSheet> self(this);
    emit clickedButtonAtIndex(buttonIndex);
    if (self && m_delegate)
        m_delegate->actionSheetClickedButtonAtIndex(this, buttonIndex);
    if (self)
        dismissWithClickedButtonIndex(buttonIndex, true);
    return true;
}

void ActionSheet::dismissWithClickedButtonIndex(int buttonIndex, bool animated)
{
    if (!m_visible)
        return;
    // Cleared before the delegate is called, so that a nested dismissal or press from the callback
    // does nothing.
    m_visible = false;
    m_dismissed = true;
    shownSheets().removeAll(QPointer<ActionSheet>(this));
    QPointer<ActionSheet> self(this);
    if (m_delegate)
        m_delegate->actionSheetWillDismissWithButtonIndex(this, buttonIndex);
    if (!self)
        return;
    // Captures a QPointer rather than this, as the sheet may be gone by the time the slide ends.
    // It is tested again after the delegate and after the signal for the same reason.
    auto finished = [self, buttonIndex] {
        if (!self)
            return;
        if (self->m_overlay) {
            self->m_overlay->hide();
            self->m_overlay->deleteLater();
        }
        if (self->m_delegate)
            self->m_delegate->actionSheetDidDismissWithButtonIndex(self, buttonIndex);
        if (!self)
            return;
        emit self->didDismissWithButtonIndex(buttonIndex);
        if (self)
            self->deleteLater();
    };
    if (m_overlay && m_panel) {
        // Keeps the buttons from being tapped again while the panel slides out.
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        ViewAnimation::slide(m_panel, m_panel->pos(), QPoint(0, m_overlay->height()), animated, finished);
    } else {
        // With the overlay or panel already deleted there is nothing to slide, but the delegate
        // and the signal are still told and the sheet still deletes itself.
        finished();
    }
}
