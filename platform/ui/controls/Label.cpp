/*
 * Breaks, shrinks and draws the label's text. The setters store a value and ask for a repaint;
 * layoutText then derives the font and the lines from the current text, font and contents
 * rectangle, with breakLines doing the breaking for one candidate font. Painting, displayFont and
 * displayLines go through layoutText, so what they report matches what is drawn. Nothing is
 * cached, which means each of those calls lays the text out again. sizeHint stands apart: it
 * measures the text unwrapped in the unshrunk widget font.
 */
#include "platform/ui/controls/Label.h"

#include "platform/ui/kernel/Font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

Label::Label(QWidget *parent) : QWidget(parent)
{
    setFont(Font::systemFontOfSize(17));
}

Label::Label(const QString &text, QWidget *parent) : Label(parent)
{
    // Set directly rather than through setText, as nothing can be connected to textChanged yet.
    m_text = text;
}

Label::~Label() = default;

void Label::setText(const QString &text)
{
    // Setting the same text emits nothing, so a listener that writes the text back does not loop.
    if (m_text == text)
        return;
    m_text = text;
    update();
    emit textChanged();
}

void Label::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    update();
}

void Label::setHighlightedTextColor(const QColor &colour)
{
    m_highlightedTextColor = colour;
    update();
}

void Label::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void Label::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    update();
}

void Label::setTextAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped here, so textAlignment() may return less than was passed in.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setNumberOfLines(int lines)
{
    // Negative counts become 0, which leaves the number of lines to the height.
    m_numberOfLines = qMax(0, lines);
    update();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    m_adjustsFontSize = adjusts;
    update();
}

void Label::setMinimumFontSize(qreal size)
{
    m_minimumFontSize = qMax<qreal>(0, size);
    update();
}

void Label::setShadowColor(const QColor &colour)
{
    m_shadowColor = colour;
    update();
}

void Label::setShadowOffset(const QPointF &offset)
{
    m_shadowOffset = offset;
    update();
}

QFont Label::displayFont() const
{
    return layoutText().font;
}

QStringList Label::displayLines() const
{
    return layoutText().lines;
}

// Breaks the text for one font and width into at most maxLines lines; 0 means no limit. The result
// is usable even when fits comes back false: it then holds the shortened text, which layoutText
// keeps if no smaller font does better.
QStringList Label::breakLines(const QFont &font, qreal width, int maxLines, bool *fits) const
{
    QString text = m_text;
    // QTextLayout starts a new line at a line separator but not at a newline character.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFontMetricsF metrics(font);
    QStringList lines;
    *fits = true;
    if (maxLines == 1) {
        // One line shows only the text before the first newline; text after it counts as not
        // fitting, however narrow the first part is. The 0.01 absorbs rounding in the measured
        // widths.
        const QString single = m_text.split(QLatin1Char('\n')).value(0);
        if (metrics.horizontalAdvance(single) > width + 0.01 || m_text.contains(QLatin1Char('\n'))) {
            *fits = false;
            lines << metrics.elidedText(single, Qt::ElideRight, width);
        } else {
            lines << single;
        }
        return lines;
    }

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // With maxLines at 3, two wrapped lines are stored first and the third takes all that
        // remains, its separators turned into spaces so that it can be measured and drawn as a
        // single line.
        if (maxLines > 0 && lines.size() == maxLines - 1) {
            // The last allowed line takes the rest of the text, with an ellipsis when it runs over.
            const QString rest = text.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            if (metrics.horizontalAdvance(rest) > width + 0.01) {
                *fits = false;
                lines << metrics.elidedText(rest, Qt::ElideRight, width);
            } else {
                lines << rest;
            }
            break;
        }
        // A wrapped line still carries its trailing space or separator, which would shift centred
        // and right-aligned text.
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

Label::Layout Label::layoutText() const
{
    Layout result;
    result.font = font();
    // At least 1, so that a label with no room yet is still laid out with a positive width and
    // height.
    const qreal width = qMax(1, contentsRect().width());
    const qreal height = qMax(1, contentsRect().height());
    if (m_text.isEmpty())
        return result;

    // Lays the text out in a candidate font and tells whether it was kept whole. The line limit is
    // worked out per candidate, since a smaller font lets more lines into the same height.
    auto fitsIn = [&](const QFont &candidate, QStringList *lines) {
        bool fits = true;
        const qreal lineHeight = QFontMetricsF(candidate).height();
        // With no line limit, the height decides how many lines there can be.
        int maxLines = m_numberOfLines;
        // A height of 50 with lines of 20 gives 2 lines; a label lower than one line still gets 1.
        if (maxLines == 0)
            maxLines = qMax(1, int(std::floor(height / lineHeight + 0.01)));
        *lines = breakLines(candidate, width, maxLines, &fits);
        return fits;
    };

    bool fits = fitsIn(result.font, &result.lines);
    if (!fits && m_adjustsFontSize) {
        const qreal minimum = m_minimumFontSize > 0 ? m_minimumFontSize : 1;
        // Goes down a point at a time and stops at the first size that fits: from 17 with a
        // minimum of 14 it tries 16, 15 and 14. If none fits, the last size tried stays, with its
        // shortened lines. An unset minimum counts as 1.
        for (qreal size = Font::pointSize(result.font) - 1; size >= minimum; size -= 1) {
            const QFont smaller = Font::fontWithSize(result.font, size);
            QStringList lines;
            fits = fitsIn(smaller, &lines);
            result.font = smaller;
            result.lines = lines;
            if (fits)
                break;
        }
    }
    return result;
}

void Label::sizeToFit()
{
    resize(sizeHint());
}

QSize Label::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const QStringList lines = m_text.split(QLatin1Char('\n'));
    qreal widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Empty text splits into one empty string, so the hint still has the height of a line.
    const int count =
        m_numberOfLines == 0 ? int(lines.size()) : qMin<int>(int(lines.size()), m_numberOfLines);
    const QMargins margins = contentsMargins();
    return QSize(int(std::ceil(widest)) + margins.left() + margins.right(),
                 int(std::ceil(metrics.height() * qMax(1, count))) + margins.top() + margins.bottom());
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backgroundColor.alpha() > 0)
        painter.fillRect(rect(), m_backgroundColor);
    if (m_text.isEmpty())
        return;
    const Layout layout = layoutText();
    // Measured from the laid-out font, which may be smaller than the widget's; the line height has
    // to match the text drawn. Three lines of 20 in a height of 100 start at 20.
    const QFontMetricsF metrics(layout.font);
    const qreal lineHeight = metrics.height();
    const qreal total = lineHeight * layout.lines.size();
    const QRect contents = contentsRect();
    // A text taller than the label is cut at the bottom, as the platform does.
    qreal y = contents.top() + qMax(0.0, (contents.height() - total) / 2.0);
    painter.setFont(layout.font);
    const QColor colour =
        m_highlighted && m_highlightedTextColor.isValid() ? m_highlightedTextColor : m_textColor;
    const bool shadow = m_shadowColor.isValid() && m_shadowColor.alpha() > 0 && !m_highlighted;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    if (m_alignment & Qt::AlignRight)
        flags |= Qt::AlignRight;
    else if (m_alignment & Qt::AlignHCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    for (const QString &line : layout.lines) {
        const QRectF box(contents.left(), y, contents.width(), lineHeight);
        // The shadow goes down first so that the text covers it where they overlap.
        if (shadow) {
            painter.setPen(m_shadowColor);
            painter.drawText(box.translated(m_shadowOffset), flags, line);
        }
        painter.setPen(colour);
        painter.drawText(box, flags, line);
        y += lineHeight;
    }
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}
