/*
 * Builds the comparison of the proposed plan against the current one. The current plan's figures
 * are copied across. For each position, the proposed months and interest are read off the
 * schedule's payments and then summed into the interest saved.
 */
#include "calc/comparison_figures.h"

#include "calc/rounding.h"

namespace calc {

double ComparisonFigures::InterestSaved(int position) const {
    // Expects a 1-based position in 1..numPositions.
    const auto i = static_cast<std::size_t>(position - 1);
    return RoundToCents(CurPlanInterest[i] - PropPlanInterest[i]);
}

ComparisonFigures CalcComparisonFigures(const PayoffSchedule& schedule,
                                        const CurrentPlan& current) {
    ComparisonFigures f;
    f.numPositions = schedule.numPositions;
    f.CurPlanMonths = current.CurPlanMonths;
    f.CurPlanInterest = current.CurPlanInterest;
    f.CurPlanTotalInterest = current.CurPlanTotalInterest;
    for (int p = 1; p <= f.numPositions; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        const double start = schedule.PositionStartBalance[i];
        int months = 0;
        double paid = 0.0;
        // Counts the leading months with a payment above 0. It stops at the first month without
        // one or at kMaxMonths, so a payment after a gap is not counted.
        while (months < kMaxMonths && schedule.GetPay(p, months + 1) > 0) {
            ++months;
            paid += schedule.GetPay(p, months);
        }
        f.PropPlanMonths[i] = months;
        // Nothing owed, nothing paid: a balance at or below 0 must not count as interest.
        f.PropPlanInterest[i] = start > 0 ? paid - start : 0.0;
        // Each position's saving is rounded to cents before it is added, so the total is a sum of
        // rounded figures.
        f.TotalInterestSaved += f.InterestSaved(p);
    }
    f.PropPlanTotalInterest = f.CurPlanTotalInterest - f.TotalInterestSaved;
    return f;
}

}  // namespace calc
