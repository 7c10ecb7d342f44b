#include "kit/cells/PWTableViewCell.h"

#include "kit/cells/PWTableViewCellView.h"

PWTableViewCell::PWTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
{
    // Neither the cell nor the drawing view is opaque: what lies below shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_contentView = new PWTableViewCellView(this);
    m_contentView->setGeometry(rect());
}

PWTableViewCell::~PWTableViewCell() = default;

void PWTableViewCell::setNeedsDisplay()
{
    update();
    if (m_contentView)
        m_contentView->update();
}

void PWTableViewCell::drawContentView(const QRect &) {}

void PWTableViewCell::resizeEvent(QResizeEvent *event)
{
    TableViewCell::resizeEvent(event);
    if (m_contentView)
        m_contentView->setGeometry(rect());
}
