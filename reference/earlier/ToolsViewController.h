#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <memory>

namespace Ui {
class ToolsView;
}

// "Useful Tools": a fixed two-row menu opening the seed generator and the earlier creature browser.
class ToolsViewController final : public UIViewControllerWithAd,
                                  public TableViewDataSource,
                                  public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolsViewController)

public:
    // Loads its own interface file, since the information menu makes it by class name.
    explicit ToolsViewController(QObject *parent = nullptr);
    ~ToolsViewController() override;

    // Null until the view has loaded.
    TableView *tableView() const;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::ToolsView> m_ui;
};
