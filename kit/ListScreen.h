#pragma once

class TableView;
class TableViewDataSource;
class TableViewDelegate;
class ViewController;

// What the list screens share: the table set-up and opening the next screen.
class ListScreen final
{
public:
    ListScreen() = delete;

    // Rows from the controller, drawn over the tiled backdrop, no rules under the last row.
    static void prepareTable(TableView *table, TableViewDataSource *dataSource, TableViewDelegate *delegate);
    // Onto the navigation stack of `from`; a screen with no stack to go on is dropped.
    static void push(ViewController *from, ViewController *next);
};
