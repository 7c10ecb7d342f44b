#pragma once

#include "kit/cells/SCCellDelegate.h"
#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/tables/TableViewCell.h"

#include <QColor>
#include <QSizeF>

class Button;
class ImageView;
class Label;
class PWBadge;
class PWDynamicIcon;
class PWRemoteImageView;
class TextView;

// The list cell with eleven row layouts (cell types 0 to 10). Every subview is made once; a layout
// call hides them all, resets their styles and shows, places and styles the ones its type uses, so a
// reused row costs no new widgets. Texts and pictures survive a layout: the screen fills them after
// it. Types outside 0 to 10 give an empty row.
class SCCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SCCell)

public:
    SCCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~SCCell() override;

    SCCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(SCCellDelegate *delegate) { m_delegate = delegate; }

    Label *titleLabel() const { return m_titleLabel; }
    Label *descLabel() const { return m_descLabel; }
    Label *amountLabel() const { return m_amountLabel; }
    TextView *descTextView() const { return m_descTextView; }
    Button *buttonOne() const { return m_buttonOne; }
    Button *buttonTwo() const { return m_buttonTwo; }
    PWRemoteImageView *remoteImage() const { return m_remoteImage; }
    PWDynamicIcon *dynamicIcon() const { return m_dynamicIcon; }
    ImageView *iconImageView() const { return m_iconImageView; }
    PWBadge *badge() const { return m_badge; }

    int cellType() const { return m_cellType; }
    QSizeF cellSize() const { return m_cellSize; }
    bool selectionEnabled() const { return m_selectionEnabled; }
    void setSelectionEnabled(bool enabled) { m_selectionEnabled = enabled; }

    void setCellType(int type, const QSizeF &size);
    void setCellType(int type, const QSizeF &size, bool selectionEnabled);

    // The colours the texts return to after a deselection; a screen that colours a text after the
    // layout sets the matching one too.
    QColor titleLabelColor() const { return m_titleLabelColor; }
    void setTitleLabelColor(const QColor &colour) { m_titleLabelColor = colour; }
    QColor descLabelColor() const { return m_descLabelColor; }
    void setDescLabelColor(const QColor &colour) { m_descLabelColor = colour; }
    QColor amountLabelColor() const { return m_amountLabelColor; }
    void setAmountLabelColor(const QColor &colour) { m_amountLabelColor = colour; }
    QColor descTextViewColor() const { return m_descTextViewColor; }
    void setDescTextViewColor(const QColor &colour) { m_descTextViewColor = colour; }

    int cellId() const { return m_cellId; }
    void setCellId(int cellId) { m_cellId = cellId; }

    void pressedButtonOne();
    void pressedButtonTwo();

    // With selection disabled, nothing happens at all; otherwise the texts turn white while selected.
    void setSelected(bool selected, bool animated) override;
    // A touch highlights the row exactly as a selection does.
    void setHighlighted(bool highlighted, bool animated) override;

private:
    void reportButton(int number);
    void styleButtonsForPair();

    DelegatePointer<SCCellDelegate> m_delegate;
    Label *m_titleLabel = nullptr;
    Label *m_descLabel = nullptr;
    Label *m_amountLabel = nullptr;
    TextView *m_descTextView = nullptr;
    Button *m_buttonOne = nullptr;
    Button *m_buttonTwo = nullptr;
    PWRemoteImageView *m_remoteImage = nullptr;
    PWDynamicIcon *m_dynamicIcon = nullptr;
    ImageView *m_iconImageView = nullptr;
    PWBadge *m_badge = nullptr;
    QSizeF m_cellSize;
    int m_cellType = 0;
    bool m_selectionEnabled = true;
    QColor m_titleLabelColor;
    QColor m_descLabelColor;
    QColor m_amountLabelColor;
    QColor m_descTextViewColor;
    int m_cellId = 0;
};
