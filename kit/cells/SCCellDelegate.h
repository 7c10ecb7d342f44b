#pragma once

class SCCell;

// Told about taps on an SCCell's two buttons.
class SCCellDelegate
{
public:
    virtual ~SCCellDelegate() = default;

    // Button one reports 1, button two 2. Without an answer of one's own, only a line is logged.
    virtual void scCellDidPressButtonNumber(SCCell *cell, int buttonNumber);
};
