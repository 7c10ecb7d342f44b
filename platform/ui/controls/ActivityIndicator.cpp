/*
 * Paints a wheel of spokes and turns it with a timer. Each tick advances a step that wraps at the
 * spoke count and asks for a repaint, and painting derives each spoke's opacity from that step.
 * Starting and stopping switch the timer and, depending on the hide flag, the widget's visibility.
 */
#include "platform/ui/controls/ActivityIndicator.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int spokes = 12;
}

ActivityIndicator::ActivityIndicator(QWidget *parent) : ActivityIndicator(Style::White, parent) {}

ActivityIndicator::ActivityIndicator(Style style, QWidget *parent)
    : QWidget(parent), m_timer(new QTimer(this)), m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
    resize(sizeHint());
    // Hiding explicitly here keeps the wheel hidden when its parent is shown, until
    // startAnimating() calls show().
    setVisible(!m_hidesWhenStopped);
}

ActivityIndicator::~ActivityIndicator() = default;

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    // A turning wheel keeps its visibility; stopAnimating() reads the new flag later.
    if (!m_animating)
        setVisible(!hides);
}

void ActivityIndicator::startAnimating()
{
    if (m_animating)
        return;
    m_animating = true;
    m_timer->start();
    show();
}

void ActivityIndicator::stopAnimating()
{
    if (!m_animating)
        return;
    m_animating = false;
    m_timer->stop();
    if (m_hidesWhenStopped)
        hide();
    // A wheel that stays visible needs this repaint to change from the fading pattern to the even
    // half opacity.
    update();
}

QSize ActivityIndicator::sizeHint() const
{
    return m_style == Style::WhiteLarge ? QSize(37, 37) : QSize(20, 20);
}

void ActivityIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor ink = m_style == Style::Gray ? QColor(110, 110, 110) : QColor(255, 255, 255);
    const qreal inner = side * 0.24;
    const qreal outer = side * 0.48;
    const qreal thickness = qMax(2.0, side * 0.09);
    for (int i = 0; i < spokes; ++i) {
        QColor colour = ink;
        // The spoke at the current step is brightest; the others fade behind it.
        const int age = (m_step - i + spokes) % spokes;
        // With step 3, spoke 3 has age 0 and opacity 1.0, spoke 2 has age 1 and about 0.92, and
        // spoke 4 has age 11, raised to the 0.25 floor.
        colour.setAlphaF(m_animating ? qMax(0.25, 1.0 - age / qreal(spokes)) : 0.5);
        painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(i * 360.0 / spokes);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        painter.restore();
    }
}
