/*
 * Wraps a screen in a navigation stack and dresses the stack rather than the screen: title and
 * picture go on its tab item, the tint on its bar.
 */
#include "core/TabStack.h"

#include "kit/UIImage_Helper.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/TabBarItem.h"

NavigationController *TabStack::make(ViewController *root, const QString &title, const QString &image)
{
    auto *navigation = new NavigationController(root);
    navigation->tabBarItem()->setTitle(title);
    navigation->tabBarItem()->setImage(UIImage_Helper::imageNamed(image));
    navigation->navigationBar()->setTintColor(tint());
    return navigation;
}
