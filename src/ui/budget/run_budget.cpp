/*
 * Opens the budget form and builds the services it runs on from the program's configuration.
 * runBudget runs the form modally inside its own block, so the form is destroyed before the active
 * plan's stored budget is read back. budgetServicesFrom starts from the common form services and
 * adds the saved position. It then binds two lambdas that copy the budget defaults, line by line,
 * between BudgetValues and the configuration.
 */
#include "ui/budget/run_budget.h"

#include "app/common/typed_text.h"
#include "app/common/utf8_text.h"
#include "settings/config_manager.h"
#include "ui/budget/frm_budget.h"

namespace ui {

std::optional<double> runBudget(QWidget* owner, plan::PlanState& state, bool applyMode,
                                const BudgetServices& services) {
    {
        TfrmBudget form(state, services, applyMode, owner);
        form.exec();
    }
    if (!applyMode)
        return std::nullopt;
    // Reads the plan itself rather than the form's totals, so after Cancel the result comes from
    // the budget as it was before.
    return StoredBudgetTotals(state.ActivePlan, state.NumDebts).applyToDebts();
}

BudgetServices budgetServicesFrom(settings::TConfigManager& config, platform::MessageBoxes& boxes,
                                  std::string displayName,
                                  std::function<void(const std::string&)> showHelp) {
    BudgetServices s;
    // Assigns only the FormServices base part of s; the budget-specific members are filled in
    // below.
    static_cast<FormServices&>(s) =
        formServicesFrom(config, boxes, std::move(displayName), std::move(showHelp), "frmBudget");
    withFormPosition(s, config);
    // Both lambdas capture config by reference, so the configuration must outlive the returned
    // services.
    s.loadDefaults = [&config] {
        BudgetValues v;
        for (std::size_t i = 0; i < static_cast<std::size_t>(plan::kBudgetLines); ++i) {
            v.obligationNames[i] = config.ObligationItem[i];
            v.obligationAmounts[i] = config.ObligationPayment[i];
            v.budgetNames[i] = config.BudgetItem[i];
            v.budgetAmounts[i] = config.BudgetPayment[i];
        }
        v.monthlyIncome = config.BudgetMonthlyIncome;
        v.saveOrInvest = config.SaveOrInvest();
        return v;
    };
    s.saveDefaults = [&config](const BudgetValues& v) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(plan::kBudgetLines); ++i) {
            // Names are trimmed and then cut to kBudgetNameLength before they are stored.
            config.ObligationItem[i] =
                app::utf8Left(app::Trimmed(v.obligationNames[i]), settings::kBudgetNameLength);
            config.ObligationPayment[i] = v.obligationAmounts[i];
            config.BudgetItem[i] =
                app::utf8Left(app::Trimmed(v.budgetNames[i]), settings::kBudgetNameLength);
            config.BudgetPayment[i] = v.budgetAmounts[i];
        }
        // Income that is zero or negative is stored as 0.
        config.BudgetMonthlyIncome = v.monthlyIncome > 0 ? v.monthlyIncome : 0.0;
        config.SaveOrInvest() = v.saveOrInvest;
        // The outcome of saving the BudgetForm section is what the form gets back as the save's
        // success.
        return config.SaveSettings(settings::kBudgetForm);
    };
    return s;
}

}  // namespace ui
