/*
 * Builds the status-bar line by reading the screen into a private copy of the plan and working out
 * one method comparison on that copy. Each early return gives a short reason instead, tested in
 * this order: an unreadable screen, no debts, a plan that is not a reduction schedule, then a
 * failed calculation. Cells are formatted with CellText, given the same row and locale for each
 * column.
 */
#include "ui/plan_status.h"

#include <memory>

#include "calc/method_comparison.h"
#include "ui/compare_methods/compare_methods_rules.h"

namespace ui {

std::string PlanStatusText(const ScreenFields& fields, const plan::TClientRec& plan, int numDebts,
                           const platform::LocaleInfo& locale, bool currencyStyle) {
    // The copy takes what ReadScreen writes, so the caller's plan is left as it was.
    auto copy = std::make_unique<plan::TClientRec>(plan);
    const ScreenReading read = ReadScreen(fields, *copy, numDebts, locale);
    if (!read.ok)
        return read.shortReason;
    if (numDebts <= 0)
        return "No debts entered";
    if (copy->ReductionPlan != 1)
        return "Shown for a Debt Reduction Schedule";

    const calc::MethodOutcome row = calc::CompareMethod(*copy, numDebts, copy->PriorityMethod);
    if (!row.result.ok())
        return ShortReason(row.result.kind);
    // An empty BestRows is passed, as there is only this one row.
    const BestRows none;
    auto cell = [&](int column) { return CellText(row, column, none, locale, currencyStyle); };
    // The unit follows the count: months 1 gives " (1 month)", any other count such as 24 gives "
    // (24 months)".
    std::string text = "Debt-free " + cell(kColDebtFree) + " (" + cell(kColMonths) +
                       (row.months == 1 ? " month)" : " months)") + "   Total interest " +
                       cell(kColTotalInterest);
    if (row.hasInterestSaved)
        text += "   Interest saved " + cell(kColInterestSaved);
    return text;
}

}  // namespace ui
