#pragma once

#include "platform/ui/kernel/ViewController.h"

#include <memory>

namespace Ui {
class IntegrityFaultView;
}

// The full-window screen shown instead of the tabs when the language data bundle is missing.
class IntegrityFaultViewController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IntegrityFaultViewController)

public:
    explicit IntegrityFaultViewController(QObject *parent = nullptr);
    ~IntegrityFaultViewController() override;

    // The screen's button: noted in the log, nothing else.
    void okPressed(QObject *sender);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::IntegrityFaultView> m_ui;
};
