#include "platform/ui/tables/TableViewController.h"

#include "platform/ui/tables/TableView.h"

#include <QVBoxLayout>

TableViewController::TableViewController(QObject *parent) : ViewController(parent) {}

TableViewController::~TableViewController()
{
    // The table may outlive this part of the object during teardown; it must not call back.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

TableView *TableViewController::tableView()
{
    view();
    return m_tableView;
}

void TableViewController::loadView()
{
    auto *view = new QWidget;
    m_tableView = new TableView(view);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setView(view);
}
