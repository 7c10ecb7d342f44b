#pragma once

class ActionSheet;

// Told about an action sheet's buttons; every call is optional.
class ActionSheetDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;

    virtual void actionSheetClickedButtonAtIndex(ActionSheet *, int) {}
    virtual void actionSheetWillDismissWithButtonIndex(ActionSheet *, int) {}
    virtual void actionSheetDidDismissWithButtonIndex(ActionSheet *, int) {}
};
