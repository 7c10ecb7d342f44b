#include "reference/CategoriesViewController.h"

#include "ui_CategoriesView.h"

CategoriesViewController::CategoriesViewController(QObject *parent) : UIViewControllerWithAd(parent) {}

CategoriesViewController::~CategoriesViewController() = default;

void CategoriesViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::CategoriesView>();
    m_ui->setupUi(view);
    setView(view);
}
