#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/sheets/AlertViewDelegate.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace Ui {
class MenuView;
}

// A menu read from a JSON file in the documents folder ({"items": [...]}). Each entry opens the screen
// its "viewController" names (a nested menu, an information page, the tools menu), which is handed the
// entry's "title", "infoFilename" and "sections" where it takes them. A file that does not load gives
// the error alert, whose button takes the menu off its stack.
class MenuViewController final : public UIViewControllerWithAd,
                                 public TableViewDataSource,
                                 public TableViewDelegate,
                                 public AlertViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuViewController)
    // A screen the menu opens takes an entry's file name when it has this property.
    Q_PROPERTY(QString infoFilename READ infoFilename WRITE setInfoFilename)

public:
    explicit MenuViewController(QObject *parent = nullptr);
    ~MenuViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;

    // A file name relative to the documents folder; read when the view loads.
    QString infoFilename() const { return m_infoFilename; }
    void setInfoFilename(const QString &infoFilename) { m_infoFilename = infoFilename; }
    // The entries of the file, in file order.
    QVariantList items() const { return m_items; }

    void showErrorMessage();

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

    void alertViewClickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadItems();

    std::unique_ptr<Ui::MenuView> m_ui;
    QString m_infoFilename;
    QVariantList m_items;
};
