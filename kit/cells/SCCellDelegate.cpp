#include "kit/cells/SCCellDelegate.h"

#include "platform/foundation/Log.h"

void SCCellDelegate::scCellDidPressButtonNumber(SCCell *, int)
{
    Log::write(QStringLiteral("Delegate isn't responding..."));
}
