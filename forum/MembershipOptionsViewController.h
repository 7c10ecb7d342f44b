#pragma once

#include "kit/PWBaseViewController.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <memory>

namespace Ui {
class MembershipOptionsView;
}

// The three forum membership tiers and their benefits, as a fixed table; presented modally with the
// title "Membership Options" (with "Cancel" from the topics, without it after a registration).
class MembershipOptionsViewController final : public PWBaseViewController,
                                              public TableViewDataSource,
                                              public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MembershipOptionsViewController)

public:
    explicit MembershipOptionsViewController(QObject *parent = nullptr);
    ~MembershipOptionsViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::MembershipOptionsView> m_ui;
};
