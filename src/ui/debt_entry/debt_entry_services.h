#pragma once

// What the debt entry form needs from the rest of the program. The main window fills it
// from its configuration (debtEntryServicesFrom in run_debt_entry.h); tests fill it by hand.

#include <functional>

#include "ui/forms/form_services.h"

namespace ui {

struct DebtEntryServices : FormServices {
    // Called after the plan's debts changed (a debt stored, a debt counted): the main
    // window redraws its debt list. Priorities are already derived again.
    std::function<void()> debtsChanged;
};

}  // namespace ui
