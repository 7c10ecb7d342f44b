/*
 * Neutral answers for a delegate that overrides nothing: sizes and views are left to the table,
 * selections pass unchanged, and notifications do nothing.
 */
#include "platform/ui/tables/TableViewDelegate.h"

// Not 0, which would be a real height; only a negative value asks for the table's own.
qreal TableViewDelegate::heightForRowAtIndexPath(TableView *, const IndexPath &)
{
    return -1;
}

qreal TableViewDelegate::heightForHeaderInSection(TableView *, int)
{
    return -1;
}

qreal TableViewDelegate::heightForFooterInSection(TableView *, int)
{
    return -1;
}

QWidget *TableViewDelegate::viewForHeaderInSection(TableView *, int)
{
    return nullptr;
}

QWidget *TableViewDelegate::viewForFooterInSection(TableView *, int)
{
    return nullptr;
}

void TableViewDelegate::willDisplayCell(TableView *, TableViewCell *, const IndexPath &) {}

// Returning the path as it came accepts the row that was asked for.
IndexPath TableViewDelegate::willSelectRowAtIndexPath(TableView *, const IndexPath &indexPath)
{
    return indexPath;
}

void TableViewDelegate::didSelectRowAtIndexPath(TableView *, const IndexPath &) {}

void TableViewDelegate::didDeselectRowAtIndexPath(TableView *, const IndexPath &) {}

void TableViewDelegate::scrollViewDidScroll(TableView *) {}

void TableViewDelegate::scrollViewWillBeginDragging(TableView *) {}

void TableViewDelegate::scrollViewDidEndDragging(TableView *, bool) {}
