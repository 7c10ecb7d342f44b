#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

// A row of segments of which one is selected. A tap on another segment selects it and emits
// valueChanged(); setting the selection in code emits nothing. The bar style is the compact one that
// fits into a navigation bar and takes its tint.
class SegmentedControl : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentedControl)
    Q_PROPERTY(int selectedSegmentIndex READ selectedSegmentIndex WRITE setSelectedSegmentIndex)

public:
    enum class Style { Plain, Bordered, Bar };
    Q_ENUM(Style)
    static constexpr int NoSegment = -1;

    explicit SegmentedControl(QWidget *parent = nullptr);
    explicit SegmentedControl(const QStringList &items, QWidget *parent = nullptr);
    ~SegmentedControl() override;

    int numberOfSegments() const { return int(m_segments.size()); }
    QString titleForSegmentAtIndex(int index) const;
    void setTitle(const QString &title, int index);

    // 0 lets the segment share the width left over by the fixed ones.
    void setWidth(qreal width, int index);

    bool isEnabledForSegmentAtIndex(int index) const;
    using QWidget::setEnabled;
    void setEnabled(bool enabled, int forSegmentAtIndex);

    int selectedSegmentIndex() const { return m_selected; }
    void setSelectedSegmentIndex(int index);

    Style segmentedControlStyle() const { return m_style; }
    void setSegmentedControlStyle(Style style);

    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &colour);

    // The segment under a point, or NoSegment.
    int segmentAtPoint(const QPointF &point) const;
    QRectF rectForSegmentAtIndex(int index) const;

    QSize sizeHint() const override;
    void sizeToFit();

signals:
    void valueChanged(int selectedSegmentIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Segment
    {
        QString title;
        qreal width = 0;
        bool enabled = true;
    };
    QList<qreal> segmentWidths() const;
    qreal naturalWidth(const Segment &segment) const;

    QList<Segment> m_segments;
    int m_selected = NoSegment;
    Style m_style = Style::Plain;
    QColor m_tintColor;
};
