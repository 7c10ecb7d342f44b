/*
 * Combines a line edit and a cancel button into a search bar and paints the surroundings of both.
 * The bar draws the gradient, the rounded field, the magnifier and the button's face, while the
 * child widgets lie on top with the text and title. fieldRect and cancelWidth supply the
 * measurements for layout and painting alike, so a change to the title or the button's visibility
 * needs both layoutField and update. The field's signals and filtered events are passed on as the
 * bar's own signals.
 */
#include "platform/ui/controls/SearchBar.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/kernel/Font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal barHeight = 44;
// The cancel button is as wide as its title needs; a short title keeps the usual 64-point face.
constexpr qreal minimumCancelWidth = 64;
constexpr qreal cancelPadding = 10;

} // namespace

SearchBar::SearchBar(QWidget *parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_cancel(new Button(this)),
      m_tintColor(QColor(42, 30, 26))
{
    m_field->setFrame(false);
    m_field->setFont(Font::systemFontOfSize(14));
    // Stops macOS from drawing its focus ring around the inner line edit, which is smaller than
    // the painted field.
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Transparent, so the white rounded shape painted by the bar shows through.
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #202020; }"));
    // Focus changes and the Escape key are picked up in eventFilter.
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &SearchBar::textDidChange);
    connect(m_field, &QLineEdit::returnPressed, this, &SearchBar::searchButtonClicked);

    m_cancel->setTitle(QStringLiteral("Cancel"));
    m_cancel->setTitleFont(Font::boldSystemFontOfSize(12));
    m_cancel->setTitleColor(Qt::white);
    m_cancel->setTitleShadowColor(QColor(0, 0, 0, 120));
    m_cancel->setTitleShadowOffset(QPointF(0, -1));
    m_cancel->hide();
    connect(m_cancel, &Button::clicked, this, &SearchBar::cancelButtonClicked);
    resize(320, int(barHeight));
}

SearchBar::~SearchBar() = default;

QString SearchBar::text() const
{
    return m_field->text();
}

void SearchBar::setText(const QString &text)
{
    if (!text.isEmpty())
        enableClearButton();
    m_field->setText(text);
}

QString SearchBar::placeholder() const
{
    return m_field->placeholderText();
}

void SearchBar::setPlaceholder(const QString &placeholder)
{
    m_field->setPlaceholderText(placeholder);
}

QString SearchBar::cancelButtonTitle() const
{
    return m_cancel->titleForState(Button::Normal);
}

void SearchBar::setCancelButtonTitle(const QString &title)
{
    m_cancel->setTitle(title);
    // The title's width sets the button's width, which in turn decides where the field ends.
    layoutField();
    update();
}

void SearchBar::setTintColor(const QColor &colour)
{
    m_tintColor = colour;
    update();
}

void SearchBar::setShowsCancelButton(bool shows)
{
    if (m_showsCancel == shows)
        return;
    m_showsCancel = shows;
    m_cancel->setVisible(shows);
    // fieldRect reads m_showsCancel, so the flag has to be set before this call.
    layoutField();
    update();
}

void SearchBar::resignFirstResponder()
{
    // Losing the focus sends the field a FocusOut, which eventFilter reports as textDidEndEditing.
    m_field->clearFocus();
}

QSize SearchBar::sizeHint() const
{
    return QSize(320, int(barHeight));
}

// Only observes: the event goes on to the base class, so the field still handles focus and keys
// itself. Escape counts as cancelling even while the cancel button is hidden.
bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn) {
            enableClearButton();
            emit textDidBeginEditing();
        } else if (event->type() == QEvent::FocusOut)
            emit textDidEndEditing();
        else if (event->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            emit cancelButtonClicked();
    }
    return QWidget::eventFilter(watched, event);
}

// The clear button's icon comes from the icon theme, whose first lookup is slow; a field shows the
// button only once it holds text, which it gets through editing or setText.
void SearchBar::enableClearButton()
{
    if (!m_field->isClearButtonEnabled())
        m_field->setClearButtonEnabled(true);
}

qreal SearchBar::cancelWidth() const
{
    // In a bar 320 wide, a title of 70 gives 90, a title of 30 is raised from 50 to 64, and a very
    // long one stops at 160.
    const qreal title = QFontMetricsF(m_cancel->titleFont()).horizontalAdvance(cancelButtonTitle());
    // However long the title, half the bar stays the field's.
    return qBound(minimumCancelWidth, std::ceil(title) + 2 * cancelPadding, width() / 2.0);
}

// The white field in bar coordinates, 30 high and centred. In a bar 320 wide it spans 6 to 314
// without the cancel button, and 6 to 246 beside a button 64 wide.
QRectF SearchBar::fieldRect() const
{
    const qreal right = width() - 6 - (m_showsCancel ? cancelWidth() + 4 : 0);
    return QRectF(6, (height() - 30) / 2.0, right - 6, 30);
}

void SearchBar::layoutField()
{
    const QRectF field = fieldRect();
    // The 26 on the left keeps the text clear of the magnifier, whose handle ends 21.5 from the
    // field's edge.
    m_field->setGeometry(field.adjusted(26, 3, -4, -3).toRect());
    const qreal cancel = cancelWidth();
    // Placed even while hidden, so the button is already in position when it is shown.
    m_cancel->setGeometry(QRectF(width() - 6 - cancel, (height() - 30) / 2.0, cancel, 30).toRect());
}

void SearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutField();
}

void SearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = rect();
    QLinearGradient background(bar.topLeft(), bar.bottomLeft());
    background.setColorAt(0, m_tintColor.lighter(150));
    background.setColorAt(1, m_tintColor);
    painter.fillRect(bar, background);
    painter.fillRect(QRectF(0, bar.height() - 1, bar.width(), 1), m_tintColor.darker(160));

    const QRectF field = fieldRect();
    QPainterPath rounded;
    rounded.addRoundedRect(field, 15, 15);
    // Drawn one pixel lower and before the white field, so only a faint light rim stays visible
    // below it.
    painter.fillPath(rounded.translated(0, 1), QColor(255, 255, 255, 40));
    painter.fillPath(rounded, Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.drawPath(rounded);

    // The magnifier.
    const QPointF lens(field.left() + 14, field.center().y() - 1.5);
    painter.setPen(QPen(QColor(128, 128, 128), 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(lens, 5, 5);
    painter.drawLine(lens + QPointF(3.6, 3.6), lens + QPointF(7.5, 7.5));

    // The button's face belongs to the bar's own painting. A child widget paints after its parent,
    // so whatever the button draws lands on top; the face follows the button's geometry only when
    // the bar repaints.
    if (m_showsCancel) {
        const QRectF button = m_cancel->geometry();
        QPainterPath shape;
        // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside
        // the button's rectangle.
        shape.addRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        QLinearGradient fill(button.topLeft(), button.bottomLeft());
        fill.setColorAt(0, m_tintColor.lighter(190));
        fill.setColorAt(1, m_tintColor.lighter(120));
        painter.fillPath(shape, fill);
        painter.setPen(QPen(m_tintColor.darker(170), 1));
        painter.drawPath(shape);
    }
}
