#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// A button of a navigation bar or toolbar: a title or a picture in one of three styles, or one of
// the system's stock items. A tap emits triggered(), the item's action.
class BarButtonItem final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarButtonItem)

public:
    enum class Style { Plain, Bordered, Done };
    Q_ENUM(Style)
    enum class SystemItem {
        None,
        Done,
        Cancel,
        Refresh,
        Action,
        Rewind,
        FastForward,
        FlexibleSpace,
        FixedSpace
    };
    Q_ENUM(SystemItem)

    BarButtonItem(const QString &title, Style style, QObject *parent = nullptr);
    BarButtonItem(const QImage &image, Style style, QObject *parent = nullptr);
    explicit BarButtonItem(SystemItem systemItem, QObject *parent = nullptr);
    // An item that shows a view of its own (a spinner) in place of a button; the item owns it.
    explicit BarButtonItem(QWidget *customView, QObject *parent = nullptr);
    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    Style style() const { return m_style; }
    void setStyle(Style style);
    SystemItem systemItem() const { return m_systemItem; }
    bool isSpace() const;
    QWidget *customView() const { return m_customView; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The width of a fixed space, or a wider minimum for a button; 0 lets the content decide.
    int width() const { return m_width; }
    void setWidth(int width);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

public slots:
    // Acts as a tap: nothing while disabled.
    void trigger();

signals:
    void triggered();
    void changed();

private:
    QString m_title;
    QImage m_image;
    Style m_style = Style::Plain;
    SystemItem m_systemItem = SystemItem::None;
    bool m_enabled = true;
    int m_width = 0;
    int m_tag = 0;
    QPointer<QWidget> m_customView;
};
