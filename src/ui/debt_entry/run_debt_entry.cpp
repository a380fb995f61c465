/*
 * Sets state.CurrentDebt to the debt to work on, shows the debt entry form modally and reports
 * whether it closed with OK. It also builds the form's services from the configuration. A
 * debtNumber of 0 means a new debt, which goes one past the last: with NumDebts 3, CurrentDebt
 * becomes 4.
 */
#include "ui/debt_entry/run_debt_entry.h"

#include "ui/debt_entry/frm_debt_entry.h"

namespace ui {

bool runDebtEntry(QWidget* owner, plan::PlanState& state, int debtNumber,
                  const DebtEntryServices& services) {
    const bool adding = debtNumber == 0;
    // Adding when the plan is already full, or opening a number outside 1..NumDebts, returns false
    // without showing the form, and CurrentDebt is left as it was.
    if (adding) {
        if (state.NumDebts >= plan::kMaxDebts)
            return false;
        state.CurrentDebt = state.NumDebts + 1;
    } else {
        if (debtNumber < 1 || debtNumber > state.NumDebts)
            return false;
        state.CurrentDebt = debtNumber;
    }
    TfrmDebtEntry form(state, services, adding, owner);
    form.exec();
    // A new debt left without adding it leaves no row to select.
    if (state.CurrentDebt > state.NumDebts)
        state.CurrentDebt = state.NumDebts;
    return form.accepted();
}

DebtEntryServices debtEntryServicesFrom(settings::TConfigManager& config,
                                        platform::MessageBoxes& boxes, std::string displayName,
                                        std::function<void(const std::string&)> showHelp,
                                        std::function<void()> debtsChanged) {
    DebtEntryServices s;
    // Fills only the FormServices base part of s with the shared services under the form name
    // "frmDebtEntry", then adds the debt-list callback the base has no field for.
    static_cast<FormServices&>(s) = formServicesFrom(config, boxes, std::move(displayName),
                                                     std::move(showHelp), "frmDebtEntry");
    s.debtsChanged = std::move(debtsChanged);
    return s;
}

}  // namespace ui
