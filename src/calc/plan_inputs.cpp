/*
 * Checks the numbers the calculation engines read from a plan and turns the first unusable one
 * into an InvalidPlanData failure. Every check goes through CheckAmount, which asks
 * plan::amountProblem what is wrong with a value and wraps that with the field's name in Refuse's
 * fixed sentence. Checks stop at the first failure, so one field is named at most. The count form
 * of CheckDebtInputs lists debts 1..n and hands them to the span form.
 */
#include "calc/plan_inputs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "calc/consolidation.h"
#include "plan/record_validation.h"

namespace calc {
namespace {

// The sentence reads "The plan cannot be calculated: <field> is <problem>." followed by the repair
// hint, so field names are written to follow "is", e.g. "the Extra Payment".
CalcResult Refuse(const std::string& field, const std::string& problem) {
    return CalcResult::failure(CalcErrorKind::InvalidPlanData,
                               "The plan cannot be calculated: " + field + " is " + problem +
                                   ". The plan is damaged; opening it in the program repairs it.");
}

// Success, or the refusal for `field` when `value` is not a finite number.
CalcResult CheckAmount(double value, const std::string& field) {
    if (const std::optional<std::string> problem = plan::amountProblem(value))
        return Refuse(field, *problem);
    return CalcResult::success();
}

}  // namespace

CalcResult CheckDebtInputs(const plan::TClientRec& plan, std::span<const int> debts,
                           bool withMinimum) {
    for (const int d : debts) {
        // Numbers outside 1..kMaxDebts are skipped rather than refused, which keeps the index
        // below inside Debts.
        if (d < 1 || d > plan::kMaxDebts)
            continue;
        const plan::TDebtRec& debt = plan.Debts[d - 1];
        // Fields go in a fixed order, balance, rate, current payment, then minimum, and the first
        // failure ends the whole check.
        CalcResult r = CheckAmount(debt.Balance, plan::debtFieldName(d, "Balance"));
        if (r.ok())
            r = CheckAmount(debt.Rate, plan::debtFieldName(d, "Interest Rate"));
        if (r.ok())
            r = CheckAmount(debt.CurrentPayment, plan::debtFieldName(d, "Current Payment"));
        if (r.ok() && withMinimum)
            r = CheckAmount(debt.MinPayment, plan::debtFieldName(d, "Minimum Payment"));
        if (!r.ok())
            return r;
    }
    return CalcResult::success();
}

CalcResult CheckDebtInputs(const plan::TClientRec& plan, int numDebts, bool withMinimum) {
    std::array<int, plan::kMaxDebts> debts{};
    // A count above kMaxDebts checks only the first kMaxDebts debts; zero or a negative count
    // checks none and succeeds.
    const int n = std::clamp(numDebts, 0, plan::kMaxDebts);
    for (int d = 1; d <= n; ++d)
        debts[static_cast<std::size_t>(d - 1)] = d;
    return CheckDebtInputs(plan, std::span<const int>(debts.data(), static_cast<std::size_t>(n)),
                           withMinimum);
}

CalcResult CheckExtraPaymentInputs(const plan::TClientRec& plan, bool varExtraInUse) {
    // Only the extra payment the schedule will use is checked: with variable extras in use
    // ExtraPayment is ignored, otherwise the monthly amounts are.
    if (!varExtraInUse)
        return CheckAmount(plan.ExtraPayment, "the Extra Payment");
    for (int m = 0; m < plan::kScheduleMonths; ++m) {
        // Months are named from 1: index 0 is month 1.
        CalcResult r = CheckAmount(plan.VariableExtra[m],
                                   "the Variable Extra Payment of month " + std::to_string(m + 1));
        if (!r.ok())
            return r;
    }
    return CalcResult::success();
}

CalcResult CheckTimedMonths(const plan::TClientRec& plan) {
    if (const std::optional<std::string> problem = plan::wholeMonthsProblem(plan.TimedMonths))
        return Refuse("\"Months To Pay\"", *problem);
    return CalcResult::success();
}

CalcResult CheckLoanInputs(const plan::TClientRec& plan) {
    CalcResult r = CheckAmount(plan.ConNewRate, "the consolidated loan's New Rate");
    if (r.ok())
        r = CheckAmount(plan.ConFee, "the consolidated loan's Fee");
    // The given payment is read only under Specify Payment, so a damaged value in that field does
    // not block the other methods.
    if (r.ok() && plan.ConMethod == kConSpecifyPayment)
        r = CheckAmount(plan.ConMonthlyPayment, "the consolidated loan's Monthly Payment");
    return r;
}

}  // namespace calc
