#pragma once

#include "kit/UIViewControllerWithAd.h"

#include <memory>

namespace Ui {
class MobCategoryView;
}

// The Mobs tab's root screen.
class MobCategoryViewController final : public UIViewControllerWithAd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobCategoryViewController)

public:
    explicit MobCategoryViewController(QObject *parent = nullptr);
    ~MobCategoryViewController() override;

protected:
    void loadView() override;

private:
    std::unique_ptr<Ui::MobCategoryView> m_ui;
};
