#pragma once

#include <QDateTime>

class PullToRefreshHeader;

// What a pull-to-refresh header asks of the screen whose list it refreshes.
class PullToRefreshHeaderDelegate
{
public:
    virtual ~PullToRefreshHeaderDelegate() = default;

    // The user pulled far enough and let go.
    virtual void pullToRefreshHeaderDidTriggerRefresh(PullToRefreshHeader *header) = 0;
    // While true, a pull starts nothing.
    virtual bool pullToRefreshHeaderDataSourceIsLoading(PullToRefreshHeader *header) = 0;
    // Shown on the header's last-update line; by default now.
    virtual QDateTime pullToRefreshHeaderDataSourceLastUpdated(PullToRefreshHeader *header);
};
