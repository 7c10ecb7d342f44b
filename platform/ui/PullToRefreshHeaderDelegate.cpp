/*
 * Supplies the fallback update time, read afresh at each call.
 */
#include "platform/ui/PullToRefreshHeaderDelegate.h"

QDateTime PullToRefreshHeaderDelegate::pullToRefreshHeaderDataSourceLastUpdated(PullToRefreshHeader *)
{
    return QDateTime::currentDateTime();
}
