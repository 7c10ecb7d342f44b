#pragma once

#include <QRect>

class PWFormViewController;

// Told when a form's keyboard shows or hides; optional.
class PWFormViewControllerDelegate
{
public:
    virtual ~PWFormViewControllerDelegate() = default;

    // The size is always (0, 0, 320, 210), also when the keyboard hides.
    virtual void pwFormViewControllerKeyboardToggledToVisible(PWFormViewController *, bool, const QRect &) {}
};
