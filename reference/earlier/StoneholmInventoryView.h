#pragma once

#include "platform/ui/kernel/ViewController.h"

#include <memory>

class ImageView;

namespace Ui {
class StoneholmInventoryView;
}

// The nine places of an inventory grid, laid out by its interface file; no behaviour of its own.
class StoneholmInventoryView final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoneholmInventoryView)

public:
    explicit StoneholmInventoryView(QObject *parent = nullptr);
    ~StoneholmInventoryView() override;

    // The places 1 to 9 (null for any other number, or until the view has loaded).
    ImageView *slot(int number) const;

protected:
    void loadView() override;

private:
    std::unique_ptr<Ui::StoneholmInventoryView> m_ui;
};
