/*
 * Compares a plan's schedules across the priority methods. CompareMethods first refuses a plan
 * that cannot be compared at all, then computes the current plan once, in debt-number order, as
 * the baseline for every row. It then runs methods 1..11 on one scratch copy of the plan: each run
 * sets the method, restores the plan's own priorities, derives new ones with SetPriorities and
 * builds the schedule with CalcDebtValues. Each row reorders the baseline into that schedule's
 * payoff order to get its interest saved. A failed baseline still leaves the method rows their
 * figures, only without interest saved; CompareMethod does the same for a single row.
 */
#include "calc/method_comparison.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "calc/comparison_figures.h"
#include "calc/payoff_schedule.h"
#include "calc/plan_inputs.h"
#include "calc/priorities.h"
#include "calc/rounding.h"
#include "calc/schedule_engine.h"
#include "platform/locale_info.h"

namespace calc {

namespace {

// Maps a 1-based debt number or position to its array index: At(1) is 0.
constexpr std::size_t At(int position) {
    return static_cast<std::size_t>(position - 1);
}

// The current plan of the debts in the schedule's payoff order, from the one computed in
// debt-number order (each debt's figures do not depend on the others).
CurrentPlan InPayoffOrder(const CurrentPlan& byDebt, const PayoffSchedule& s) {
    CurrentPlan c;
    c.numPositions = s.numPositions;
    c.CurPlanTotalInterest = byDebt.CurPlanTotalInterest;
    for (int p = 1; p <= s.numPositions; ++p) {
        // PayoffOrder holds debt numbers by position, so if debt 3 is paid off first, position 1
        // takes debt 3's months, interest and last payment.
        const std::size_t d = At(s.PayoffOrder[At(p)]);
        c.CurPlanMonths[At(p)] = byDebt.CurPlanMonths[d];
        c.CurPlanInterest[At(p)] = byDebt.CurPlanInterest[d];
        c.CurPlanLastPayment[At(p)] = byDebt.CurPlanLastPayment[d];
    }
    return c;
}

MethodOutcome CurrentPlanRow(const plan::TClientRec& plan, const CurrentPlan& current) {
    MethodOutcome row;
    row.method = kCurrentPlanRow;
    // The current plan ends when its slowest debt is paid off, so the row's months is the largest
    // of the per-debt months.
    row.months = *std::max_element(current.CurPlanMonths.begin(),
                                   current.CurPlanMonths.begin() + current.numPositions);
    row.debtFree = CalendarOfScheduleMonth(plan.StartMonth, plan.StartYear, row.months);
    row.totalInterest = current.CurPlanTotalInterest;
    // The current plan is its own baseline, so its saving is known and exactly zero.
    row.hasInterestSaved = true;
    row.interestSaved = 0.0;
    return row;
}

}  // namespace

std::string_view ComparisonRowName(int row) {
    // Rows 1..11 take the method texts in table order; row 0 and any number outside the table are
    // named "Current Plan".
    if (row >= 1 && row <= static_cast<int>(kPriorityMethodNames.size())) {
        return kPriorityMethodNames[At(row)];
    }
    return "Current Plan";
}

namespace {

// Fails when the plan as a whole cannot be compared.
CalcResult CheckComparable(const plan::TClientRec& plan, int n) {
    // No debts is checked before the plan type, so an empty plan is always refused with NoDebts.
    if (n == 0) {
        return CalcResult::failure(CalcErrorKind::NoDebts, "No debts have been entered yet.");
    }
    if (plan.ReductionPlan != 1) {
        return CalcResult::failure(
            CalcErrorKind::InvalidPlan,
            "Priority methods are compared for plans of the reduction plan \"Debt Reduction "
            "Schedule\" only.");
    }
    // A damaged value would fail every row alike: the plan as a whole cannot be compared.
    CalcResult usable = CheckDebtInputs(plan, n, plan.UseMinimumPayment != 0);
    // Extra payments are checked only once the debts pass, so the failure names the first damaged
    // field; the minimum payment is checked only when the plan uses it.
    if (usable.ok())
        usable = CheckExtraPaymentInputs(plan, CheckVariable(plan));
    return usable;
}

// What every row is measured against: the current plan, in debt-number order.
struct Baseline {
    CalcResult result;
    CurrentPlan byDebt;
};

Baseline CurrentBaseline(const plan::TClientRec& plan, int n) {
    std::array<int, kMaxPositions> debtOrder{};
    // Debt numbers 1..n; the baseline is kept in this order and reordered per method by
    // InPayoffOrder.
    std::iota(debtOrder.begin(), debtOrder.begin() + n, 1);
    Baseline b;
    b.result = CalcCurrentPlan(
        plan, std::span<const int>(debtOrder.data(), static_cast<std::size_t>(n)), b.byDebt);
    return b;
}

MethodOutcome BaselineRow(const plan::TClientRec& plan, const Baseline& baseline) {
    // A failed current plan still yields a row that carries the failure and no figures, while the
    // method rows are computed anyway.
    if (baseline.result.ok()) {
        return CurrentPlanRow(plan, baseline.byDebt);
    }
    MethodOutcome row;
    row.method = kCurrentPlanRow;
    row.result = baseline.result;
    return row;
}

// The row of priority method `method` (1..11); `work` and `schedule` are scratch space.
MethodOutcome MethodRow(const plan::TClientRec& plan, int n, int method, const Baseline& baseline,
                        plan::TClientRec& work, PayoffSchedule& schedule) {
    MethodOutcome row;
    row.method = method;
    // The scratch copy is shared by all runs, so each run sets its own method and restores the
    // plan's own priorities; otherwise User Specified, which SetPriorities leaves alone, would be
    // checked and scheduled with the priorities derived by the run before it.
    work.PriorityMethod = static_cast<std::uint16_t>(method);
    for (int d = 1; d <= n; ++d) {
        work.Debts[At(d)].Priority = plan.Debts[At(d)].Priority;
    }
    SetPriorities(work, n);
    // Only User Specified can hold shared priorities here: every other method gets distinct ranks
    // 1..n from SetPriorities.
    if (method == kUserSpecified) {
        row.result = CheckPriorities(work, n);
        if (!row.result.ok()) {
            return row;
        }
    }
    ScheduleOptions options;
    // The row follows the plan's own choice between variable extra payments and the single extra
    // payment.
    options.varExtraInUse = CheckVariable(plan);
    row.result = CalcDebtValues(work, n, options, platform::LocaleInfo::englishUS(), schedule);
    if (!row.result.ok()) {
        return row;
    }
    row.months = schedule.ScheduleMonths;
    row.debtFree = CalendarOfScheduleMonth(plan.StartMonth, plan.StartYear, row.months);
    // When the current plan failed, an empty CurrentPlan is passed and the interest saved it
    // produces is discarded below.
    const CurrentPlan current =
        baseline.result.ok() ? InPayoffOrder(baseline.byDebt, schedule) : CurrentPlan{};
    const ComparisonFigures figures = CalcComparisonFigures(schedule, current);
    row.totalInterest = 0.0;
    // Total interest sums each position's interest rounded to cents: 10.004 and 20.004 give 10.00
    // + 20.00 = 30.00, where rounding the sum 30.008 would give 30.01.
    for (int p = 1; p <= n; ++p) {
        row.totalInterest += RoundToCents(figures.PropPlanInterest[At(p)]);
    }
    row.hasInterestSaved = baseline.result.ok();
    row.interestSaved = baseline.result.ok() ? figures.TotalInterestSaved : 0.0;
    return row;
}

}  // namespace

MethodComparison CompareMethods(const plan::TClientRec& plan, int numDebts) {
    MethodComparison out;
    // Every row carries its number even when the plan is refused, so a caller can still label the
    // empty rows.
    for (int r = 0; r < kComparisonRows; ++r) {
        out.rows[static_cast<std::size_t>(r)].method = r;
    }
    // The debt count is clamped to 0..kMaxDebts, so a negative count becomes 0 and is refused with
    // NoDebts.
    const int n = std::clamp(numDebts, 0, plan::kMaxDebts);
    out.result = CheckComparable(plan, n);
    if (!out.result.ok()) {
        return out;
    }
    const Baseline baseline = CurrentBaseline(plan, n);
    out.rows[kCurrentPlanRow] = BaselineRow(plan, baseline);

    // One copy of the plan and one schedule serve all eleven runs.
    auto work = std::make_unique<plan::TClientRec>(plan);
    auto schedule = std::make_unique<PayoffSchedule>();
    // Methods 1..11 fill the rows of the same number; kComparisonRows being 12 ends the loop after
    // method 11.
    for (int method = 1; method < kComparisonRows; ++method) {
        out.rows[static_cast<std::size_t>(method)] =
            MethodRow(plan, n, method, baseline, *work, *schedule);
    }
    return out;
}

MethodOutcome CompareMethod(const plan::TClientRec& plan, int numDebts, int method) {
    const int n = std::clamp(numDebts, 0, plan::kMaxDebts);
    MethodOutcome row;
    row.method = method;
    row.result = CheckComparable(plan, n);
    if (!row.result.ok()) {
        return row;
    }
    const Baseline baseline = CurrentBaseline(plan, n);
    // A method outside 1..11 returns the current-plan row, whose method field is then 0 rather
    // than the number asked for.
    if (method < 1 || method >= kComparisonRows) {
        return BaselineRow(plan, baseline);
    }
    auto work = std::make_unique<plan::TClientRec>(plan);
    auto schedule = std::make_unique<PayoffSchedule>();
    return MethodRow(plan, n, method, baseline, *work, *schedule);
}

}  // namespace calc
