#pragma once

#include "kit/UIViewControllerWithAd.h"

#include <memory>

namespace Ui {
class ServerListView;
}

// The Servers tab's root screen.
class ServerListViewController final : public UIViewControllerWithAd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerListViewController)

public:
    explicit ServerListViewController(QObject *parent = nullptr);
    ~ServerListViewController() override;

protected:
    void loadView() override;

private:
    std::unique_ptr<Ui::ServerListView> m_ui;
};
