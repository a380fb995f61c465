#pragma once

// What the budget form needs from the rest of the program: the shared form services and
// the budget defaults of the settings. budgetServicesFrom (run_budget.h) fills it from the
// configuration; tests fill it by hand.

#include <functional>

#include "ui/budget/budget_rules.h"
#include "ui/forms/form_services.h"

namespace ui {

struct BudgetServices : FormServices {
    // The default obligations, budget items, income and savings.
    std::function<BudgetValues()> loadDefaults;
    // Stores them as the defaults; false when they could not be written (the store has
    // said why).
    std::function<bool(const BudgetValues&)> saveDefaults;
};

}  // namespace ui
