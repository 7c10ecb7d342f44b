#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "kit/cells/SCCellDelegate.h"
#include "platform/ui/sheets/ActionSheetDelegate.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QList>
#include <QVariantMap>

#include <memory>

namespace Ui {
class ServerDetailView;
}
class TableView;

// One server of the directory: a header with its picture and name, its address, uptime, whitelist,
// last check and rating, and the buttons to share it and to keep it as a favourite (or drop it).
// The rows are chosen once, when the view loads; a refreshed record fills the same rows.
class ServerDetailViewController final : public UIViewControllerWithAd,
                                         public TableViewDataSource,
                                         public TableViewDelegate,
                                         public SCCellDelegate,
                                         public ActionSheetDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerDetailViewController)

public:
    // The kinds of the rows of section 1.
    enum RowKind {
        Payment = 0,
        Address = 1,
        Whitelist = 4,
        Rating = 6,
        Buttons = 7,
        Checked = 8,
        Uptime = 9
    };

    explicit ServerDetailViewController(QObject *parent = nullptr);
    ~ServerDetailViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;

    // The bare record (not wrapped); set before the view loads.
    QVariantMap serverInfo() const { return m_serverInfo; }
    void setServerInfo(const QVariantMap &serverInfo) { m_serverInfo = serverInfo; }
    QList<int> options() const { return m_options; }
    bool isFavourite() const { return m_isFavourite; }
    void setIsFavourite(bool isFavourite) { m_isFavourite = isFavourite; }

    void configureView();
    void refreshServer();
    void showRating();
    void share();
    void toggleFavourite();

    // The label and value a row kind shows for the current record.
    QString labelForRow(int kind) const;
    QString valueForRow(int kind) const;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

    void scCellDidPressButtonNumber(SCCell *cell, int buttonNumber) override;
    void actionSheetDidDismissWithButtonIndex(ActionSheet *sheet, int buttonIndex) override;

    void requestFinished(HttpRequest *request) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QString serverId() const;
    void showAlert(const QString &title, const QString &message, const QString &cancelButtonTitle);

    std::unique_ptr<Ui::ServerDetailView> m_ui;
    QVariantMap m_serverInfo;
    QList<int> m_options;
    bool m_isFavourite = false;
};
