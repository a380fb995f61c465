/*
 * Counts the printers Qt lists, recording the call in the activity trail.
 */
#include "app/widgets/qt_printers.h"

#include <QPrinterInfo>

#include "app/common/activity_trail.h"

namespace app {

int GetNumPrinters() {
    ScopedActivity activity("Globals.GetNumPrinters ");
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

}  // namespace app
