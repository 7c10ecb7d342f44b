#include "reference/MobCategoryViewController.h"

#include "ui_MobCategoryView.h"

MobCategoryViewController::MobCategoryViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

MobCategoryViewController::~MobCategoryViewController() = default;

void MobCategoryViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::MobCategoryView>();
    m_ui->setupUi(view);
    setView(view);
}
