#include "kit/cells/ChartCellDelegate.h"

#include "platform/foundation/Log.h"

void ChartCellDelegate::chartCellDidPressButtonNumber(ChartCell *, int buttonNumber)
{
    logUnansweredPress(buttonNumber);
}

void ChartCellDelegate::logUnansweredPress(int buttonNumber)
{
    Log::write(QStringLiteral("Button press failed for tag %1, did not implement "
                              "'ChartCell:didPressButtonNumber:'")
                   .arg(buttonNumber));
}
