#pragma once

// The main window's way into the extra payments form.

#include <functional>
#include <string>

#include "plan/plan_state.h"
#include "ui/extra_payments/extra_payments_services.h"

class QWidget;

namespace settings {
class TConfigManager;
}

namespace ui {

// Opens "Extra Payments" modally over `owner` on state.ActivePlan; true when it was closed
// with OK (the 360 amounts are then in VariableExtra).
bool runExtraPayments(QWidget* owner, plan::PlanState& state,
                      const ExtraPaymentsServices& services);

// The services from the program's configuration: its settings, screen fonts, the default
// extra payments (section "ExtraPaymentsForm") and the toolbar layout under
// "frmExtraPayments".
ExtraPaymentsServices extraPaymentsServicesFrom(settings::TConfigManager& config,
                                                platform::MessageBoxes& boxes,
                                                std::string displayName,
                                                std::function<void(const std::string&)> showHelp);

}  // namespace ui
