#pragma once

#include "kit/PWRemoteImageViewDelegate.h"
#include "kit/cells/ChartCellDelegate.h"
#include "kit/cells/PWTableViewCell.h"
#include "platform/ui/kernel/DelegatePointer.h"

#include <QSizeF>

class Button;
class Label;
class PWRemoteImageView;
class TextView;

// The drawn list cell with twelve row layouts (cell types 0 to 11) over one set of subviews: a
// remote image, five labels, a text view and two tagged buttons. A layout hides the extras and
// places what its type shows; what a type does not set (fonts, colours, the visibility of the
// title, description and picture) stays as an earlier layout left it. Types outside 0 to 11 give
// only the hidden set.
class ChartCell final : public PWTableViewCell, public PWRemoteImageViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChartCell)

public:
    ChartCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~ChartCell() override;

    ChartCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ChartCellDelegate *delegate) { m_delegate = delegate; }

    PWRemoteImageView *remoteImage() const { return m_remoteImage; }
    Label *titleLabel() const { return m_titleLabel; }
    Label *descLabel() const { return m_descLabel; }
    Label *amountLabel() const { return m_amountLabel; }
    Label *dateLabel() const { return m_dateLabel; }
    Label *dateLabelTitle() const { return m_dateLabelTitle; }
    TextView *textView() const { return m_textView; }
    Button *buttonOne() const { return m_buttonOne; }
    Button *buttonTwo() const { return m_buttonTwo; }

    int cellType() const { return m_cellType; }
    void setCellType(int type);
    QSizeF cellSize() const { return m_cellSize; }
    // For a message row (type 3) the text view also takes the height, 20 points down.
    void setCellSize(const QSizeF &size);

    // The height a text takes in the text view of a fresh cell (250 points wide, system font 13, no
    // insets), without making a cell.
    static qreal textViewContentHeight(const QString &text);

    void buttonPressed(Button *sender);
    void remoteImageViewDidFinishLoading(PWRemoteImageView *view, bool success) override;

    // A message row (type 3) shows no highlight; every other row and every selection turns the
    // title and description white.
    void setHighlighted(bool highlighted, bool animated) override;
    void setSelected(bool selected, bool animated) override;

private:
    void sharedPictureLayout();
    void centreTitleVertically();
    void keepTitleClearOfButtons();
    void showLit(bool lit);

    DelegatePointer<ChartCellDelegate> m_delegate;
    PWRemoteImageView *m_remoteImage = nullptr;
    Label *m_titleLabel = nullptr;
    Label *m_descLabel = nullptr;
    Label *m_amountLabel = nullptr;
    Label *m_dateLabel = nullptr;
    Label *m_dateLabelTitle = nullptr;
    TextView *m_textView = nullptr;
    Button *m_buttonOne = nullptr;
    Button *m_buttonTwo = nullptr;
    int m_cellType = 0;
    QSizeF m_cellSize{0, 0};
};
