#pragma once

#include <QString>

class SearchDisplayController;

// What a search display tells the screen that owns it. Every operation is optional.
class SearchDisplayDelegate
{
public:
    virtual ~SearchDisplayDelegate() = default;

    // Called on every change of the search text; true reloads the results table.
    virtual bool shouldReloadTableForSearchString(SearchDisplayController *controller,
                                                  const QString &searchString);
    virtual void searchDisplayControllerWillBeginSearch(SearchDisplayController *controller);
    virtual void searchDisplayControllerDidBeginSearch(SearchDisplayController *controller);
    virtual void searchDisplayControllerWillEndSearch(SearchDisplayController *controller);
    virtual void searchDisplayControllerDidEndSearch(SearchDisplayController *controller);
};
