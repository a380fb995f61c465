#pragma once

// The program's way into "Debt Manipulation": its services from the configuration, and the
// form's printing through the system's print dialog.

#include <QString>
#include <functional>
#include <string>

#include "ui/what_if/what_if_services.h"

class QWidget;

namespace settings {
class TConfigManager;
}

namespace ui {

// The services from the program's configuration: the locale, "Currency String Totals",
// "Button Alignment", the six calculator colour and pattern settings and the screen fonts.
// The configuration must outlive the services.
WhatIfServices whatIfServicesFrom(const settings::TConfigManager& config,
                                  platform::MessageBoxes& boxes, std::string displayName,
                                  std::function<void(const std::string&)> showHelp,
                                  std::function<int()> printerCount);

// Shows the system's print dialog over `form`; on OK prints the form's image scaled to the
// page under `jobTitle`, or, when the dialog's file printer was chosen, writes it as a PDF
// file. The wait cursor shows meanwhile.
WhatIfPrintOutcome printFormThroughDialog(QWidget& form, const QString& jobTitle);

}  // namespace ui
