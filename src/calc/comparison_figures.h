#pragma once

// The figures that set the proposed payoff schedule against the current plan (every debt
// paid by its own current payment), per schedule position and in total. The summary page
// prints them and the savings graphs draw them; one report run computes them once from its
// schedule and current plan.

#include <array>

#include "calc/payoff_schedule.h"

namespace calc {

struct ComparisonFigures {
    // Positions 1..numPositions of the schedule, at index position - 1.
    int numPositions = 0;

    // The current plan, as CalcCurrentPlan found it.
    std::array<int, kMaxPositions> CurPlanMonths{};
    std::array<double, kMaxPositions> CurPlanInterest{};
    double CurPlanTotalInterest = 0.0;

    // The proposed plan: the months 1, 2, ... in which the position's debt receives a
    // payment above 0, and those payments less its start balance. A debt that starts at 0
    // or below receives nothing: 0 months, 0 interest.
    std::array<int, kMaxPositions> PropPlanMonths{};
    std::array<double, kMaxPositions> PropPlanInterest{};

    // The sum over the positions of InterestSaved, and the current total less it.
    double TotalInterestSaved = 0.0;
    double PropPlanTotalInterest = 0.0;

    // RoundToCents(CurPlanInterest - PropPlanInterest) of a position (1-based).
    double InterestSaved(int position) const;
};

// Pure: reads only the schedule's Pay table and start balances and the current plan.
ComparisonFigures CalcComparisonFigures(const PayoffSchedule& schedule, const CurrentPlan& current);

}  // namespace calc
