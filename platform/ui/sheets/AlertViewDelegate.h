#pragma once

class AlertView;

// Told about an alert's buttons; every call is optional.
class AlertViewDelegate
{
public:
    virtual ~AlertViewDelegate() = default;

    virtual void alertViewClickedButtonAtIndex(AlertView *, int) {}
    virtual void alertViewWillDismissWithButtonIndex(AlertView *, int) {}
    virtual void alertViewDidDismissWithButtonIndex(AlertView *, int) {}
};
