#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/sheets/AlertViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QWidget>

// The phone's alert, drawn inside the window over a dimmed screen: title, message and buttons (two
// side by side, otherwise stacked). It never blocks: show() returns at once and the pressed index
// reaches the delegate and the signals. The cancel button, when given, has index 0 and the other
// buttons follow. A newer alert covers an older one until it goes. Once dismissed, the alert deletes
// itself; hold it in a QPointer.
class AlertView final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertView)

public:
    AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
              const QString &cancelButtonTitle, const QStringList &otherButtonTitles = {},
              QObject *parent = nullptr);
    ~AlertView() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }

    // Before show(); returns the new button's index.
    int numberOfButtons() const { return int(m_buttons.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttons.value(index); }
    QStringList buttonTitles() const { return m_buttons; }
    // -1 without a cancel button.
    int cancelButtonIndex() const { return m_cancelIndex; }

    AlertViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AlertViewDelegate *delegate) { m_delegate = delegate; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void show();
    bool isVisible() const { return m_visible; }
    // Closes the alert as if that button had been chosen, without reporting a press.
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);
    // As a tap on the button: reports the press, then dismisses. False for an index without button.
    bool pressButton(int buttonIndex);

    // The drawn alert while it is shown.
    QWidget *overlay() const { return m_overlay; }

    // Every alert shown and not yet dismissed, oldest first.
    static QList<AlertView *> visibleAlerts();
    static AlertView *topAlert();

signals:
    void clickedButtonAtIndex(int buttonIndex);
    void didDismissWithButtonIndex(int buttonIndex);

private:
    QWidget *buildOverlay(QWidget *window);

    QString m_title;
    QString m_message;
    QStringList m_buttons;
    int m_cancelIndex = -1;
    int m_tag = 0;
    DelegatePointer<AlertViewDelegate> m_delegate;
    QPointer<QWidget> m_overlay;
    bool m_visible = false;
    bool m_dismissed = false;
};
