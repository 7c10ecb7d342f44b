#pragma once

#include "platform/ui/navigation/BarButtonItem.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QWidget>

// What a navigation bar shows for one screen: title (or a title view), the prompt line above it and
// the left and right buttons; the next screen's back button is titled after it. The item owns the
// buttons and the title view handed to it.
class NavigationItem final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationItem)

public:
    explicit NavigationItem(QObject *parent = nullptr);
    explicit NavigationItem(const QString &title, QObject *parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // A null prompt removes the line.
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);
    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);

    BarButtonItem *leftBarButtonItem() const { return m_left; }
    void setLeftBarButtonItem(BarButtonItem *item, bool animated = false);
    BarButtonItem *rightBarButtonItem() const { return m_right; }
    void setRightBarButtonItem(BarButtonItem *item, bool animated = false);

    // Whether the last change asked for animation; the bar fades new buttons in when it did.
    bool lastChangeAnimated() const { return m_lastChangeAnimated; }

signals:
    void changed();

private slots:
    void buttonChanged();

private:
    void adopt(BarButtonItem *item);
    void notify(bool animated);

    QString m_title;
    QString m_prompt;
    QPointer<QWidget> m_titleView;
    QPointer<BarButtonItem> m_left;
    QPointer<BarButtonItem> m_right;
    bool m_lastChangeAnimated = false;
};
