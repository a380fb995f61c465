#pragma once

// The plan's debt reduction schedule under each of the eleven priority methods, side by
// side with the current plan (every debt paid by its own current payment): how many months
// until the last debt is paid off, in which calendar month that is, the total interest and
// the interest saved against the current plan.

#include <array>
#include <string_view>

#include "calc/calc_result.h"
#include "calc/calendar.h"
#include "plan/client_rec.h"

namespace calc {

// Row 0 is the current plan; rows 1..11 are the priority methods of the same number.
inline constexpr int kCurrentPlanRow = 0;
inline constexpr int kComparisonRows = 12;

struct MethodOutcome {
    int method = 0;
    // Why the row has no figures (for example ScheduleTooLong); ok() when it has them.
    CalcResult result;
    int months = 0;
    CalendarMonth debtFree;  // the calendar month of the last month
    double totalInterest = 0.0;
    // Against the current plan: 0 in row 0; not known (hasInterestSaved false) when the
    // current plan cannot be calculated.
    bool hasInterestSaved = false;
    double interestSaved = 0.0;
};

struct MethodComparison {
    // Fails when the plan as a whole cannot be compared (no debts, not a "Debt Reduction
    // Schedule", an amount that is no finite number); the rows are then empty.
    CalcResult result;
    std::array<MethodOutcome, kComparisonRows> rows{};
};

// "Current Plan" for row 0, the method's text for rows 1..11.
std::string_view ComparisonRowName(int row);

// Computes every row for debts 1..numDebts of `plan`; the plan itself is not changed.
// "User Specified" uses the plan's own priorities and fails with PriorityCheck when two
// debts share one. The schedules follow the plan's extra payments and minimum-payment
// choice exactly as its report would.
MethodComparison CompareMethods(const plan::TClientRec& plan, int numDebts);

// One row of that comparison alone: the current plan for 0, else priority method `method`
// (1..11). A plan that cannot be compared at all gives its failure in the row's result.
MethodOutcome CompareMethod(const plan::TClientRec& plan, int numDebts, int method);

}  // namespace calc
