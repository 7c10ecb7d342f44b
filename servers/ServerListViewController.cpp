#include "servers/ServerListViewController.h"

#include "ui_ServerListView.h"

ServerListViewController::ServerListViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

ServerListViewController::~ServerListViewController() = default;

void ServerListViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::ServerListView>();
    m_ui->setupUi(view);
    setView(view);
}
