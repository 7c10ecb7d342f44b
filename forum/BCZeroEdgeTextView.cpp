/*
 * Replaces whatever inset a caller passes with zero margins before the base class sees it.
 */
#include "forum/BCZeroEdgeTextView.h"

BCZeroEdgeTextView::BCZeroEdgeTextView(QWidget *parent) : TextView(parent) {}

BCZeroEdgeTextView::~BCZeroEdgeTextView() = default;

void BCZeroEdgeTextView::setContentInset(const QMargins &)
{
    TextView::setContentInset(QMargins());
}
