#pragma once

class ChartCell;

// Told about taps on a ChartCell's two buttons.
class ChartCellDelegate
{
public:
    virtual ~ChartCellDelegate() = default;

    // With the button's tag, 1 or 2. Without an answer of one's own, only a line is logged.
    virtual void chartCellDidPressButtonNumber(ChartCell *cell, int buttonNumber);

    // The line for a press that nobody answers.
    static void logUnansweredPress(int buttonNumber);
};
