#pragma once

#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace Ui {
class ItemsView;
}

// The items of one category, or the creatures of one creature type (or, in the legacy mode, of all
// types), read from the language data bundle; a row opens the item or creature page.
class ItemsViewController final : public UIViewControllerWithAd,
                                  public TableViewDataSource,
                                  public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsViewController)

public:
    explicit ItemsViewController(QObject *parent = nullptr);
    ~ItemsViewController() override;

    // Null until the view has loaded.
    TableView *itemsTableView() const;

    // The category id (items) or the creature type id (creatures).
    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &categoryId) { m_categoryId = categoryId; }
    // The {"Item": ...} or {"Mob": ...} entries shown, in file order.
    QVariantList items() const { return m_items; }
    bool isMobs() const { return m_isMobs; }
    void setIsMobs(bool isMobs) { m_isMobs = isMobs; }
    // With isMobs: true reads the creatures of one type, false the legacy file of all creatures.
    bool ignoreLegacyMobs() const { return m_ignoreLegacyMobs; }
    void setIgnoreLegacyMobs(bool ignoreLegacyMobs) { m_ignoreLegacyMobs = ignoreLegacyMobs; }

    void downloadData();

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::ItemsView> m_ui;
    QString m_categoryId;
    QVariantList m_items;
    bool m_isMobs = false;
    bool m_ignoreLegacyMobs = false;
};
