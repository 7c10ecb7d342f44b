#pragma once

#include "platform/ui/kernel/ViewController.h"

#include <QPointF>
#include <QRect>
#include <QString>

class ActivityIndicator;
class Button;
class Label;

// A red count badge: it shows a short value, grows to the right with it (29 points for one character
// and 8 more for each further one), fades in and out, and turns a spinner instead of the value "P".
// It starts invisible; "" and "0" fade it out again.
class PWBadge final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWBadge)

public:
    explicit PWBadge(QObject *parent = nullptr);
    ~PWBadge() override;

    Button *badgeButton();
    ActivityIndicator *activityIndicator();
    Label *valueLabel();
    QPointF originalPoint() const { return m_originalPoint; }

    QString value();
    void setValue(const QString &value);
    void setValue(const QString &value, bool willAnimateBadge);

    // Keeps the origin; the size gives way to the value's at the next change.
    void setFrame(const QRect &frame);

    void startActivityIndicator();
    void stopActivityIndicator();

    // The second half of a value change: size, then fade in.
    void setBadgeValueDidFinish();
    void showBadgeWithoutAnimation();

    // The view's opacity (0 while invisible); during a fade, its current value.
    qreal alpha();
    // The width the badge takes for a text.
    static int widthForValue(const QString &value);

protected:
    void viewDidLoad() override;

private:
    void showValue(bool animated);

    Button *m_badgeButton = nullptr;
    ActivityIndicator *m_activityIndicator = nullptr;
    Label *m_valueLabel = nullptr;
    QPointF m_originalPoint;
};
