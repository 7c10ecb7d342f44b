/*
 * Declares a spinner widget whose look follows from its style, the current step and whether it is
 * animating. Callers start and stop it; the timer then moves the step and painting reads it.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// The spinning wheel of twelve spokes. Hidden while stopped unless told otherwise.
class ActivityIndicator final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivityIndicator)
    Q_PROPERTY(bool hidesWhenStopped READ hidesWhenStopped WRITE setHidesWhenStopped)

public:
    // Large white (37 points), white and grey (20 points).
    enum class Style { WhiteLarge, White, Gray };
    Q_ENUM(Style)

    explicit ActivityIndicator(QWidget *parent = nullptr);
    explicit ActivityIndicator(Style style, QWidget *parent = nullptr);
    ~ActivityIndicator() override;

    Style style() const { return m_style; }
    void setStyle(Style style);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Child of this widget, which deletes it.
    QTimer *m_timer;
    Style m_style = Style::White;
    // Runs from 0 to 11 and is not reset by stopping, so a restarted wheel continues where it
    // stood.
    int m_step = 0;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
};
