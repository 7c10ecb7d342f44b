#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class ImageView;
class Label;
class QPainterPath;
class QVariantAnimation;

// One row of a TableView. Its subviews are, back to front: the background view, the selection
// highlight, the content view (which holds the standard labels and image view) and the accessory. A table
// reuses cells by their reuse identifier; prepareForReuse() runs before a pooled cell is handed out again.
class TableViewCell : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableViewCell)

public:
    enum class CellStyle { Default, Value1, Value2, Subtitle };
    Q_ENUM(CellStyle)
    enum class AccessoryType { None, DisclosureIndicator, Checkmark };
    Q_ENUM(AccessoryType)
    // Where the row sits in its group (grouped tables round the first and last row of a section).
    enum class GroupPosition { Plain, Single, First, Middle, Last };
    Q_ENUM(GroupPosition)
    // The highlight of a selected or touched row: the blue sheen, a grey one, or none at all.
    enum class SelectionStyle { Blue, Gray, None };
    Q_ENUM(SelectionStyle)

    TableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~TableViewCell() override;

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    CellStyle cellStyle() const { return m_cellStyle; }

    QWidget *contentView() const { return m_contentView; }
    Label *textLabel() const { return m_textLabel; }
    // Null for the default style, which has no detail text.
    Label *detailTextLabel() const { return m_detailTextLabel; }
    ImageView *imageView() const { return m_imageView; }

    // The cell takes over the views it is given; null removes the current one.
    QWidget *backgroundView() const { return m_backgroundView; }
    void setBackgroundView(QWidget *view);

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);

    // Clear shows the table's background (or the group's white).
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated);

    virtual void prepareForReuse();

    GroupPosition groupPosition() const { return m_groupPosition; }
    // The rectangle the row's background fills: the whole cell, or the group's inset part.
    QRectF backgroundRect() const;

protected:
    // Places the standard subviews; runs whenever the cell changes size or accessory.
    virtual void layoutSubviews();
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TableView;
    friend class TableCellSelectionView;
    void setTableContext(GroupPosition position, const QColor &separatorColor);
    void showSelection(bool on, bool animated);
    QPainterPath backgroundPath() const;

    QString m_reuseIdentifier;
    CellStyle m_cellStyle;
    QWidget *m_contentView = nullptr;
    Label *m_textLabel = nullptr;
    Label *m_detailTextLabel = nullptr;
    ImageView *m_imageView = nullptr;
    QPointer<QWidget> m_backgroundView;
    QWidget *m_defaultSelectionView = nullptr;
    QWidget *m_accessory = nullptr;
    QVariantAnimation *m_selectionFade = nullptr;
    AccessoryType m_accessoryType = AccessoryType::None;
    SelectionStyle m_selectionStyle = SelectionStyle::Blue;
    GroupPosition m_groupPosition = GroupPosition::Plain;
    QColor m_backgroundColor = QColor(0, 0, 0, 0);
    QColor m_separatorColor;
    // Only a cell that a table has placed draws separators.
    bool m_separator = false;
    bool m_selected = false;
    bool m_highlighted = false;
    qreal m_selectionLevel = 0;
};
