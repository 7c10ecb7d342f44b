#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// What the tab bar shows for one tab: title, picture (its shape is drawn, tinted by the bar) and a
// badge; a null or empty badge value shows no badge.
class TabBarItem final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabBarItem)

public:
    explicit TabBarItem(QObject *parent = nullptr);
    ~TabBarItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QString badgeValue() const { return m_badgeValue; }
    void setBadgeValue(const QString &value);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

signals:
    void changed();

private:
    QString m_title;
    QImage m_image;
    QString m_badgeValue;
    int m_tag = 0;
};
