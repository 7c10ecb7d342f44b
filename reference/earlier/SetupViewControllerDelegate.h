#pragma once

class SetupViewController;

// Hears when the setup screen has faded away.
class SetupViewControllerDelegate
{
public:
    virtual ~SetupViewControllerDelegate() = default;
    virtual void setupViewControllerDelegateDidFinish(SetupViewController *) {}
};
