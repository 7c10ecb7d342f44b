/*
 * Gives the search callback an empty default, so a receiver need not override it.
 */
#include "servers/ServerListViewControllerDelegate.h"

void ServerListViewControllerDelegate::serverSearchViewControllerDidReceiveSearchParams(ViewController *,
                                                                                        const QVariantMap &)
{
}
