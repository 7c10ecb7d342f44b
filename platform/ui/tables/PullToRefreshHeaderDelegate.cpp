/*
 * Supplies the default last-update time, the moment of asking.
 */
#include "platform/ui/tables/PullToRefreshHeaderDelegate.h"

QDateTime PullToRefreshHeaderDelegate::pullToRefreshHeaderDataSourceLastUpdated(PullToRefreshHeader *)
{
    return QDateTime::currentDateTime();
}
