/*
 * Computes the timed debt elimination payments. For each debt, TimedPayment gives the level
 * payment that clears its balance in TimedMonths at the debt's monthly equivalent rate.
 * CalcTimedValues stores that payment, or the current payment where that is higher, in schedPay.
 * ExtraPaymentNeeded then sums how far schedPay exceeds the current payments, so it reads
 * positions that CalcTimedValues must have filled for the same plan and numDebts.
 */
#include "calc/timed_plan.h"

#include <algorithm>

#include "calc/plan_inputs.h"
#include "calc/rates.h"
#include "calc/rounding.h"

namespace calc {

double TimedPayment(const plan::TClientRec& plan, int debt) {
    const plan::TDebtRec& d = plan.Debts[debt - 1];
    const double c = MonthlyEquivalentRate(d.Rate, d.RateKind);
    // Adding 0.004999 before rounding to cents lifts any fraction of a cent to the next cent, so
    // the payment never falls short by rounding: 123.4501 becomes 123.46, while an exact 123.45
    // stays 123.45.
    return RoundToCents(LevelPayment(d.Balance, c, plan.TimedMonths) + 0.004999);
}

CalcResult CalcTimedValues(const plan::TClientRec& plan, int numDebts,
                           std::array<double, kMaxPositions>& schedPay) {
    const CalcResult usable = CheckTimedMonths(plan);
    if (!usable.ok())
        return usable;
    const double months = plan.TimedMonths;
    // The negated comparison also refuses a NaN, not only 0.
    if (!(months > 0)) {
        return CalcResult::failure(
            CalcErrorKind::TimedMonthsZero,
            "Timed Debt Elimination needs a number of months to pay the debts off in, but "
            "\"Months To Pay\" is 0. Enter 1 to 360 months.");
    }
    // Keeps the loop inside schedPay; a negative count fills nothing.
    const int n = std::clamp(numDebts, 0, kMaxPositions);
    for (int d = 1; d <= n; ++d) {
        const double timed = TimedPayment(plan, d);
        const double current = plan.Debts[d - 1].CurrentPayment;
        // The timed plan never lowers a payment, so each term ExtraPaymentNeeded adds for the same
        // plan is 0 or more.
        schedPay[static_cast<std::size_t>(d - 1)] = timed < current ? current : timed;
    }
    return CalcResult::success();
}

double ExtraPaymentNeeded(const plan::TClientRec& plan, int numDebts,
                          const std::array<double, kMaxPositions>& schedPay) {
    const int n = std::clamp(numDebts, 0, kMaxPositions);
    double extra = 0.0;
    for (int d = 1; d <= n; ++d) {
        const double current = plan.Debts[d - 1].CurrentPayment;
        extra += schedPay[static_cast<std::size_t>(d - 1)] - current;
    }
    return extra;
}

}  // namespace calc
