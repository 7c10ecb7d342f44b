/*
 * Gives each search callback a default, so a screen overrides only what it needs: the results
 * table reloads on a text change, and the begin and end notices do nothing.
 */
#include "platform/ui/tables/SearchDisplayDelegate.h"

bool SearchDisplayDelegate::shouldReloadTableForSearchString(SearchDisplayController *, const QString &)
{
    return true;
}

void SearchDisplayDelegate::searchDisplayControllerWillBeginSearch(SearchDisplayController *) {}

void SearchDisplayDelegate::searchDisplayControllerDidBeginSearch(SearchDisplayController *) {}

void SearchDisplayDelegate::searchDisplayControllerWillEndSearch(SearchDisplayController *) {}

void SearchDisplayDelegate::searchDisplayControllerDidEndSearch(SearchDisplayController *) {}
