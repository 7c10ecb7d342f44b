#pragma once

#include "forum/ForumListLoad.h"
#include "kit/UIViewControllerWithAd.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace Ui {
class PWTopicsView;
}

// The forum's entry screen: every topic, one section per category; a topic opens its threads, and
// the refresh-icon button on the left opens the membership tiers.
class PWTopicsViewController final : public UIViewControllerWithAd,
                                     public TableViewDataSource,
                                     public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWTopicsViewController)

public:
    explicit PWTopicsViewController(QObject *parent = nullptr);
    ~PWTopicsViewController() override;

    // Null until the view has loaded.
    TableView *topicsTableView() const;

    // The {"Topic": ...} and {"Category": ...} records of the last reply.
    QVariantList topics() const { return m_topics; }
    QVariantList categories() const { return m_categories; }
    // One list of topics per category, in category order.
    QList<QVariantList> sortedTopics() const { return m_sortedTopics; }

    void refreshTopics();
    void login();

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

    int numberOfSectionsInTableView(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    QString titleForHeaderInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::PWTopicsView> m_ui;
    ForumListLoad m_load{this};
    QVariantList m_topics;
    QVariantList m_categories;
    QList<QVariantList> m_sortedTopics;
};
