#pragma once

#include "kit/cells/PWTableViewCellView.h"
#include "platform/ui/tables/TableViewCell.h"

#include <QPointer>
#include <QRect>

// A table cell with one extra transparent view over the whole cell that draws through the
// overridable drawContentView(). That drawing view is this class's contentView(); the platform
// cell's own content view (with the standard labels) stays TableViewCell::contentView().
class PWTableViewCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWTableViewCell)

public:
    PWTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~PWTableViewCell() override;

    // Owned by the cell's view hierarchy alone.
    PWTableViewCellView *contentView() const { return m_contentView; }

    // Marks the cell and its drawing view for redrawing.
    void setNeedsDisplay();

    // Paints the drawing view, in its coordinates (those of the cell); empty here.
    virtual void drawContentView(const QRect &rect);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<PWTableViewCellView> m_contentView;
};
