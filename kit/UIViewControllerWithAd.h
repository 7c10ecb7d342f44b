#pragma once

#include "kit/PWBaseViewController.h"

// The base of the content screens, whose table or web view fills the screen: keeps those views
// stretched to the screen's view, unless a screen switches that off while it arranges them itself.
class UIViewControllerWithAd : public PWBaseViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UIViewControllerWithAd)

public:
    explicit UIViewControllerWithAd(QObject *parent = nullptr);
    ~UIViewControllerWithAd() override;

    // While true, toggleBannerAnimated changes nothing.
    bool disableResize() const { return m_disableResize; }
    void setDisableResize(bool disable) { m_disableResize = disable; }

    // Gives every direct table or web subview of the view the view's full size (height cut to a
    // whole number); the flag has no visible effect. Also runs whenever the view is resized.
    void toggleBannerAnimated(bool animated);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_disableResize = false;
};
