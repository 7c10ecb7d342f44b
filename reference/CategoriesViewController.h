#pragma once

#include "kit/UIViewControllerWithAd.h"

#include <memory>

namespace Ui {
class CategoriesView;
}

// The Crafting tab's root screen.
class CategoriesViewController final : public UIViewControllerWithAd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoriesViewController)

public:
    explicit CategoriesViewController(QObject *parent = nullptr);
    ~CategoriesViewController() override;

protected:
    void loadView() override;

private:
    std::unique_ptr<Ui::CategoriesView> m_ui;
};
