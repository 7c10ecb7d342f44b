#pragma once

#include <QString>

// What a pre-fetching web view hands to its screen: web addresses the page asked for, which never
// load in the view itself.
class PWWebViewDelegate
{
public:
    virtual ~PWWebViewDelegate() = default;

    virtual void externalUrlRequested(const QString &address) = 0;
};
