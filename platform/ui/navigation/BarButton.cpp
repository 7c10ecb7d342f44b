/*
 * Sizes and paints one bar button, either for an item or as a back button with a title of its own.
 * The item's changed() signal runs sync(), which copies its state, adopts its custom view and
 * resizes the button to sizeHint(); a click runs the item's trigger(). A back button's title is
 * chosen twice: backWidthWithin() picks a width for the room offered, and shownBackTitle() picks
 * the text from the width the button really has. Both go through the same steps and must be
 * changed together.
 */
#include "platform/ui/navigation/BarButton.h"

#include "platform/foundation/PlatformText.h"
#include "platform/ui/kernel/Font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// A back button's text sits right of its arrow, in the face less these insets.
constexpr qreal backTextLeft = 12;
constexpr qreal textRight = 6;
// The face around a whole back title: its arrow, those insets, the outline and a little air.
constexpr int backPadding = 24;
// A back title cut to fewer characters tells the user nothing.
constexpr int fewestBackCharacters = 3;
constexpr int smallestFace = 32;

// False without an item, so callers test for the back button, which has none, by its kind.
bool drawsFace(const BarButtonItem *item)
{
    return item && item->style() != BarButtonItem::Style::Plain;
}

// The stock items drawn as shapes; Done and Cancel carry a title instead and are drawn as text.
bool hasGlyph(const BarButtonItem *item)
{
    if (!item)
        return false;
    switch (item->systemItem()) {
    case BarButtonItem::SystemItem::Refresh:
    case BarButtonItem::SystemItem::Action:
    case BarButtonItem::SystemItem::Rewind:
    case BarButtonItem::SystemItem::FastForward:
        return true;
    default:
        return false;
    }
}
} // namespace

BarButton::BarButton(BarButtonItem *item, QWidget *parent) : QAbstractButton(parent), m_item(item)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    if (item) {
        connect(item, &BarButtonItem::changed, this, &BarButton::sync);
        connect(this, &QAbstractButton::clicked, item, &BarButtonItem::trigger);
    }
    // The signal reports only later changes, so the present state is fetched once here.
    sync();
}

BarButton::BarButton(const QString &backTitle, QWidget *parent) : QAbstractButton(parent), m_kind(Kind::Back)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setText(backTitle);
    sync();
}

BarButton::~BarButton()
{
    // The item's own view outlives the button that shows it.
    if (QWidget *view = m_item ? m_item->customView() : nullptr; view && view->parent() == this) {
        // Unparented because QWidget's destructor deletes its children. The parent test leaves
        // alone a view that another button has adopted since.
        view->hide();
        view->setParent(nullptr);
    }
}

void BarButton::setTintColor(const QColor &tint)
{
    m_tint = tint.isValid() ? tint : QColor(0, 0, 0);
    update();
}

void BarButton::sync()
{
    if (m_item) {
        setText(m_item->title());
        setEnabled(m_item->isEnabled());
        // A space is not shown, yet sizeHint() still reports its width.
        setVisible(!m_item->isSpace());
    }
    setFont(Font::boldSystemFontOfSize(12));
    if (QWidget *view = m_item ? m_item->customView() : nullptr) {
        // Takes the view from any button that held it before. setParent() hides it, hence the
        // show() below.
        view->setParent(this);
        view->resize(view->sizeHint());
        view->show();
    }
    // The hint depends on the text, font and view set above, so it is read after them. A change of
    // size leads to resizeEvent(), which centres a custom view.
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize BarButton::sizeHint() const
{
    if (QWidget *view = m_item ? m_item->customView() : nullptr)
        return {qMax(m_item->width(), view->sizeHint().width()), faceHeight};
    if (m_item && m_item->isSpace())
        return {m_item->width(), faceHeight};
    const QFontMetrics metrics(font());
    int width = 0;
    // A picture counts only when there is no title, the same test as in paintEvent(). For text, 50
    // points wide gives a face of 70; the outline and insets take 13 when painting, which leaves 7
    // spare.
    if (hasGlyph(m_item) || (m_item && !m_item->image().isNull() && text().isEmpty()))
        width = drawsFace(m_item) ? 38 : 40;
    else
        width = metrics.horizontalAdvance(text()) + 20;
    if (m_kind == Kind::Back)
        width = backFaceWidth(text());
    if (m_item)
        width = qMax(width, m_item->width());
    // An empty title would give 20 and is widened to 32.
    return {qMax(width, smallestFace), faceHeight};
}

int BarButton::backFaceWidth(const QString &title) const
{
    const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(title);
    // A title 40.3 wide gives 41 + 24 = 65. An empty one gives 24, raised to 32, which is the
    // width of the arrow alone.
    return qMax(smallestFace, int(std::ceil(textWidth)) + backPadding);
}

std::optional<QString> BarButton::backTitleFitting(int faceWidth) const
{
    // The face's outline takes half a point on either side.
    const qreal textWidth = faceWidth - 1 - backTextLeft - textRight;
    // The ellipsis counts as a character: "Cho…" has four and passes, "Ch…" has three and is
    // refused. A title of three characters or fewer passes only when it fits whole. An empty title
    // equals its fitted form and is returned as an empty string, which is not the same as no
    // result.
    const QString fitted = QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, textWidth);
    if (fitted == text() || fitted.size() > fewestBackCharacters)
        return fitted;
    return std::nullopt;
}

int BarButton::backWidthWithin(int room) const
{
    const int whole = backFaceWidth(text());
    if (room >= whole)
        return whole;
    // Tests whether there is a result, not whether it has text. If the whole title needs 94 and
    // the room is 80, 61 points remain for text; the button takes all 80 if enough of the title
    // shows in them.
    if (backTitleFitting(room))
        return room;
    const int back = backFaceWidth(PlatformText::translated(QStringLiteral("Back")));
    // The arrow's width is returned even when the room is smaller, so the result can exceed the
    // room.
    return room >= back ? back : backFaceWidth(QString());
}

QString BarButton::shownBackTitle() const
{
    if (const std::optional<QString> title = backTitleFitting(width()))
        return *title;
    const QString back = PlatformText::translated(QStringLiteral("Back"));
    // An empty string leaves the arrow face without text.
    return width() >= backFaceWidth(back) ? back : QString();
}

// Needs a live item, which hasGlyph() has checked in paintEvent(). The painter is saved and
// restored because the shapes change its pen and brush.
void BarButton::drawGlyph(QPainter &painter, const QRectF &box, const QColor &colour) const
{
    const QPointF c = box.center();
    painter.save();
    switch (m_item->systemItem()) {
    case BarButtonItem::SystemItem::Refresh: {
        QPen pen(colour, 2.4, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF ring(c.x() - 7, c.y() - 7, 14, 14);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc runs
        // from 100 through 290 degrees to 390, that is 30, leaving a gap of 70 degrees at the
        // upper right for the arrowhead.
        painter.drawArc(ring, 100 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(c.x() + 1, c.y() - 11);
        head.lineTo(c.x() + 6, c.y() - 7);
        head.lineTo(c.x() + 1, c.y() - 3);
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(head);
        break;
    }
    case BarButtonItem::SystemItem::Action: {
        QPen pen(colour, 2.0);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // An open tray: the line starts and ends 4 points either side of the centre, and the
        // arrow's shaft passes through that gap.
        painter.drawPolyline(QPolygonF{{c.x() - 4, c.y() - 3},
                                       {c.x() - 8, c.y() - 3},
                                       {c.x() - 8, c.y() + 8},
                                       {c.x() + 8, c.y() + 8},
                                       {c.x() + 8, c.y() - 3},
                                       {c.x() + 4, c.y() - 3}});
        painter.drawLine(QPointF(c.x(), c.y() + 3), QPointF(c.x(), c.y() - 9));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(
            QPolygonF{{c.x() - 4.5, c.y() - 6}, {c.x(), c.y() - 11}, {c.x() + 4.5, c.y() - 6}});
        break;
    }
    case BarButtonItem::SystemItem::Rewind:
    case BarButtonItem::SystemItem::FastForward: {
        // The sign mirrors one triangle: its tip lies 8 points from the centre towards dir, its
        // base 6 points the other way.
        const qreal dir = m_item->systemItem() == BarButtonItem::SystemItem::Rewind ? -1 : 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(
            QPolygonF{{c.x() + dir * 8, c.y()}, {c.x() - dir * 6, c.y() - 8}, {c.x() - dir * 6, c.y() + 8}});
        break;
    }
    default:
        break;
    }
    painter.restore();
}

void BarButton::resizeEvent(QResizeEvent *)
{
    if (QWidget *view = m_item ? m_item->customView() : nullptr; view && view->parent() == this)
        view->move((width() - view->width()) / 2, (height() - view->height()) / 2);
}

void BarButton::paintEvent(QPaintEvent *)
{
    if (m_item && m_item->customView())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    const bool pressed = isDown();
    // The half-point inset puts the one-point outline on pixel centres, so antialiasing does not
    // smear it over two rows.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    if (m_kind == Kind::Back || drawsFace(m_item)) {
        QColor base = m_tint;
        // Done keeps the tint's hue but has its own saturation and value. Greys, the default black
        // among them, have hue -1 and get 25 instead.
        if (m_item && m_item->style() == BarButtonItem::Style::Done)
            base = QColor::fromHsv(m_tint.hsvHue() < 0 ? 25 : m_tint.hsvHue(), 150, 170);
        if (pressed)
            base = base.darker(140);
        QPainterPath face;
        if (m_kind == Kind::Back) {
            const qreal arrow = 10;
            face.moveTo(box.left(), box.center().y());
            face.lineTo(box.left() + arrow, box.top());
            face.lineTo(box.right() - 4, box.top());
            face.quadTo(box.right(), box.top(), box.right(), box.top() + 4);
            face.lineTo(box.right(), box.bottom() - 4);
            face.quadTo(box.right(), box.bottom(), box.right() - 4, box.bottom());
            face.lineTo(box.left() + arrow, box.bottom());
            face.closeSubpath();
        } else {
            face.addRoundedRect(box, 5, 5);
        }
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, base.lighter(160));
        fill.setColorAt(0.5, base.lighter(118));
        // Two stops this close together make a hard edge across the middle, the glossy look of the
        // face.
        fill.setColorAt(0.51, base);
        fill.setColorAt(1, base.darker(110));
        painter.setPen(QPen(base.darker(250), 1));
        painter.setBrush(fill);
        painter.drawPath(face);
    }

    // A plain item has no face to darken when pressed, so its ink fades instead.
    const QColor ink = (pressed && !drawsFace(m_item) && m_kind != Kind::Back) ? QColor(255, 255, 255, 150)
                                                                               : QColor(Qt::white);
    if (hasGlyph(m_item)) {
        drawGlyph(painter, box, ink);
        return;
    }
    if (m_item && !m_item->image().isNull() && text().isEmpty()) {
        const QImage image = m_item->image();
        // Fits the picture into 24 by 24 with its proportions kept: 48 by 32 becomes 24 by 16, and
        // a smaller picture is enlarged.
        const QSizeF size = image.size().scaled(QSize(24, 24), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), image);
        return;
    }
    const QRectF textBox = box.adjusted(m_kind == Kind::Back ? backTextLeft : textRight, 0, -textRight, 0);
    const QString shown = m_kind == Kind::Back
                              ? shownBackTitle()
                              : QFontMetrics(font()).elidedText(text(), Qt::ElideRight, int(textBox.width()));
    painter.setFont(font());
    painter.setPen(QColor(0, 0, 0, 140));
    // A dark copy one point higher goes down first, so the white text over it looks engraved.
    painter.drawText(textBox.translated(0, -1), Qt::AlignCenter, shown);
    painter.setPen(ink);
    painter.drawText(textBox, Qt::AlignCenter, shown);
}
