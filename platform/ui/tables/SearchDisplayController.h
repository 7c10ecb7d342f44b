#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/tables/SearchDisplayDelegate.h"

#include <QObject>
#include <QPointer>

class SearchBar;
class TableView;
class TableViewDataSource;
class TableViewDelegate;

// Runs a search over a screen's list: editing the search bar begins the search and dims the list,
// typed text shows the results table below the bar, Cancel (or a tap on the dimmed list) ends it.
// The results table belongs to the controller; its rows come from the results data source.
class SearchDisplayController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchDisplayController)

public:
    // The results appear inside the contents view (the screen's view), below the search bar.
    SearchDisplayController(SearchBar *searchBar, QWidget *contentsView, QObject *parent = nullptr);
    ~SearchDisplayController() override;

    SearchBar *searchBar() const { return m_searchBar; }
    TableView *searchResultsTableView() const { return m_resultsTable; }

    SearchDisplayDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(SearchDisplayDelegate *delegate) { m_delegate = delegate; }
    void setSearchResultsDataSource(TableViewDataSource *dataSource);
    void setSearchResultsDelegate(TableViewDelegate *delegate);

    bool isActive() const { return m_active; }
    void setActive(bool active, bool animated = false);

private:
    void textChanged(const QString &text);
    void layoutOverlay();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<SearchBar> m_searchBar;
    QPointer<QWidget> m_contentsView;
    QPointer<QWidget> m_dimming;
    QPointer<TableView> m_resultsTable;
    DelegatePointer<SearchDisplayDelegate> m_delegate;
    bool m_active = false;
};
