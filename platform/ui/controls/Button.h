#pragma once

#include "platform/ui/kernel/StretchableImage.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>

// A button the platform's way: per-state titles, title colours, title-shadow colours, pictures and
// stretchable background pictures, each state falling back to the normal one. A touch that ends inside
// the button emits clicked(), the target action.
class Button : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Button)

public:
    enum class Type { Custom, RoundedRect };
    Q_ENUM(Type)
    enum State { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };
    Q_ENUM(State)

    explicit Button(QWidget *parent = nullptr);
    explicit Button(Type type, QWidget *parent = nullptr);
    ~Button() override;

    Type buttonType() const { return m_type; }

    void setTitle(const QString &title, State state = Normal);
    QString titleForState(State state) const;

    void setTitleColor(const QColor &colour, State state = Normal);
    QColor titleColorForState(State state) const;
    void setTitleShadowColor(const QColor &colour, State state = Normal);
    QColor titleShadowColorForState(State state) const;
    QPointF titleShadowOffset() const { return m_titleShadowOffset; }
    void setTitleShadowOffset(const QPointF &offset);
    QFont titleFont() const { return m_titleFont; }
    void setTitleFont(const QFont &font);

    void setBackgroundImage(const StretchableImage &image, State state = Normal);
    StretchableImage backgroundImageForState(State state) const;
    void setImage(const QImage &image, State state = Normal);
    QImage imageForState(State state) const;

    // Clear by default.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);

    // Whether the pictures darken while pressed (when no highlighted picture is set) and fade while
    // disabled; both on by default.
    bool adjustsImageWhenHighlighted() const { return m_adjustsWhenHighlighted; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    bool adjustsImageWhenDisabled() const { return m_adjustsWhenDisabled; }
    void setAdjustsImageWhenDisabled(bool adjusts);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isDown(); }

    // The state used for drawing: highlighted while pressed, disabled, selected, else normal.
    State currentState() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T> T lookup(const QHash<int, T> &table, State state) const;

    Type m_type = Type::Custom;
    QHash<int, QString> m_titles;
    QHash<int, QColor> m_titleColours;
    QHash<int, QColor> m_titleShadowColours;
    QHash<int, StretchableImage> m_backgrounds;
    QHash<int, QImage> m_images;
    QPointF m_titleShadowOffset{0, 0};
    QFont m_titleFont;
    QColor m_backgroundColor = QColor(0, 0, 0, 0);
    bool m_adjustsWhenHighlighted = true;
    bool m_adjustsWhenDisabled = true;
    bool m_selected = false;
};
