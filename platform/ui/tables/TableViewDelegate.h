#pragma once

#include "platform/ui/tables/IndexPath.h"

class QWidget;
class TableView;
class TableViewCell;

// What a table tells (and may ask) the object that handles its rows. Every operation is optional;
// heights below 0 mean "the table's own value". The table holds its delegate without owning it.
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    virtual qreal heightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);
    virtual qreal heightForHeaderInSection(TableView *tableView, int section);
    virtual qreal heightForFooterInSection(TableView *tableView, int section);
    // A header or footer view of one's own, which the table takes over; null gives the standard one.
    virtual QWidget *viewForHeaderInSection(TableView *tableView, int section);
    virtual QWidget *viewForFooterInSection(TableView *tableView, int section);

    virtual void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath);
    // Return an invalid path to refuse the selection, or another path to select that one instead.
    virtual IndexPath willSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);
    virtual void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);
    virtual void didDeselectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath);

    virtual void scrollViewDidScroll(TableView *tableView);
    virtual void scrollViewWillBeginDragging(TableView *tableView);
    virtual void scrollViewDidEndDragging(TableView *tableView, bool willDecelerate);
};
