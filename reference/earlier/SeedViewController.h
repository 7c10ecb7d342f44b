#pragma once

#include "kit/UIViewControllerWithAd.h"

#include <memory>

class Button;
class TextField;

namespace Ui {
class SeedView;
}

// The world-seed generator: shows a random seed at once and a new one on every tap of its button.
class SeedViewController final : public UIViewControllerWithAd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SeedViewController)

public:
    explicit SeedViewController(QObject *parent = nullptr);
    ~SeedViewController() override;

    // The outlets, null until the view has loaded.
    Button *seedButton() const;
    TextField *seedField() const;

    // The button's action.
    void seedClick();
    // A new UUID's upper-case hexadecimal digits, without "-", cut to 16.
    static QString makeSeed();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::SeedView> m_ui;
};
