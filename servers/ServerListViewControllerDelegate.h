#pragma once

#include <QVariantMap>

class ViewController;

// The receiver of the search form's parameters: "term" (text, may be absent) and "whitelist"
// (boolean number).
class ServerListViewControllerDelegate
{
public:
    virtual ~ServerListViewControllerDelegate() = default;

    virtual void serverSearchViewControllerDidReceiveSearchParams(ViewController *form,
                                                                  const QVariantMap &searchParams);
};
