#pragma once

#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/JSONReader.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"

#include <QPointer>

// Helpers for the tests of the reference lists.
namespace ReferenceTestSupport {

// A data bundle file: {"data": {key: content}}.
inline QByteArray dataFile(const QString &key, const QVariant &content)
{
    return JSONReader::serialize(QVariantMap{{QStringLiteral("data"), QVariantMap{{key, content}}}});
}

// The list as the app shows it: the root of a navigation stack in a window over the tiled backdrop.
template <typename Screen> struct ListStage
{
    Window window;
    NavigationController *navigation = nullptr;
    QPointer<Screen> screen;

    explicit ListStage(Screen *list) : screen(list)
    {
        navigation = new NavigationController(list, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        window.setBackgroundPattern(UIImage_Helper::imageNamed(QStringLiteral("slbbg.png")));
        window.show();
    }

    // The caller owns the cell.
    SCCell *row(TableView *tableView, int index) const
    {
        return qobject_cast<SCCell *>(
            screen->cellForRowAtIndexPath(tableView, IndexPath::indexPathForRow(index, 0)));
    }
    SCCell *row(int index) const { return row(screen->itemsTableView(), index); }
};

} // namespace ReferenceTestSupport
