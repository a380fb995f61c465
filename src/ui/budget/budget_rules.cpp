/*
 * Widget-free budget rules. It sums what the debts and the stored budget take each month, copies a
 * budget between the plan's fixed arrays and the form's BudgetValues, and words the result caption
 * and the over-budget question. The form uses StoredBudgetTotals to seed its figures and
 * StoreBudget to write them back.
 */
#include "ui/budget/budget_rules.h"

#include <cmath>

#include "app/common/typed_text.h"
#include "calc/amount_format.h"
#include "calc/debt_amounts.h"

namespace ui {

double DebtPaymentsTotal(const plan::TClientRec& plan, int numDebts) {
    double total = 0;
    // The loop is capped at kMaxDebts, so a larger numDebts counts only that many debts, and a
    // zero or negative count gives 0.
    for (int i = 0; i < numDebts && i < plan::kMaxDebts; ++i) {
        const plan::TDebtRec& debt = plan.Debts[i];
        // A nonzero UseMinimumPayment picks each debt's minimum payment. Otherwise the debt's
        // integer CurrentPayment is used.
        total += plan.UseMinimumPayment != 0 ? calc::MinimumPaymentAmount(debt)
                                             : static_cast<double>(debt.CurrentPayment);
    }
    return total;
}

BudgetTotals StoredBudgetTotals(const plan::TClientRec& plan, int numDebts) {
    BudgetTotals t;
    t.debtPayments = DebtPaymentsTotal(plan, numDebts);
    // Every line is summed, named or not, so an amount on an unnamed line still counts.
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        t.obligations += plan.ObligationAmount[i];
        t.budgetItems += plan.BudgetAmount[i];
    }
    const double income = plan.MonthlyIncome;
    t.monthlyIncome = income > 0 ? income : 0.0;
    // Only income is clamped; saveOrInvest is taken as stored.
    t.saveOrInvest = plan.SaveOrInvest;
    return t;
}

BudgetValues StoredBudget(const plan::TClientRec& plan) {
    BudgetValues v;
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        const auto k = static_cast<std::size_t>(i);
        v.obligationNames[k] = plan.ObligationName[i].text();
        v.obligationAmounts[k] = plan.ObligationAmount[i];
        v.budgetNames[k] = plan.BudgetName[i].text();
        v.budgetAmounts[k] = plan.BudgetAmount[i];
    }
    v.monthlyIncome = plan.MonthlyIncome;
    v.saveOrInvest = plan.SaveOrInvest;
    return v;
}

void StoreBudget(plan::TClientRec& plan, const BudgetValues& values) {
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Names are trimmed before setText, so surrounding spaces never reach the plan.
        plan.ObligationName[i].setText(app::Trimmed(values.obligationNames[k]));
        plan.ObligationAmount[i] = values.obligationAmounts[k];
        plan.BudgetName[i].setText(app::Trimmed(values.budgetNames[k]));
        plan.BudgetAmount[i] = values.budgetAmounts[k];
    }
    // For example, an income of -200 is stored as 0, while saveOrInvest is stored unchanged.
    plan.MonthlyIncome = values.monthlyIncome > 0 ? values.monthlyIncome : 0.0;
    plan.SaveOrInvest = values.saveOrInvest;
}

std::string ResultCaption(double leftOver, bool applyMode) {
    if (leftOver < 0)
        return "Deficit:";
    // A left-over of exactly 0 is not a deficit, so it gets "Balance:", or "Apply to Debts:" in
    // apply mode.
    return applyMode ? "Apply to Debts:" : "Balance:";
}

std::string ExceedQuestion(double leftOver, bool currency, const platform::LocaleInfo& locale) {
    // The absolute value is formatted, so a left-over of -125.5 is quoted as 125.50 with 2
    // decimals, plus the currency sign when `currency` is set.
    return "Your debt, obligations and budget exceed your monthly income by " +
           calc::FormatAmount(std::fabs(leftOver), 2, currency, locale) + ". Exit anyway?";
}

}  // namespace ui
