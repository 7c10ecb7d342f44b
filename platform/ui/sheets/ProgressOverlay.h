#pragma once

#include <QPointer>
#include <QWidget>

class ActivityIndicator;
class QTimer;

// A progress overlay covering a view or the window: a dark rounded box in the middle with a spinner
// or a custom view, and a label. It takes the touches of what it covers while shown.
class ProgressOverlay final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressOverlay)

public:
    enum class Mode { Indeterminate, CustomView };
    Q_ENUM(Mode)

    // Becomes a child of the view, sized to it, hidden until shown.
    explicit ProgressOverlay(QWidget *view);
    ~ProgressOverlay() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &text);
    // A smaller second line under the label.
    QString detailsLabelText() const { return m_detailsLabelText; }
    void setDetailsLabelText(const QString &text);
    // Takes ownership; shown in custom-view mode.
    QWidget *customView() const { return m_customView; }
    void setCustomView(QWidget *view);

    // When on, the overlay deletes itself once hidden.
    bool removeFromSuperViewOnHide() const { return m_removeOnHide; }
    void setRemoveFromSuperViewOnHide(bool remove);

    void showAnimated(bool animated);
    void hideAnimated(bool animated);
    void hideAnimated(bool animated, double afterDelay);
    // Shown and not on its way out.
    bool isShowing() const { return m_showing; }

    // Where the box is drawn.
    QRect boxRect() const;

signals:
    void wasHidden();

protected:
    void paintEvent(QPaintEvent *event) override;
    // What it covers gets no touches while it shows.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutBox();
    void finishHide();

    ActivityIndicator *m_indicator;
    QPointer<QWidget> m_customView;
    QTimer *m_hideTimer;
    Mode m_mode = Mode::Indeterminate;
    QString m_labelText;
    QString m_detailsLabelText;
    bool m_removeOnHide = false;
    bool m_showing = false;
    bool m_hideAnimatedLater = true;
};
