#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

// A text label drawn the platform's way: vertically centred, one line unless told otherwise, a tail
// ellipsis when the text does not fit, an optional text shadow, and a font that can shrink to fit the
// width down to a minimum size. The label's font is the widget font; the text keeps inside the
// widget's contents margins (none unless set), so a view can end a label's text short of its frame.
class Label : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Label)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(Qt::Alignment textAlignment READ textAlignment WRITE setTextAlignment)
    Q_PROPERTY(int numberOfLines READ numberOfLines WRITE setNumberOfLines)
    Q_PROPERTY(
        bool adjustsFontSizeToFitWidth READ adjustsFontSizeToFitWidth WRITE setAdjustsFontSizeToFitWidth)
    Q_PROPERTY(qreal minimumFontSize READ minimumFontSize WRITE setMinimumFontSize)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QPointF shadowOffset READ shadowOffset WRITE setShadowOffset)

public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);
    ~Label() override;

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);
    // Used instead of the text colour while highlighted (when set).
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &colour);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    // Clear by default.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);

    // Only the horizontal part counts (left, centre, right); text is always centred vertically.
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);

    // 1 by default; 0 allows as many lines as the height holds.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);

    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSize; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumFontSize() const { return m_minimumFontSize; }
    void setMinimumFontSize(qreal size);

    // No shadow while the colour is invalid or fully transparent.
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &colour);
    QPointF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QPointF &offset);

    // The font the text is drawn with at the current size, after any shrinking.
    QFont displayFont() const;
    // The lines as they are drawn at the current size (the last one with its ellipsis).
    QStringList displayLines() const;

    // Resizes the label to its text on one line (or the lines it holds), keeping its origin.
    void sizeToFit();
    QSize sizeHint() const override;

signals:
    // A view that lays itself out around its labels (a table cell) follows every change.
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout
    {
        QFont font;
        QStringList lines;
    };
    Layout layoutText() const;
    QStringList breakLines(const QFont &font, qreal width, int maxLines, bool *fits) const;

    QString m_text;
    QColor m_textColor = Qt::black;
    QColor m_highlightedTextColor;
    QColor m_backgroundColor = QColor(0, 0, 0, 0);
    QColor m_shadowColor;
    QPointF m_shadowOffset{0, -1};
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_numberOfLines = 1;
    bool m_adjustsFontSize = false;
    bool m_highlighted = false;
    qreal m_minimumFontSize = 0;
};
