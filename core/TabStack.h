#pragma once

#include <QColor>
#include <QString>

class NavigationController;
class ViewController;

// A tab of a root tab bar: a navigation stack around the screen, with the tab's title and picture and
// the tint the root gives its stacks (each screen's own set-up later tints its bar a shade darker).
class TabStack final
{
public:
    TabStack() = delete;

    static QColor tint() { return QColor(46, 33, 29); }
    static NavigationController *make(ViewController *root, const QString &title, const QString &image);
};
