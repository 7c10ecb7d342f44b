#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QVariantAnimation;
class QTimer;

// A view that scrolls a larger content area. Subviews go into the content view with frames in
// content coordinates; the content offset is the content point shown at the view's top-left corner.
// The user scrolls by wheel and by dragging, within the content size plus the inset; code may set any
// offset. A press and release without dragging is a tap, reported with the view that was touched
// (touches that a child takes for itself, as a button does, never reach the scroll view).
class ScrollView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollView)
    Q_PROPERTY(QSize contentSize READ contentSize WRITE setContentSize)
    Q_PROPERTY(QPoint contentOffset READ contentOffset WRITE setContentOffset)
    Q_PROPERTY(bool scrollEnabled READ isScrollEnabled WRITE setScrollEnabled)
    Q_PROPERTY(bool showsVerticalScrollIndicator READ showsVerticalScrollIndicator WRITE
                   setShowsVerticalScrollIndicator)

public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    QWidget *contentView() const { return m_contentView; }
    // Takes the view into the content view, keeping its frame as content coordinates.
    void addSubview(QWidget *view);

    QSize contentSize() const { return m_contentSize; }
    void setContentSize(const QSize &size);
    QPoint contentOffset() const { return m_contentOffset; }
    void setContentOffset(const QPoint &offset) { setContentOffset(offset, false); }
    void setContentOffset(const QPoint &offset, bool animated);
    QMargins contentInset() const { return m_contentInset; }
    void setContentInset(const QMargins &inset);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool showsVerticalScrollIndicator() const { return m_showsIndicator; }
    void setShowsVerticalScrollIndicator(bool shows) { m_showsIndicator = shows; }

    // The lowest and highest vertical offsets the user can scroll to.
    int minimumOffsetY() const;
    int maximumOffsetY() const;

signals:
    void didScroll();
    void tapped(QWidget *touchedView);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyOffset(const QPoint &offset);
    void scrollBy(int dy);
    void layoutContent();
    void flashIndicator();

    QWidget *m_contentView = nullptr;
    QWidget *m_indicator = nullptr;
    QTimer *m_indicatorTimer = nullptr;
    QPointer<QVariantAnimation> m_animation;
    QSize m_contentSize;
    QPoint m_contentOffset;
    QMargins m_contentInset;
    QPoint m_pressPoint;
    QPoint m_pressOffset;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_scrollEnabled = true;
    bool m_showsIndicator = true;
};
