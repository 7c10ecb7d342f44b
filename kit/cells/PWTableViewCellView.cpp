#include "kit/cells/PWTableViewCellView.h"

#include "kit/cells/PWTableViewCell.h"

#include <QPaintEvent>

PWTableViewCellView::PWTableViewCellView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

PWTableViewCellView::~PWTableViewCellView() = default;

void PWTableViewCellView::paintEvent(QPaintEvent *event)
{
    if (auto *cell = qobject_cast<PWTableViewCell *>(parentWidget()))
        cell->drawContentView(event->rect());
}
