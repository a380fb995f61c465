#pragma once

// The main window's way into the budget form.

#include <functional>
#include <optional>
#include <string>

#include "plan/plan_state.h"
#include "ui/budget/budget_services.h"

class QWidget;

namespace settings {
class TConfigManager;
}

namespace ui {

// Opens "Set Budget Information" modally over `owner` on state.ActivePlan. In apply mode
// returns what the plan's budget leaves for the debts when the form has closed (0 for a
// deficit): after OK from the budget just stored, after Cancel from the budget as it was.
// Without apply mode returns nothing.
std::optional<double> runBudget(QWidget* owner, plan::PlanState& state, bool applyMode,
                                const BudgetServices& services);

// The services from the program's configuration: its settings, screen fonts, the budget
// defaults (section "BudgetForm"), and the form's position and toolbar layout under
// "frmBudget".
BudgetServices budgetServicesFrom(settings::TConfigManager& config, platform::MessageBoxes& boxes,
                                  std::string displayName,
                                  std::function<void(const std::string&)> showHelp);

}  // namespace ui
