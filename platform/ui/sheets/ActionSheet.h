#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/sheets/ActionSheetDelegate.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QWidget>

// The phone's action sheet: a panel of stacked buttons sliding up from the bottom of the window, over
// a dimmed screen. Button indexes: the destructive button (when given) first, then the other
// buttons, then the cancel button. Never blocks; the pressed index reaches the delegate and the
// signals. Once dismissed, the sheet deletes itself; hold it in a QPointer.
class ActionSheet final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionSheet)

public:
    enum class Style { Default, BlackTranslucent, BlackOpaque };
    Q_ENUM(Style)

    ActionSheet(const QString &title, ActionSheetDelegate *delegate, const QString &cancelButtonTitle,
                const QString &destructiveButtonTitle, const QStringList &otherButtonTitles,
                QObject *parent = nullptr);
    ~ActionSheet() override;

    QString title() const { return m_title; }
    int numberOfButtons() const { return int(m_buttons.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttons.value(index); }
    QStringList buttonTitles() const { return m_buttons; }
    int cancelButtonIndex() const { return m_cancelIndex; }
    int destructiveButtonIndex() const { return m_destructiveIndex; }

    Style actionSheetStyle() const { return m_style; }
    void setActionSheetStyle(Style style) { m_style = style; }
    ActionSheetDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ActionSheetDelegate *delegate) { m_delegate = delegate; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The sheet covers the window holding the view (or the key window).
    void showInView(QWidget *view);
    void showFromTabBar(QWidget *tabBar) { showInView(tabBar); }
    bool isVisible() const { return m_visible; }
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);
    // As a tap on the button (a tap on the dimmed screen counts as the cancel button).
    bool pressButton(int buttonIndex);

    QWidget *overlay() const { return m_overlay; }

    static QList<ActionSheet *> visibleSheets();

signals:
    void clickedButtonAtIndex(int buttonIndex);
    void didDismissWithButtonIndex(int buttonIndex);

private:
    QString m_title;
    QStringList m_buttons;
    int m_cancelIndex = -1;
    int m_destructiveIndex = -1;
    int m_tag = 0;
    Style m_style = Style::Default;
    DelegatePointer<ActionSheetDelegate> m_delegate;
    QPointer<QWidget> m_overlay;
    QPointer<QWidget> m_panel;
    bool m_visible = false;
    bool m_dismissed = false;
};
